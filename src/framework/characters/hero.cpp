/*
 * Assembles a character when it is created and connects its parts. The voice and the walk only
 * raise events; the handlers added here pass them on to the animation parameters, which set the
 * animator. The flip check reads those parameters and the animator's current state back.
 */
#include "framework/characters/hero.h"

#include "extenders/animators.h"
#include "extenders/objects.h"
#include "framework/input/local_input.h"

namespace Torvane {

using namespace Extenders;
using InputManagement::Local::SelectableBehaviour;

void Hero::Describe(Schema& schema) {
    schema.Field("HeroType", &Hero::HeroType);
}

void Hero::OnCreate() {
    AnimationMachine = Owner().GetInChildren<Animator>(true);
    // A hero without a body keeps only `AnimationMachine`. The other parts stay unset, so
    // `CanMakeFlip`, which uses `CharacterAnimations` unchecked, must not be called on it.
    if (Owner().ChildCount() == 0) return Log::Error("The character {} has no body.", Owner().name);
    CharacterAnimations = Owner().Child(0)->GetOrAdd<CharacterAnimationParameters>();
    AudioOutput = Owner().GetOrAdd<AudioSource>();

    SoundBehavior = Owner().GetOrAdd<Torvane::SoundBehavior>();
    SoundBehavior->PlayTalkingAnimation += {this, [this](bool on) { CharacterAnimations->SetTalking(on); }};

    Walking = Owner().GetOrAdd<WalkingBehavior>();
    Walking->PlayWalkingAnimation += {this, [this](bool on) { CharacterAnimations->SetWalking(on); }};
    Walking->SetWalkSpeedParameter += {this, [this](float speed) { CharacterAnimations->SetWalkSpeed(speed); }};

    // Characters that stand together should not breathe in step.
    AnimatorExtender::PlayAnimationFromRandomTime(AnimationMachine, "Idle0(IdleType==0)", 0);
}

Ref<SelectableBehaviour> Hero::AddSelectableBehaviour() {
    return Owner().GetOrAdd<SelectableBehaviour>();
}

void Hero::PutOnSubject(Ref<SceneObject> subject, std::string_view childObjName, const Quat& rotation, Vec3 position) {
    const auto holder = SceneObjectExtender::FindChild(Owner(), childObjName);
    // When no child has that name, the subject stays where it was and nothing is reported.
    if (!holder) return;
    // The parent comes first, because the local pose set next is relative to it.
    subject->SetParent(holder);
    subject->SetLocalRotation(rotation);
    subject->SetLocalPosition(position);
}

bool Hero::CanMakeFlip() const {
    // These must match the animator's state names letter for letter; the doubled backslash is a
    // single one in the name. The start of the jump is not listed, so no flip is allowed then even
    // though `Flying` may be on.
    constexpr std::array FlightStates = {"FlyUp(FlyState==1)", "top\\peak(FlyState==2)", "FlyDown(FlyState==3)",
                                         "FlyScared"};
    const auto isPlaying = [this](const char* state) {
        return AnimatorExtender::IsPlayingAnimation(AnimationMachine, state);
    };
    return CharacterAnimations->Flying() && !CharacterAnimations->MakeFlip() &&
           std::ranges::any_of(FlightStates, isPlaying);
}

}  // namespace Torvane
