// The parameters that every character's animator has, by name and type.
#pragma once

#include "engine/animation/animator.h"
#include "engine/script.h"

namespace Torvane {

// The position of a name is the number that `SetIdleType` sends to the animator, so inserting or
// reordering names changes which idle is chosen. Digits in the names are not those numbers:
// `Idle_2` is 3 and `Idle_4` is 9. The other kinds below that have a setter travel the same way,
// as plain integers.
enum class IdleTypes {
    Idle0,
    Breath,
    HeadUp,
    Idle_2,
    Idle_3,
    Idle_Jiraffe_1,
    Dialogue_Idle,
    Post_Dialogue_Idle,
    Post_Dialogue_Idle_2,
    Idle_4,
};
enum class WalkingTypes { Walk, RunJumping, WalkWithCart };
enum class HideTypes { Hide0, Hide1, Hide2 };
// The numbers 1 to 3 also appear in the state names that `Hero::CanMakeFlip` looks for, such as
// "FlyUp(FlyState==1)", so the two must change together.
enum class FlyingTypes { StartJump, FlyUp, TopPeak, FlyDown };
// Counts from 1, so `Bump` is 1 and `Clouds` is 8, and 0 names no flip.
enum class FlyFlipTypes { Bump = 1, Swallow, Grimase, Flip, Rastopyrka, Superman, Dudka, Clouds };
enum class LaughingTypes { Laugh0 };
enum class SadTypes { Sad0 };
enum class SittingTypes { Sit };
// These numbers do not pass through `SetFinal`, which takes only on or off.
enum class FinalTypes { TaviFinal = 100, BrommelFinal = 200, PapaFinal = 300, PapaFinal1 = 301, MamaFinal = 400 };
enum class ScareTypes { Panic, VeryScared };

/// Reads and writes the animator on or below its object. Nothing is cached.
class CharacterAnimationParameters final : public Component {
public:
    // Each pair below reads and writes one parameter. The text must equal the parameter's name in
    // the animator, and must be the same in both methods of the pair.
    bool Walking() const { return _animator->GetBool("Walking"); }
    void SetWalking(bool on) { _animator->SetBool("Walking", on); }
    bool Final() const { return _animator->GetBool("Final"); }
    void SetFinal(bool on) { _animator->SetBool("Final", on); }
    bool Flying() const { return _animator->GetBool("Flying"); }
    void SetFlying(bool on) { _animator->SetBool("Flying", on); }
    bool MakeFlip() const { return _animator->GetBool("MakeFlip"); }
    void SetMakeFlip(bool on) { _animator->SetBool("MakeFlip", on); }
    bool Laughing() const { return _animator->GetBool("Laughing"); }
    void SetLaughing(bool on) { _animator->SetBool("Laughing", on); }
    bool Sad() const { return _animator->GetBool("Sad"); }
    void SetSad(bool on) { _animator->SetBool("Sad", on); }
    bool Joing() const { return _animator->GetBool("Joing"); }
    void SetJoing(bool on) { _animator->SetBool("Joing", on); }
    bool Sitting() const { return _animator->GetBool("Sitting"); }
    void SetSitting(bool on) { _animator->SetBool("Sitting", on); }
    bool Scared() const { return _animator->GetBool("Scared"); }
    void SetScared(bool on) { _animator->SetBool("Scared", on); }
    bool Talking() const { return _animator->GetBool("Talking"); }
    void SetTalking(bool on) { _animator->SetBool("Talking", on); }

    IdleTypes IdleType() const { return Kind<IdleTypes>("IdleType"); }
    void SetIdleType(IdleTypes kind) { SetKind("IdleType", kind); }
    // The parameter is spelled "HideType", with a capital T that the method names lack.
    HideTypes Hidetype() const { return Kind<HideTypes>("HideType"); }
    void SetHidetype(HideTypes kind) { SetKind("HideType", kind); }
    // The parameter is "WalkType", shorter than the method's name.
    WalkingTypes WalkingType() const { return Kind<WalkingTypes>("WalkType"); }
    void SetWalkingType(WalkingTypes kind) { SetKind("WalkType", kind); }
    FlyingTypes FlyState() const { return Kind<FlyingTypes>("FlyState"); }
    void SetFlyState(FlyingTypes kind) { SetKind("FlyState", kind); }
    // While the parameter holds 0, this returns a value that matches no enumerator, so a switch
    // over it needs a default.
    FlyFlipTypes FlyFlipType() const { return Kind<FlyFlipTypes>("FlyFlipType"); }
    void SetFlyFlipType(FlyFlipTypes kind) { SetKind("FlyFlipType", kind); }
    LaughingTypes LaughType() const { return Kind<LaughingTypes>("LaughType"); }
    void SetLaughType(LaughingTypes kind) { SetKind("LaughType", kind); }
    SadTypes SadType() const { return Kind<SadTypes>("SadType"); }
    void SetSadType(SadTypes kind) { SetKind("SadType", kind); }
    SittingTypes SitType() const { return Kind<SittingTypes>("SitType"); }
    void SetSitType(SittingTypes kind) { SetKind("SitType", kind); }

    float WalkSpeed() const { return _animator->GetFloat("WalkSpeed"); }
    void SetWalkSpeed(float speed) { _animator->SetFloat("WalkSpeed", speed); }

    /// There is only one happy walk to choose from.
    static WalkingTypes GetRandomHappyWalk() { return WalkingTypes::Walk; }

private:
    // The other methods use `_animator` without a check, so they may be called only after this has
    // found one. `Hero` puts this component on its body, so the search starts there and not at the
    // hero.
    void OnCreate() override { _animator = Owner().GetInChildren<Animator>(true); }

    // The cast is unchecked: a number outside the enum comes back as it is, without an error.
    template <class E>
    E Kind(std::string_view parameter) const {
        return static_cast<E>(_animator->GetInt(parameter));
    }
    // Sends the enumerator's number, so `FlyingTypes::FlyDown` arrives as 3.
    template <class E>
    void SetKind(std::string_view parameter, E kind) {
        _animator->SetInt(parameter, static_cast<int>(kind));
    }

    Ref<Animator> _animator;
};

}  // namespace Torvane
