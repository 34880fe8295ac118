// The loader's registry of offers.
#include "services/scenes/scene_loader_base.h"

namespace KUZ {
namespace {

struct State {
    std::vector<std::shared_ptr<ISceneOffer>> offers;
    bool initialized = false;
    std::string previousScene = SceneLoaderBase::none_scene;
    // Filled only when the last check of offers ended in ShownNoAds; it then names the scene that
    // was wanted before the redirect.
    std::string suspendedScene;
};
RunState<State> state;

}  // namespace

void SceneLoaderBase::InitializeSceneOffers() {
    // Set before any offer is made, so a constructor that gets to Offers() does not start the
    // initialization again.
    state->initialized = true;
    state->offers.clear();
    for (const auto& create : *InitializeSceneOfferAttribute::marked) {
        // Each offer is made under its own Try, so that one that throws does not cost the others
        // their place.
        Utils::Try(Tagged("create offer"), [&] {
            if (auto offer = create(); !offer->IsEmpty()) state->offers.push_back(std::move(offer));
        });
    }
    // Offers of equal priority keep the order in which they were marked.
    std::ranges::stable_sort(state->offers, &SortByPriority);
    LogMessage(fmt::format("Initialize Scene Offers count: {}", state->offers.size()));
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    // Offers() has to come before the insertion: it makes the marked offers first, and doing that
    // later would clear the list together with the one added here.
    if (offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    LogOffer(*offer, "Add Scene Offer: ");
    // The place is behind all of equal priority. As the list is asked from its end, the newest of
    // equals is asked first: a new 80 added to 10, 80, 80 goes last and is asked before the other
    // two.
    const auto place = std::ranges::upper_bound(state->offers, offer, &SortByPriority);
    state->offers.insert(place, std::move(offer));
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
    if (!offer || !state->initialized) return;
    LogOffer(*offer, "Remove Scene Offer: ");
    std::erase(state->offers, offer);
}

bool SceneLoaderBase::SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y) {
    return x->priority() < y->priority();
}

std::string SceneLoaderBase::GetPreviousSceneName() {
    return state->previousScene;
}

std::string SceneLoaderBase::GetSuspendedSceneName() {
    return state->suspendedScene;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    // Leaving GameMap for an offer's RateMeScene records GameMap; leaving RateMeScene then records
    // nothing, so GameMap remains the previous scene.
    if (std::ranges::count(state->offers, scene, &ISceneOffer::OfferScene) > 0) return false;
    state->previousScene = scene;
    return true;
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, const std::string& target_scene) {
    // A reversed copy: highest priority first, and unharmed when an invalid offer is erased from
    // the registry during the loop.
    const OfferList asked(Offers().rbegin(), Offers().rend());
    LogMessage(asked.empty() ? "Check Scene Offers skipped, offers not found"
                             : fmt::format("Check Scene Offers found: {}", asked.size()));

    // A redirect overwrites the transition's target, which `target_scene` may refer to.
    const std::string wanted = target_scene;
    OfferReply reply = OfferReply::Skipped;
    for (const auto& offer : asked) {
        // If an offer throws, `reply` is still Skipped and the next one is asked. The same holds
        // for an offer removed as invalid.
        Utils::Try(Tagged("offer"), [&] {
            if (offer->IsValid()) {
                reply = offer->TryShow(current_scene, wanted);
            } else {
                LogOffer(*offer, "Check Scene Offers removed invalid: ");
                std::erase(state->offers, offer);
            }
        });
        if (reply == OfferReply::Skipped) continue;
        LogOffer(*offer, reply == OfferReply::ShowWithAds
                             ? "Scene Offer Shown with Ads: "
                             : fmt::format("Scene Offer redirect to {}: ", GetTargetSceneName()));
        break;
    }

    // Only a redirect puts the wanted scene aside, for CompleteOffer to go on to later. After an
    // ad the same transition still leads there by itself.
    state->suspendedScene = reply == OfferReply::ShownNoAds ? wanted : "";
    // Recorded after the loop, so offers that ask for the previous scene in TryShow still get the
    // earlier one.
    TrySetPreviousSceneName(current_scene);
    if (reply == OfferReply::Skipped) LogMessage("All Offers are checked and skipped");
    return reply;
}

SceneLoaderBase::OfferList& SceneLoaderBase::Offers() {
    if (!state->initialized) InitializeSceneOffers();
    return state->offers;
}

SceneLoaderBase::OfferList& SceneLoaderBase::RegisteredOffers() {
    return state->offers;
}

void SceneLoaderBase::LogOffer(const ISceneOffer& offer, std::string_view message) {
    LogMessage(fmt::format("{}{}:{}", message, ShortTypeName(typeid(offer)), offer.OfferScene()));
}

}  // namespace KUZ
