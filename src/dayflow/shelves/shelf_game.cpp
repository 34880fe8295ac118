/*
 * Fills the shelves with parcels, spreads the wanted ones among them, and then runs the walk until
 * enough picks have been made, after which CheckOut takes over. The parcels are first stood up
 * with any number but the wanted one, and ScatterWantedParcels then turns some of them into wanted
 * ones.
 */
#include "dayflow/shelves/shelf_game.h"

#include <stdexcept>

#include "extenders/extenders.h"

namespace Torvane {
namespace {

constexpr std::string_view ShelfName = "Shelt";
constexpr std::size_t WantedParcels = 20;
constexpr std::size_t MostWantedOnAShelf = 5;
constexpr float StrollSpeed = 1.3f;

}  // namespace

Routine FindParcelsType1Scene::RunScenario() {
    desireCloud->SetActive(false);
    AudioController::PlayMusic("Loop 22 song", 0.5f);
    // Has to come before CreateParcels, because MakeWanted gives a parcel its part in the pulsing
    // hint only if that hint exists.
    ConfigurateUserHelp();
    CreateParcels();
    co_await Seconds(1);

    ShowCloudAfter(AskForNumber("zq-6").Length());
    SetDragBehaviour();
    _tavi->Walking->SetWalkSpeed(StrollSpeed);
    PushCart();
    _helpByTimeIfUserDontTakeRightStuff->StartWork();
    co_await Until([this] { return IsCartFull(); });

    co_await CheckOut();
}

void FindParcelsType1Scene::CreateParcels() {
    const auto templates = LoadTemplates("Prefabs/Parcels");
    std::vector<Shelf> shelves;
    for (const auto& shelf : FindChildsNameContains(Find("Road"), ShelfName)) {
        const auto places = FindChildsNameContains(shelf, "Box");
        // Counts down to the shelf's own number: "Shelt12" with 4 places gives 15, 14, 13 and 12.
        // A name without a number after "Shelt" makes stoi throw.
        int order = std::stoi(shelf->name.substr(ShelfName.size())) + static_cast<int>(places.size());
        Shelf& parcels = shelves.emplace_back();
        for (const auto& place : places) parcels.push_back(PlaceParcel(place, Random::Pick(templates), --order));
    }
    ScatterWantedParcels(shelves);
}

void FindParcelsType1Scene::ScatterWantedParcels(const std::vector<Shelf>& shelves) {
    std::size_t room = 0;
    for (const Shelf& shelf : shelves) room += std::min(shelf.size(), MostWantedOnAShelf);
    // The loop below would never end without enough room. Shelves of 8, 3 and 5 places offer 5 + 3
    // + 5 = 13, too few for 20.
    if (room < WantedParcels) throw std::length_error("The shelves have too few places for the wanted parcels");

    std::map<const Shelf*, std::size_t> wantedOn;
    for (std::size_t made = 0; made < WantedParcels;) {
        const Shelf& shelf = Random::Pick(shelves);
        const auto parcel = Random::Pick(shelf);
        // A parcel that already has the wanted number was chosen in an earlier round. Such a draw,
        // or one from a full shelf, is repeated without counting.
        if (IsPruductInList(parcel) || wantedOn[&shelf] == MostWantedOnAShelf) continue;
        Log::Info("{}", parcel->Owner().name);
        MakeWanted(parcel);
        ++wantedOn[&shelf];
        ++made;
    }
}

void FindParcelsType1Scene::SetDragBehaviour() {
    for (const auto& parcel : FindComponents<Parcel>()) MakeSelectable(parcel);
}

void FindParcelsType1Scene::BeforeWaybill() {
    for (const auto& collider : FindComponents<Collider>()) collider->Destroy();
}

}  // namespace Torvane
