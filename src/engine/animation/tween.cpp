/*
 * Moves values over time, alone or as parts of a sequence. A Tween is a handle to a shared
 * RunningTween, and its setters write there and return the same handle. Each frame Tweens adds the
 * frame's length to the elapsed time of those that run, seeks them to it and drops those that have
 * ended. A sequence is a timer with parts: showing a fraction of it seeks or rewinds them to the
 * matching time. Callbacks may end or change tweens meanwhile, so the code rechecks IsActive along
 * the way and walks over copies.
 */
#include "engine/animation/tween.h"

#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace engine {

struct RunningTween {
    /// A tween inside a sequence, and when it starts there.
    struct Part {
        double start;
        std::shared_ptr<RunningTween> tween;
    };

    /// Frame lengths are floats, so sixty of them may add up to a hair under a second.
    static constexpr double Tolerance = 1e-6;

    // The end of its target ends a tween too, without onComplete; one without a target runs on.
    bool IsActive() const { return !ended && (!target || target.IsAlive()); }
    bool IsEndless() const { return loops < 0; }
    /// An endless tween counts as one cycle long.
    double Length() const { return delay + duration * std::max(loops, 1); }

    // Until this runs, `duration` holds a speed: a distance of 10 at 5 gives 2 seconds. Clearing
    // the flag keeps a second call from converting again.
    void TurnSpeedIntoDuration(float distance) {
        if (std::exchange(speedBased, false)) duration = duration > 0 ? distance / duration : 0;
    }

    // The track is made here, at the first seek past the delay, and not when the tween is made.
    void Begin() {
        if (std::exchange(begun, true)) return;
        if (begin) track = begin();
        TurnSpeedIntoDuration(track.distance);
        Call(onStart);
    }

    /// Goes to a moment since the making of the tween. Every callback may end it, or complete it.
    void Seek(double time) {
        if (!IsActive() || time < delay - Tolerance) return;
        Begin();
        if (!IsActive()) return;

        const double played = time - delay;
        const double cyclesPlayed = duration > 0 ? (played + Tolerance) / duration : INFINITY;
        const bool atEnd = !IsEndless() && cyclesPlayed >= loops;
        // Only an endless tween of no duration keeps this value, and so does one cycle for each
        // seek.
        int cyclesDue = cyclesDone + 1;
        if (atEnd) {
            cyclesDue = loops;
        } else if (duration > 0) {
            // With a duration of 0.5, 1.2 seconds make 2 whole cycles, and the rest is shown after
            // the loop.
            cyclesDue = static_cast<int>(cyclesPlayed);
        }

        while (cyclesDone < cyclesDue) {
            // When one frame spans several cycles, they are shown at their ends one by one. The
            // count goes up after that, as Show picks the direction and the offset by it.
            Show(1);
            const bool isLast = ++cyclesDone == loops;
            if (isLast) Call(onUpdate);
            Call(onStepComplete);
            if (!IsActive()) return;
            if (isLast) return Finish();
            // A yoyo goes on from where it is; the others jump back to the start.
            if (loopType != LoopType::Yoyo) RewindCycle();
        }
        // Reached by a part that had already finished and is sought again.
        if (atEnd) return;
        if (duration > 0) Show(static_cast<float>(played / duration - cyclesDone));
        Call(onUpdate);
    }

    void Finish() {
        // A part may be played again by its sequence.
        if (!isPart) ended = true;
        // Not through Call, which is silent once `ended` is set.
        Guarded(onComplete);
    }

    /// Shows a fraction of the current cycle.
    void Show(float progress) {
        // Turned before easing, so the way back retraces the same curve.
        if (loopType == LoopType::Yoyo && cyclesDone % 2 == 1) progress = 1 - progress;
        const float fraction = Eased(ease, progress);
        // Incremental adds a whole unit per cycle: 0.5 in the second cycle gives 1.5.
        if (track.apply) track.apply(loopType == LoopType::Incremental ? fraction + cyclesDone : fraction);
        PassWaypoints(fraction);
        ShowParts(fraction * duration);
        // Set last, as the two calls above compare against the fraction shown before.
        shown = fraction;
    }

    void PassWaypoints(float fraction) {
        for (int i = 0; i < std::ssize(track.waypoints); ++i) {
            const float at = track.waypoints[i];
            // The end reached counts and the one left does not: from 0.4 to 0.5 passes a waypoint
            // at 0.5, from 0.5 to 0.6 does not.
            if ((shown < at && at <= fraction) || (fraction <= at && at < shown)) Call(onWaypoint, i);
        }
    }

    void ShowParts(double time) {
        if (time < shown * duration) return RewindParts(time);
        for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
            const Part part = parts[i];
            part.tween->Seek(time - part.start);
        }
    }

    void RewindCycle() {
        RewindParts(0);
        shown = 0;
    }

    void RewindParts(double time) {
        // Last part first, so that where two parts move the same value, the earlier one has the
        // final say.
        for (const Part& part : parts | std::views::reverse) part.tween->Rewind(time - part.start);
    }

    /// Takes a part back to an earlier moment, undoing its completion.
    void Rewind(double time) {
        const bool isUntouched = cyclesDone == 0 && shown == 0;
        if (!begun || !IsActive() || isUntouched || time > Length()) return;
        const double cycles = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        // A time right at the end falls in the last cycle: two cycles of 1 second at time 2 give a
        // count of 1 and a fraction of 1.
        cyclesDone = std::min(static_cast<int>(cycles), loops - 1);
        const auto waypointCall = std::exchange(onWaypoint, nullptr);
        Show(static_cast<float>(cycles - cyclesDone));
        onWaypoint = waypointCall;
        if (time > 0) Call(onUpdate);
    }

    template <class... Args>
    void Call(const Callback<Args...>& callback, Args... args) const {
        if (IsActive()) Guarded([&] { callback(args...); });
    }

    /// A tween that cannot be applied is logged once and dropped.
    void SeekOrDrop(double time) {
        try {
            Seek(time);
        } catch (const std::exception& exception) {
            ended = true;
            Log::Exception(exception, "a tween");
        }
    }

    /// Lets go of the callbacks, which may hold handles to this very tween.
    void Release() {
        // Parts go first, since the assignment below clears the list.
        for (const Part& part : parts) part.tween->Release();
        *this = {.ended = true};
    }

    ObjectId target;
    std::function<Tween::Track()> begin;
    Tween::Track track;
    std::vector<Part> parts;

    double duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool realTime = false;
    bool ignoresPauseAll = false;
    Callback<> onStart, onUpdate, onStepComplete, onPause, onComplete;
    Callback<int> onWaypoint;

    double elapsed = 0;
    int cyclesDone = 0;
    float shown = 0;
    bool isPart = false;
    bool begun = false;
    bool paused = false;
    bool ended = false;
};

namespace {

class Tweens : public Object {
public:
    Tweens() { OnPhase(Phase::Tweens) += {this, &Tweens::Advance}; }
    ~Tweens() override {
        for (const auto& tween : std::exchange(all, {})) tween->Release();
    }

    /// A copy, as callbacks make more.
    std::vector<std::shared_ptr<RunningTween>> Active() const {
        std::vector<std::shared_ptr<RunningTween>> active;
        for (const auto& tween : all) {
            if (tween->IsActive() && !tween->isPart) active.push_back(tween);
        }
        return active;
    }

    std::vector<std::shared_ptr<RunningTween>> all;

private:
    void Advance() {
        for (const auto& tween : Active()) {
            const float delta = tween->realTime ? Time::RealDelta() : Time::Delta();
            // Checked here again, because a callback of an earlier tween may have paused this one
            // or put it in a sequence.
            if (!tween->paused && !tween->isPart && delta > 0) tween->SeekOrDrop(tween->elapsed += delta);
        }
        // Parts leave the list here, but live on through the sequence that holds them.
        std::erase_if(all, [](const auto& tween) {
            if (!tween->IsActive()) tween->Release();
            return tween->ended || tween->isPart;
        });
    }
};
RunState<Tweens> tweens;

}  // namespace

Tween Tween::Custom(ObjectId target, float seconds, std::function<Track()> begin) {
    tweens->all.push_back(std::make_shared<RunningTween>(
        RunningTween{.target = target, .begin = std::move(begin), .duration = std::max(seconds, 0.0f)}));
    return Tween(tweens->all.back());
}

// The tween lasts no longer than the owner of `set`, which becomes its target.
Tween Tween::Value(float from, float to, float seconds, Callback<float> set) {
    return Custom(set.OwnerId(), seconds, [=] { return Between(from, to, set); });
}

Tween Tween::Timer(float seconds) {
    // With linear easing a sequence's fraction times its duration is its true time, so parts run
    // at their own pace.
    return Custom({}, seconds, nullptr).SetEase(Ease::Linear);
}

Tween Tween::DelayedCall(float seconds, Callback<> call) {
    const Tween timer = Timer(seconds).With(&RunningTween::target, call.OwnerId());
    return timer.SetRealTime().With(&RunningTween::ignoresPauseAll, true).OnComplete(std::move(call));
}

Tween Tween::Sequence() {
    return Timer(0);
}

Tween Tween::Insert(const Tween& part, bool joins) const {
    if (!IsActive() || !part.IsActive()) return *this;
    RunningTween& added = *part._running;
    added.isPart = true;
    // An endless part would leave the sequence without a length, so it plays once.
    added.loops = std::max(added.loops, 1);
    // The length is needed now, so `begin` is called early for its distance alone, and again when
    // the part starts.
    if (added.speedBased) added.TurnSpeedIntoDuration(added.begin ? added.begin().distance : 1);

    auto& parts = _running->parts;
    // With A of 2 seconds and B of 1 appended, B starts at 2 and the length is 3. Joining C of 3
    // seconds starts it at 2 as well and makes the length 5.
    const double start = joins && !parts.empty() ? parts.back().start : _running->duration;
    parts.push_back({start, part._running});
    return With(&RunningTween::duration, std::max(_running->duration, start + added.Length()));
}

Tween Tween::Append(const Tween& next) const {
    return Insert(next, false);
}

Tween Tween::Join(const Tween& other) const {
    return Insert(other, true);
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Timer(seconds));
}

Tween Tween::AppendCallback(Callback<> call) const {
    // Checked before the timer is made, as one that joins no sequence would run on its own and
    // make the call.
    return IsActive() ? Append(Timer(0).OnComplete(std::move(call))) : *this;
}

template <class T>
Tween Tween::With(T RunningTween::* setting, T value) const {
    if (IsActive()) (*_running).*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&RunningTween::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&RunningTween::delay, seconds);
}

Tween Tween::SetLoops(int cycles, LoopType type) const {
    return With(&RunningTween::loops, cycles == 0 ? 1 : cycles).With(&RunningTween::loopType, type);
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return With(&RunningTween::speedBased, speedBased);
}

Tween Tween::SetRealTime(bool realTime) const {
    return With(&RunningTween::realTime, realTime);
}

Tween Tween::SetTarget(const Ref<Object>& target) const {
    return With(&RunningTween::target, target.Id());
}

Tween Tween::OnStart(Callback<> call) const {
    return With(&RunningTween::onStart, std::move(call));
}

Tween Tween::OnUpdate(Callback<> call) const {
    return With(&RunningTween::onUpdate, std::move(call));
}

Tween Tween::OnStepComplete(Callback<> call) const {
    return With(&RunningTween::onStepComplete, std::move(call));
}

Tween Tween::OnWaypoint(Callback<int> call) const {
    return With(&RunningTween::onWaypoint, std::move(call));
}

Tween Tween::OnPause(Callback<> call) const {
    return With(&RunningTween::onPause, std::move(call));
}

Tween Tween::OnComplete(Callback<> call) const {
    return With(&RunningTween::onComplete, std::move(call));
}

bool Tween::IsActive() const {
    return _running && _running->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_running->paused;
}

void Tween::Pause() const {
    if (!IsPlaying()) return;
    const auto running = _running;  // a callback may overwrite this handle
    running->paused = true;
    running->Call(running->onPause);
    for (const auto& [start, part] : running->parts) {
        // Parts are not paused themselves, as only the sequence moves them; those under way are
        // just told.
        if (part->begun && part->cyclesDone < part->loops) part->Call(part->onPause);
    }
}

void Tween::Play() const {
    With(&RunningTween::paused, false);
}

void Tween::Kill() const {
    // No onComplete follows, and a sequence's parts stop with it.
    With(&RunningTween::ended, true);
}

void Tween::Complete() const {
    if (!IsActive() || _running->IsEndless()) return;
    const auto running = _running;
    running->SeekOrDrop(INFINITY);
}

Wait Tween::AsWait() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::KillAll(const Ref<Object>& target) {
    for (const auto& tween : tweens->Active()) {
        if (target && tween->target == target.Id()) Tween(tween).Kill();
    }
}

void Tween::CompleteAll(const Ref<Object>& target) {
    for (const auto& tween : tweens->Active()) {
        if (target && tween->target == target.Id()) Tween(tween).Complete();
    }
}

void Tween::KillAll() {
    for (const auto& tween : tweens->Active()) Tween(tween).Kill();
}

std::vector<Tween> Tween::PauseAll() {
    std::vector<Tween> paused;
    for (const auto& tween : tweens->Active()) {
        if (!tween->ignoresPauseAll) Tween(tween).Pause();
        // Tweens paused earlier are returned too, so playing the whole list would start them as
        // well.
        if (tween->paused) paused.push_back(Tween(tween));
    }
    return paused;
}

std::size_t Tween::ActiveCount() {
    return tweens->Active().size();
}

}  // namespace engine
