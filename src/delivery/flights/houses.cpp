/*
 * Gives the houses of the street their behaviour and keeps the stock of address numbers. A static
 * house rolls for a mailbox whenever it passes a set point, using templates from the postbox
 * flight. An interactable house answers a tap by drawing a number from HousesController and
 * comparing it with the address flight's wanted one. A miss shows the beam and then the number for
 * a moment; a hit ends the level, lands the quadcopter and stores the house's colours. All houses
 * share one beam, so only one tap is scanned at a time.
 */
#include "delivery/flights/houses.h"

#include "delivery/flights/address_flight.h"
#include "delivery/flights/postbox_flight.h"
#include "delivery/flights/quadcopter.h"
#include "engine/application.h"
#include "engine/platform/store.h"
#include "engine/render/particle_emitter.h"
#include "services/audio/audio_controller.h"

namespace Quorvel {
namespace {

using AddressFlight = LevelController::QuadcopterDelivery3Controller;
using PostboxFlight = LevelController::QuadcopterDelivery2Controller;

constexpr float MailboxChance = 0.45f;
constexpr Vec2 MailboxOffset{-0.8f, -0.5f};
constexpr Vec2 LabelOffset{-0.3f, 0.4f};
constexpr float LabelPopSeconds = 0.25f;
constexpr float BeamAlpha = 0.6f;
/// Of the beam's picture, at scale 1.
constexpr float BeamLength = 4;
constexpr float LandingSeconds = 3;
constexpr float LongSearchSeconds = 40;

SceneObject& Quadcopter() {
    return QuadcopterMovementBehaviour::instance()->Owner();
}

}  // namespace

void HouseController::Describe(Schema& schema) {
    schema.Field("houseType", &HouseController::houseType);
    schema.Field("wallsColor", &HouseController::wallsColor);
    schema.Field("roofColor", &HouseController::roofColor);
}

// A static house needs the postbox flight to be published by now, and an interactable one the
// address flight, since each takes its templates from there.
void HouseController::OnCreate() {
    Owner().FindInSubtree("walls")->Get<Sprite>()->color = wallsColor;
    Owner().FindInSubtree("roof")->Get<Sprite>()->color = roofColor;
    if (houseType == HouseType::STATIC) {
        _isRandomisingAllowed = true;
        SetChildMailbox(true);
    } else {
        SetChildCanvas();
    }
}

void HouseController::Update() {
    if (houseType != HouseType::STATIC) return;
    const float x = Owner().Position().x;
    // The flag allows one roll per pass: a house carried to x = 20 rolls once, then waits until it
    // is back below 18 before it may roll again.
    if (_isRandomisingAllowed && x > checkPostitionX) {
        _isRandomisingAllowed = false;
        SetChildMailbox(false);
    } else if (x < checkPostitionX) {
        _isRandomisingAllowed = true;
    }
}

void HouseController::SetChildMailbox(bool isFirstSetting) {
    // A roll of 0.3 puts up a mailbox, while 0.45 or more returns before anything is destroyed, so
    // a mailbox from an earlier pass stays.
    if (Random::Value() >= MailboxChance) return;
    engine::Destroy(_currentOpenededMailBox);
    const auto& templates = PostboxFlight::instance()->openedMailboxes;
    // The same index selects the template and tells the mailbox its colour, so the order of the
    // templates matters.
    const int colorIndex = Random::Range(0, static_cast<int>(templates.size()));
    _currentOpenededMailBox =
        Instantiate(templates.at(colorIndex), Owner().Position().XY() + MailboxOffset, {}, Owner());

    const auto mailbox = _currentOpenededMailBox->Get<QuadcopterDelivery::PostboxController>();
    mailbox->SetColorIndex(colorIndex);
    mailbox->isFirstSetting = isFirstSetting;
    _currentOpenededMailBox->SetActive(true);
    // Only mailboxes set up with the house are told to grow; later ones are put up out of sight.
    if (isFirstSetting) mailbox->GrowScaleAfterIntroPhrases();
}

void HouseController::SetChildCanvas() {
    const auto flight = AddressFlight::instance();
    _addressCanvas = Instantiate(flight->addressCanvasTemplate, Owner().Position().XY() + LabelOffset, {}, Owner());
    // Remembered because the label is later scaled up from zero and back down, which would lose
    // its original size.
    _addressCanvasOriginScale = _addressCanvas->LocalScale();
    _addressCanvas->SetActive(false);
    _currentChildText = _addressCanvas->Child(0)->Child(0)->Get<WorldText>();
    // Reached through the flight's object and not through instance(), since the HousesController
    // starts disabled and publishes itself only when it is created.
    _projector = flight->Get<HousesController>()->projector;
}

void HouseController::OnPress() {
    // The check for a static house must come first, because such a house never gets a label or a
    // beam. The beam check also blocks taps on other houses while one is being scanned.
    if (houseType == HouseType::STATIC || _addressCanvas->IsActiveSelf() || _projector->IsActiveSelf()) return;
    // Late in a search another house would bear the wanted number too, and end the flight a second time.
    if (!AddressFlight::instance()->HasLevelEnded()) Start(AnswerTap());
}

Routine HouseController::AnswerTap() {
    DefineHouseNumberOnClick();
    const auto flight = AddressFlight::instance();
    // Both texts come from std::to_string, so comparing them as strings is the same as comparing
    // the numbers.
    if (!_isLevelEndReached && _currentChildText->text == flight->correctAddressText->text) {
        _isLevelEndReached = true;
        _currentChildText->color = {0, 0, 1, 1};
        EnableAddressLabel();
        AudioController::PlaySound("feierverk");
        PlayWowEffect();
        // Called before the landing is awaited, so further taps are refused while the quadcopter
        // is still on its way.
        flight->PlayLevelEnd();
        co_await MoveQuadcopterToHouse();
        SerializeHouseColor();
    } else {
        AudioController::PlaySound("lazer", StreamGroup::FX, 0.8f);
        co_await HandleProjectorPositioningByDelay();
        co_await ShowAddressLabel();
    }
}

void HouseController::DefineHouseNumberOnClick() {
    // Addresses start at 1, which leaves 0 free to mean that none has been drawn. A house keeps
    // its number on later taps.
    if (currentHouseAddress == 0) SetAddress(HousesController::instance()->GetFreeRandomHouseAddress());
}

void HouseController::SetAddress(int address) {
    _currentChildText->text = std::to_string(address);
    currentHouseAddress = address;
}

void HouseController::EnableAddressLabel() {
    _addressCanvas->SetActive(true);
    _addressCanvas->SetLocalScale({});
    Tween::ScaleTo(_addressCanvas, _addressCanvasOriginScale, LabelPopSeconds);
}

Routine HouseController::ShowAddressLabel() {
    AudioController::PlaySound("Zvyk zaleta", StreamGroup::FX, 0.6f);
    EnableAddressLabel();
    // The second includes the 0.25 seconds of popping up, so the label stands at full size for
    // about 0.75.
    co_await Seconds(1);
    co_await Tween::ScaleTo(_addressCanvas, 0, LabelPopSeconds);
    // Makes the house tappable again, since OnPress refuses while the label is active.
    _addressCanvas->SetActive(false);
}

void HouseController::BindProjector(Vec2 point) {
    const Vec3 source = Quadcopter().Position();
    const Vec2 way = point - source.XY();
    // The lower limit keeps the division below from dividing by zero when the point lies right at
    // the quadcopter.
    const float stretch = std::max(way.Length() / BeamLength, 0.01f);
    _projector->SetPosition(source);
    // At rotation 0 the beam's picture points down, hence the 90 degrees. A point 8 units to the
    // right has an angle of 0, so the beam turns by 90 and stretches to 8 / 4 = 2.
    _projector->SetEulerAngles({0, 0, Degrees(std::atan2(way.y, way.x)) + 90});
    _projector->SetLocalScale({1, stretch, 1});
    // Divides the stretch out again, so a beam of scale 2 gets particles of size 0.75.
    _projector->Child(2)->Get<ParticleEmitter>()->startSize = 1.5f / stretch;
}

Routine HouseController::HandleProjectorPositioningByDelay() {
    // Read once, because the pointer may move on during the scan.
    const Vec2 tapped = PointerWorldPoint().XY();
    const auto beam = _projector->Get<Sprite>();
    _projector->SetActive(true);
    beam->SetAlpha(0);
    Tween::FadeTo(beam, BeamAlpha, scanningDelay);
    for (float shown = 0; shown < scanningDelay; shown += Time::Delta()) {
        // Aimed anew in each frame, as the quadcopter may move while the tapped point stays fixed.
        BindProjector(tapped);
        co_await NextFrame();
    }
    _projector->SetActive(false);
}

Routine HouseController::MoveQuadcopterToHouse() {
    const Vec2 tapped = PointerWorldPoint().XY();
    // Clears the quadcopter's running tweens so that they do not compete with the landing; done
    // any later, it would end the landing too.
    Tween::KillAll(Quadcopter());
    Tween::ScaleTo(Quadcopter(), 0.3f, LandingSeconds).SetEase(Ease::Linear);
    const Tween landing = Tween::MoveTo(Quadcopter(), Owner().Position(), LandingSeconds).SetEase(Ease::Linear);
    _projector->SetActive(true);
    _projector->Get<Sprite>()->SetAlpha(BeamAlpha);
    while (landing.IsActive()) {
        BindProjector(tapped);
        co_await NextFrame();
    }
    _projector->SetActive(false);
}

void HouseController::PlayWowEffect() {
    const auto effect = Find("WowEffect");
    effect->SetPosition(Owner().Position());
    effect->Get<ParticleEmitter>()->Play();
}

void HouseController::SerializeHouseColor() const {
    constexpr int DigitsWithoutAlpha = 6;
    // Only the first six hex digits are kept, which drops the alpha: FF8000FF would be stored as
    // FF8000.
    Prefs().SetString(WallsColorKey, wallsColor.ToHex().substr(0, DigitsWithoutAlpha));
    Prefs().SetString(RoofColorKey, roofColor.ToHex().substr(0, DigitsWithoutAlpha));
    Prefs().Save();
}

void HousesController::Describe(Schema& schema) {
    schema.Field("housesController1", &HousesController::housesController1);
    schema.Field("housesController2", &HousesController::housesController2);
    schema.Field("projector", &HousesController::projector);
}

std::vector<int> HousesController::SuffleArray(std::vector<int> numbers) {
    const int count = static_cast<int>(numbers.size());
    // Swaps each position with a random one from itself to the end, so places already filled are
    // not touched again. The list is passed by value, and the caller's own stays as it was.
    for (int i = 0; i < count; ++i) std::swap(numbers[i], numbers[Random::Range(i, count)]);
    return numbers;
}

void HousesController::OnStart() {
    Log::Info("HousesController.Start()");
    for (const auto& row : {housesController1, housesController2}) {
        for (const auto& house : row->Children()) {
            _houses.push_back(house->Get<HouseController>());
            // The house has already been added, so the count is its number: three houses give 1, 2
            // and 3.
            _addreses.push_back(GetHousesNumber());
        }
    }
    RandomizeAddresses();
    OnHousesInited();
}

void HousesController::Update() {
    constexpr float LongestCount = 65535;
    // Runs only while this component is enabled, so the search is timed from the start of the
    // street part. It stops growing once it reaches the limit.
    if (_levelTimer < LongestCount) _levelTimer += Time::Delta();
}

void HousesController::RandomizeAddresses() {
    // No numbers are dealt out here; each house draws its own on its first tap.
    for (const auto& house : _houses) house->SetEnabled(true);
}

int HousesController::GetFreeRandomHouseAddress() {
    const bool isLate = _levelTimer >= LongSearchSeconds;
    const bool givesItAway = isLate && Random::Value() < 0.9f;
    // From 40 seconds on, nine draws in ten give the wanted address. The rest pick from the
    // numbers left and may still hit it.
    const int address = givesItAway ? AddressFlight::instance()->currCorrectAddress : Random::Pick(_addreses);
    if (isLate) Log::Info("<color=yellow>else </color>{}", address);
    // Removes nothing if the wanted address was drawn before. Each house draws once and a draw
    // removes at most one number, so the stock lasts for all houses of the two rows.
    std::erase(_addreses, address);
    return address;
}

}  // namespace Quorvel
