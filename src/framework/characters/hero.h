#pragma once

#include "framework/characters/animation_parameters.h"
#include "framework/characters/hero_type.h"
#include "framework/characters/voice.h"
#include "framework/characters/walking.h"

namespace Torvane {

namespace InputManagement::Local {
class SelectableBehaviour;
}

/// A character. It gives itself a voice and a walk that switch its animations, so that a script only asks it to go
/// somewhere or to say a line. Its first child is the body, with the animator on or below it.
class Hero : public Component {
public:
    static void Describe(Schema& schema);

    Torvane::HeroType HeroType = Torvane::HeroType::BluvoTavi;

    // Set when the hero is created.
    Ref<Animator> AnimationMachine;
    Ref<CharacterAnimationParameters> CharacterAnimations;
    Ref<AudioSource> AudioOutput;
    Ref<Torvane::SoundBehavior> SoundBehavior;
    Ref<WalkingBehavior> Walking;

    std::string ToString() const { return EnumName(HeroType); }

    /// The character's tap responder, added if it has none.
    virtual Ref<InputManagement::Local::SelectableBehaviour> AddSelectableBehaviour();
    /// Hangs `subject` on a part of the body, such as a hand, in that local pose.
    void PutOnSubject(Ref<SceneObject> subject, std::string_view childObjName, const Quat& rotation, Vec3 position);
    /// Whether the character is in the air and not flipping already.
    bool CanMakeFlip() const;

protected:
    void OnCreate() override;
};

}  // namespace Torvane
