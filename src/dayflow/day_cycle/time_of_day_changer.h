#pragma once

#include <map>

#include "engine/script.h"
#include "framework/state/game_enums.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

/// Paints a scene for a time of day: the shadow over it, the sky, the stars and the state of its own animator.
class TimeOfDayChanger final : public Component {
public:
    static void Describe(Schema& schema);

    /// What is shown, which is not always what is stored.
    TimeOfDay CurTime = TimeOfDay::Morning;
    Ref<Sprite> NightShadow;
    Color ColorMorning, ColorDay, ColorEvening, ColorNight;
    Ref<ParticleEmitter> Stars;
    Ref<Camera> Cam;
    Color CamColorMorning, CamColorDay, CamColorEvening, CamColorNight;
    int ParticlesEmissionCountMorning = 4;
    int ParticlesEmissionCountDay = 0;
    int ParticlesEmissionCountEvening = 5;
    int ParticlesEmissionCountNight = 10;

    void MakeTimeOfDay(TimeOfDay toTime);
    Routine MakeTimeOfDaySmooth(TimeOfDay toTime, float seconds);

private:
    struct Look {
        Color shadow;
        Color sky;
        int stars;
        const char* state;
    };

    void OnCreate() override;
    /// A damaged store may name no time at all; that looks like day.
    const Look& LookOf(TimeOfDay time) const;
    void ShowStars(int perSecond);

    std::map<TimeOfDay, Look> _timeOfDayAndValues;
    Ref<Animator> _anim;
};
