// The loader's queue of loadables.
#include "services/core/coroutine_handler.h"
#include "services/localization/languages.h"
#include "services/scenes/scene_loader_base.h"
#include "services/ui/service_message.h"

namespace KUZ {
namespace {

using Loadable = std::shared_ptr<ILoadable>;

/// The line that tells how much of a download has come, shown for as long as there is something to tell.
class DownloadLine {
public:
    DownloadLine() = default;
    DownloadLine(const DownloadLine&) = delete;
    DownloadLine& operator=(const DownloadLine&) = delete;
    // An empty text hides a line that is still shown, also when the routine that owns this object
    // is destroyed in the middle of a download.
    ~DownloadLine() { Tell({}); }

    // Show and Hide are called only when the text turns from empty to filled or back, so each Show
    // is matched by one Hide. The texts "", "3 MB", "5 MB", "" give one Show, two SetMessage calls
    // and one Hide.
    void Tell(const std::string& progressBytes) {
        const bool wasShown = std::exchange(_shown, !progressBytes.empty());
        if (_shown && !wasShown) {
            ServiceMessage::Show(_request)->SetPosition(Align::Bottom)->SetAlligment(Align::TopRight);
        }
        if (_shown) ServiceMessage::agent()->SetMessage(progressBytes + _request);
        if (wasShown && !_shown) ServiceMessage::Hide();
    }

private:
    std::string _request = Languages::GetLanguage() == Languages::Language::Russian
                               ? " Пожалуйста, подождите, скачивается обновление."
                               : " Please wait, the update is downloading.";
    bool _shown = false;
};

/// A loadable's routine, run beside the queue's own so that its progress can be watched whatever it waits for.
/// It runs on when the transition is stopped, as a half-loaded loadable could never be taken up again.
Routine Load(Loadable loadable, std::shared_ptr<bool> failed) {
    try {
        if (Routine routine = loadable->GetEnumerator()) co_await std::move(routine);
    } catch (const std::exception& exception) {
        // The queue's routine only polls a handle and sees no exception, so the failure is passed
        // on through the flag.
        Utils::LogException(exception, SceneLoaderBase::Tagged("Loadable"));
        *failed = true;
    }
}

bool IsWaiting(const Loadable& loadable) {
    return !loadable->isDone();
}

}  // namespace

void SceneLoaderBase::AddLoadable(Loadable loadable) {
    if (loadable && IsWaiting(loadable)) _loadables->push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const Loadable& loadable) {
    // Removal goes by identifier, so others in the queue that share it are disposed of as well.
    // One that is already done is left alone.
    if (loadable && IsWaiting(loadable)) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    // Walks a copy, since the erase below would invalidate iterators into the queue itself. The
    // copy also keeps each loadable alive until its turn is over.
    for (const Loadable& loadable : std::vector(*_loadables)) {
        if (loadable->identifier() != identifier) continue;
        Utils::Try(Tagged("Loadable"), [&] { loadable->Dispose(); });
        std::erase(*_loadables, loadable);
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    // Done loadables stay in the queue until nothing waits, then all go at once. LoadResources
    // relies on this to count those already finished.
    if (std::ranges::none_of(*_loadables, &IsWaiting)) _loadables->clear();
    return !_loadables->empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return LoadResources();
    LogMessage("Not found waiting respurces for target scene");
    return {};
}

Routine SceneLoaderBase::LoadResources() {
    auto& queue = *_loadables;
    LogMessage(fmt::format("Load resources for scene count: {}", queue.size()));
    DownloadLine line;
    float percent = 0;
    while (IsResourcesAreWaiting()) {
        const auto next = std::ranges::find_if(queue, &IsWaiting);
        // Held by value, because the queue may change while this routine is suspended, and `next`
        // would then no longer be usable.
        const Loadable loadable = *next;
        const auto before = static_cast<float>(next - queue.begin());
        const auto count = static_cast<float>(queue.size());
        LogMessage("Load resources for scene: " + loadable->identifier());

        const auto failed = std::make_shared<bool>(false);
        const RoutineHandle loading = CoroutineHandler::Start(Load(loadable, failed));
        while (loading.IsRunning()) {
            // Finished loadables count as whole ones: with the second of four half loaded, the
            // goal is (1 + 0.5) / 4 = 0.375. The shown value moves there by at most the frame's
            // seconds, so it does not jump.
            percent = MoveTowards(percent, (before + loadable->progress()) / count, Time::Delta());
            ChangeLoadProgress(percent);
            co_await NextFrame();
            line.Tell(loadable->GetProgressBytesString());
        }
        // A loadable that failed may still count as waiting, and the loop would pick it again
        // without end.
        if (*failed) std::erase(queue, loadable);
        co_await EndOfFrame();
    }
    LogMessage("Load resources for scene done!");
}

}  // namespace KUZ
