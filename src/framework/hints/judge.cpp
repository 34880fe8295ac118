/*
 * Measures how long a child goes without a right action and turns that into calls on the
 * registered hints. A tick of the timer leads to `GiveUserHelp`, which shows the hints, halts the
 * timer and starts listening for the next right action. That action leads to `TakeUserHelpBack`,
 * which hides the hints and starts the timer again.
 */
#include "framework/hints/judge.h"

namespace Torvane {
namespace {

RunState<Ref<SceneObject>> container;

// A helper need not be a component. One that is not gets an empty name in the log.
std::string NameOf(const Ref<IUserHepler>& helper) {
    const auto component = helper.As<Component>();
    return component ? component->Owner().name : std::string();
}

}  // namespace

Ref<SceneObject> CommonScriptsContainer::Instance() {
    if (!*container) *container = CreateObject("CommonScriptsContainer");
    return *container;
}

void Timer::Describe(Schema& schema) {
    schema.Field("Interval", &Timer::Interval);
    schema.Field("Name", &Timer::Name);
    schema.Field("Cyclical", &Timer::Cyclical);
    schema.Field("IsWorking", &Timer::IsWorking);
}

Ref<Timer> Timer::GiveNewInstance(float interval, std::string name, bool isCyclical) {
    const auto timer = CommonScriptsContainer::Instance()->Add<Timer>();
    timer->Interval = interval;
    timer->Name = std::move(name);
    timer->Cyclical = isCyclical;
    return timer;
}

void Timer::StartWork() {
    IsWorking = true;
    _curTime = 0;
}

void Timer::Update() {
    if (!IsWorking) return;
    _curTime += Time::Delta();
    if (_curTime < Interval) return;
    // Time beyond the interval is dropped: with an interval of 10, a tick at 10.3 seconds puts the
    // next one a full 10 seconds later.
    _curTime = 0;
    OnTick();
    // A cyclical timer leaves the flag to its listeners, so the `Stop` that
    // `TimedJudge::GiveUserHelp` calls during the tick holds.
    if (!Cyclical) IsWorking = false;
}

// Helpers ahead of the duplicate stay added. Passing a, b, a, c to an empty judge registers a and
// b, and c is not reached.
void UserHelpJudge::AddUserHelpers(const std::vector<Ref<IUserHepler>>& helpers) {
    for (const auto& helper : helpers) {
        if (std::ranges::count(_userHeplers, helper) != 0) {
            return Log::Info("<color=blue>Dublicated user helper: {}</color>", NameOf(helper));
        }
        _userHeplers.push_back(helper);
    }
}

void UserHelpJudge::RemoveUserHelpers(const std::vector<Ref<IUserHepler>>& helpers) {
    for (const auto& helper : helpers) {
        if (std::erase(_userHeplers, helper) == 0) {
            return Log::Info("<color=blue>No such user helper: {}</color>", NameOf(helper));
        }
    }
}

void UserHelpJudge::GiveUserHelp() {
    // The loop runs over a copy, so a hint may add or remove helpers meanwhile without upsetting
    // it.
    for (const auto& helper : std::vector(_userHeplers)) {
        if (helper) helper->GiveHelpToUser();
    }
    _helpStatus = PopUpStatus::Opened;
    OnGiveUserHelp();
}

void UserHelpJudge::TakeUserHelpBack() {
    Log::Info("<color=blue>TakeUserHelpBack: {}</color>", Type().name);
    for (const auto& helper : std::vector(_userHeplers)) {
        if (helper) helper->TakeAwayHelpFromUser();
    }
    _helpStatus = PopUpStatus::Hiden;
    OnTakeHelpBackFromUser();
}

using TimedJudge = HelpByTimeIfUserDontDoRightAction;

Ref<TimedJudge> TimedJudge::GetNewInstance(float timeOfWaitingToGiveHelp) {
    return GetNewInstance({}, {}, timeOfWaitingToGiveHelp);
}

Ref<TimedJudge> TimedJudge::GetNewInstance(const ActionSlot& right, const ActionSlot& wrong,
                                           float timeOfWaitingToGiveHelp) {
    const auto judge = CommonScriptsContainer::Instance()->Add<TimedJudge>();
    judge->UserDidRightAction = right;
    judge->UserDidWrongAction = wrong;
    judge->GiveHelpTimer = Timer::GiveNewInstance(timeOfWaitingToGiveHelp, "TimerForSelectCorrectFood", true);
    judge->GiveHelpTimer->OnTick += {judge, &UserHelpJudge::GiveUserHelp};
    judge->UserDidRightAction += {judge->GiveHelpTimer, &Timer::Restart};
    return judge;
}

void TimedJudge::StartWork() {
    GiveHelpTimer->StartWork();
}

void TimedJudge::Stop() {
    if (GiveHelpTimer) GiveHelpTimer->Stop();  // a scene that is ending may have lost it first
    // The base version is named on purpose: the override would start the timer again.
    // `OnTakeHelpBackFromUser` is raised even if no help was showing.
    UserHelpJudge::TakeUserHelpBack();
    UserDidRightAction -= TakeBack();
}

void TimedJudge::Restart() {
    Stop();
    StartWork();
}

void TimedJudge::Dispose() {
    // Without this, a later right action on the shared slot would set the timer going again.
    if (GiveHelpTimer) UserDidRightAction -= {GiveHelpTimer, &Timer::Restart};
    Stop();
}

void TimedJudge::GiveUserHelp() {
    UserHelpJudge::GiveUserHelp();
    // Halting the timer gives the hints once per wait. With a wait of 10 seconds, help comes at
    // 10, a right action at 25 withdraws it, and the next help is due at 35.
    GiveHelpTimer->Stop();
    UserDidRightAction += TakeBack();
}

void TimedJudge::TakeUserHelpBack() {
    UserHelpJudge::TakeUserHelpBack();
    StartWork();
    UserDidRightAction -= TakeBack();
}

}  // namespace Torvane
