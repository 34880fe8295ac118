// The game's scenes. Each name is that of the scene's folder; the numbers are stored in saved games.
#pragma once

namespace KUZ {

enum class Scenes {
    None = 0,
    HomeADSBox = 1,
    RateMeScene = 2,
    MainMenu = 3,
    GameMap = 8,
    FindParcelsType1 = 9,
    FindParcelsType2 = 10,
    FindParcelsType3Outside = 11,
    FindParcelsType3Inside = 12,
    FindParcelsType4 = 13,
    QuadcopterDelivery2 = 14,
    QuadcopterDelivery3 = 15,
    QuadcopterDelivery3House = 16,
    MopedDelivery = 17,
    SignTheWaybill = 18,
    StampTheWaybill = 19,
    Payment = 20,
    Scanner = 21,
    IssuanceOfParcelsType1 = 22,
    IssuanceOfParcelsType3 = 23,
    CutScene1_MorningAwake = 24,
    CutScene2_MorningCameToWork = 25,
    CutScene3_TimeOfDay = 26,
    CutScene4_EveningGoHome = 27,
    CallConsumer = 28,
    CutSceneOffice = 29,
    IssuanceOfParcelsType2 = 30,
    Flight = 31,
    FlightCutScene = 32,
    FlightCutSceneBefore = 34,
    EmptySceneMode = 35,
    QuadcopterDelivery3House_2 = 36,
};

}  // namespace KUZ
