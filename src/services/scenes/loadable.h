// Loadables: work that a transition waits for while the screen is dark.
#pragma once

#include "services/scenes/scene_offer.h"

namespace KUZ {

class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Such as "1/2 Mb"; empty when there is nothing to tell.
    virtual std::string GetProgressBytesString() const { return {}; }
    /// The routine that loads. It is asked for again for as long as the loadable is not done.
    virtual Routine GetEnumerator() = 0;
    /// Cancels.
    virtual void Dispose() = 0;
};

/// A loadable that can also load in the background, or wait as an offer for the scenes that need it.
/// Make it with `std::make_shared`.
class LoadableObject : public Object,
                       public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;
    enum class LoadMode { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts at once; no transition waits for it.
    LoadableObject& LoadAsync();
    /// The next transition waits for it. Outside the initial scene it also starts at once.
    LoadableObject& LoadOnZeroScene();
    /// Loads before any of these scenes; with none named, before any scene at all.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    bool IsValidURL() const;
    static std::string BytesToString(std::int64_t current, std::int64_t total);
    static Routine WaitUntilDone(std::shared_ptr<ILoadable> loadable);

    std::string identifier() const override { return _identifier; }
    bool isDone() const override { return _isDone; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    void Dispose() override { _isDone = true; }

    int priority() const override { return 40; }
    bool IsEmpty() override { return false; }
    bool IsValid() override { return !_isDone && _dependentScenes; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return _dependentScenes.value_or(SceneNames()); }

protected:
    /// Does the loading. An exception is logged, and the loadable is then done.
    virtual Routine GetInstruction() = 0;

    LoadMode loadMode = LoadMode::modeNotLoad;
    /// Whether loading has begun. Clearing it while loading asks for another attempt.
    bool loadPrepared = false;
    /// In bytes; 0 while unknown.
    std::int64_t content_length = 0;

private:
    static Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
    bool RefusesAsDone(std::string_view call) const;
    bool IsNeededFor(const std::string& scene) const;

    std::string _identifier;
    bool _isDone = false;
    std::optional<SceneNames> _dependentScenes;
};

/// Any routine as a loadable. Its progress is unknown, and so goes round and round.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(Routine instruction, std::string identifier)
        : LoadableObject(std::move(identifier)), _instruction(std::move(instruction)) {}

    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(_instruction); }

    Routine _instruction;
};

/// One of the engine's loads or unloads as a loadable. Make it with `std::make_shared`.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    /// With no operation it is done from the start.
    explicit LoadableAsyncOperation(std::shared_ptr<AsyncOperation> operation);

    LoadableAsyncOperation& OnComplete(const Callback<AsyncOperation&>& onComplete);
    LoadableAsyncOperation& LoadForNextScene();

    std::string identifier() const override;
    bool isDone() const override { return _disposed || _operation->isDone; }
    float progress() const override { return _operation ? _operation->progress : 1; }
    Routine GetEnumerator() override { return LoadableObject::WaitUntilDone(shared_from_this()); }
    void Dispose() override { _disposed = true; }
    void Reset() { _disposed = !_operation; }

private:
    std::shared_ptr<AsyncOperation> _operation;
    bool _disposed;
};

class LoadableExtensions {
public:
    /// Calls back at once when the operation is done already.
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<AsyncOperation> operation,
                                                              const Callback<AsyncOperation&>& callback);
};

}  // namespace KUZ
