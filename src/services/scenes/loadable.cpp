/*
 * Carries a piece of loading from request to done, either in the background or as something a
 * scene transition waits for. A `LoadableObject` starts at once, joins the queue of
 * `SceneLoaderBase`, or waits as an offer that queues itself when a scene needing it is the
 * target. Its loading goes through `DefaultLoader`, whose `loadPrepared` flag makes later requests
 * wait instead of loading twice. `LoadableAsyncOperation` only watches an engine operation that is
 * already under way.
 */
#include "services/scenes/loadable.h"

#include "engine/platform/url.h"
#include "services/core/coroutine_handler.h"
#include "services/scenes/scene_loader_base.h"

namespace KUZ {

LoadableObject& LoadableObject::LoadForNextScene() {
    if (!RefusesAsDone("LoadForNextScene")) SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (_isDone || loadPrepared) return *this;
    loadMode = LoadMode::modeLoadAsync;
    CoroutineHandler::Start(DefaultLoader(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (RefusesAsDone("LoadOnZeroScene")) return *this;
    // Once started here, the load is not repeated by the transition: `GetEnumerator` sees
    // `loadPrepared` and only waits.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (_isDone) return *this;
    // Read before the list is replaced, because having a list is also what marks the object as
    // offered.
    const bool wasOffer = _dependentScenes.has_value();
    _dependentScenes = std::move(necessary_for_scenes);
    // During a transition to a scene that needs it, the object goes straight into the queue, and
    // an earlier offer is withdrawn so that it is not held in both places.
    if (SceneLoaderBase::IsLoadingLevel() && IsNeededFor(SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (wasOffer) SceneLoaderBase::RemoveOffer(shared_from_this());
    } else if (!wasOffer) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (_isDone) return *this;
    const auto self = shared_from_this();
    SceneLoaderBase::RemoveOffer(self);
    SceneLoaderBase::RemoveLoadable(self);
    _dependentScenes.reset();
    return *this;
}

bool LoadableObject::IsValidURL() const {
    return IsHttpsUrl(_identifier);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array Units = {"b", "Kb", "Mb", "Gb"};
    constexpr double Step = 1024;
    std::size_t power = 0;
    double unit = 1;
    // The total alone picks the unit, so both numbers share it: 512 of 1'536 gives "0.5/1.5 Kb".
    // Totals beyond the last unit stay in Gb.
    for (; power + 1 < Units.size() && static_cast<double>(total) >= unit * Step; ++power) unit *= Step;
    const auto inUnits = [&](std::int64_t bytes) { return std::rint(static_cast<double>(bytes) / unit * 100) / 100; };
    return fmt::format("{}/{} {}", inUnits(current), inUnits(total), Units.at(power));
}

// Takes the pointer by value, so the waiting routine keeps the loadable alive.
Routine LoadableObject::WaitUntilDone(std::shared_ptr<ILoadable> loadable) {
    while (!loadable->isDone()) co_await NextFrame();
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<double>(content_length)), content_length);
}

Routine LoadableObject::GetEnumerator() {
    loadMode = LoadMode::modeLoadForNextScene;
    return loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

// Shows nothing itself. Being asked is the chance to join the queue, and reloading the same scene
// adds nothing.
OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (current_scene != target_scene && IsNeededFor(target_scene)) SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
    self->loadPrepared = true;
    self->_isDone = false;
    try {
        co_await self->GetInstruction();
        // If `GetInstruction` cleared the flag, the object stays undone and the next
        // `GetEnumerator` starts a new attempt. An exception ends in done instead, or a waiting
        // transition would keep asking.
        if (self->loadPrepared) self->_isDone = true;
    } catch (const std::exception& exception) {
        Utils::LogException(exception, SceneLoaderBase::Tagged("Loadable"));
        self->_isDone = true;
    }
}

bool LoadableObject::RefusesAsDone(std::string_view call) const {
    if (_isDone) Log::Error("LoadableObject already loaded, but you try call {}().", call);
    return _isDone;
}

bool LoadableObject::IsNeededFor(const std::string& scene) const {
    // No list means not offered, while an empty list means every scene.
    return _dependentScenes && (_dependentScenes->empty() || _dependentScenes->contains(scene));
}

float LoadableObject::LoadableEnumerator::progress() const {
    constexpr double RoundsPerSecond = 0.3;
    // At 5 seconds this is 1.5 rounds, shown as 0.5.
    return static_cast<float>(std::fmod(Time::Now() * RoundsPerSecond, 1.0));
}

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<AsyncOperation> operation)
    : _operation(std::move(operation)), _disposed(!_operation) {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(const Callback<AsyncOperation&>& onComplete) {
    if (onComplete == nullptr) throw std::invalid_argument("onComplete is missing");
    if (isDone()) {
        // Without an operation the callback gets this temporary, which it must not keep.
        AsyncOperation finished{.progress = 1, .isDone = true};
        onComplete(_operation ? *_operation : finished);
    } else {
        // Not being done implies that there is an operation, as a missing one sets `_disposed`.
        _operation->Completed += onComplete;
    }
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

std::string LoadableAsyncOperation::identifier() const {
    return _operation ? std::to_string(std::hash<AsyncOperation*>()(_operation.get())) : "";
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(std::shared_ptr<AsyncOperation> operation,
                                                                       const Callback<AsyncOperation&>& callback) {
    if (callback == nullptr) throw std::invalid_argument("callback is missing");
    const auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(callback);
    // A finished operation is let go: the caller gets an empty wrapper that is done from the
    // start.
    return loadable->isDone() ? std::make_shared<LoadableAsyncOperation>(nullptr) : loadable;
}

}  // namespace KUZ
