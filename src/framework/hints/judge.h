// Who decides when a child who is stuck gets help. Scenes report the child's actions to a judge, and the judge shows
// and withdraws its hints together.
#pragma once

#include "engine/script.h"
#include "framework/state/observable.h"

namespace Torvane {

enum class PopUpStatus { Opened, Hiding, Hiden, Opening };

/// One hint.
class IUserHepler {
public:
    virtual ~IUserHepler() = default;

    virtual PopUpStatus HelpStatus() const = 0;
    virtual void GiveHelpToUser() = 0;
    virtual void TakeAwayHelpFromUser() = 0;
};

/// The object that carries the timers and timed judges. It is made on demand and ends with its scene.
class CommonScriptsContainer {
public:
    static Ref<SceneObject> Instance();
};

/// Ticks in scaled time.
class Timer final : public Component {
public:
    static void Describe(Schema& schema);
    /// It does not count until it is started.
    static Ref<Timer> GiveNewInstance(float interval, std::string name, bool isCyclical);

    float Interval = 10;
    std::string Name = "Timer";
    Event<> OnTick;
    bool Cyclical = true;
    bool IsWorking = false;

    void StartWork();
    void Restart() { StartWork(); }
    void Stop() { IsWorking = false; }

private:
    void Update() override;

    float _curTime = 0;
};

class UserHelpJudge : public Component {
public:
    Event<> OnGiveUserHelp;
    Event<> OnTakeHelpBackFromUser;
    ActionSlot UserDidRightAction;
    ActionSlot UserDidWrongAction;

    PopUpStatus HelpStatus() const { return _helpStatus; }

    /// A duplicate, or a hint that is not there, is logged and ends the call.
    void AddUserHelpers(const std::vector<Ref<IUserHepler>>& helpers);
    void RemoveUserHelpers(const std::vector<Ref<IUserHepler>>& helpers);

    virtual void GiveUserHelp();
    virtual void TakeUserHelpBack();

    void NotifyUserDidRightAction() { UserDidRightAction.Value()(); }
    void NotifyUserDidWrongAction() { UserDidWrongAction.Value()(); }

protected:
    UserHelpJudge() = default;

private:
    PopUpStatus _helpStatus = PopUpStatus::Hiden;
    std::vector<Ref<IUserHepler>> _userHeplers;
};

/// Gives its hints when the child has done nothing right for a while, and withdraws them at the next right action.
/// Every right action starts the wait anew, even after `Stop`; only `Dispose` ends that.
class HelpByTimeIfUserDontDoRightAction : public UserHelpJudge {
public:
    /// The wait begins with `StartWork` or the first right action.
    static Ref<HelpByTimeIfUserDontDoRightAction> GetNewInstance(float timeOfWaitingToGiveHelp);
    /// The judge shares the caller's slots.
    static Ref<HelpByTimeIfUserDontDoRightAction> GetNewInstance(const ActionSlot& right, const ActionSlot& wrong,
                                                                 float timeOfWaitingToGiveHelp);

    Ref<Timer> GiveHelpTimer;

    float TimeOfWaitingToGiveHelp() const { return GiveHelpTimer->Interval; }
    /// The time already waited still counts.
    void SetTimeOfWaitingToGiveHelp(float seconds) { GiveHelpTimer->Interval = seconds; }

    void StartWork();
    void Stop();
    void Restart();
    virtual void Dispose();

    void GiveUserHelp() override;
    void TakeUserHelpBack() override;

private:
    Callback<> TakeBack() { return {this, &UserHelpJudge::TakeUserHelpBack}; }
};

}  // namespace Torvane
