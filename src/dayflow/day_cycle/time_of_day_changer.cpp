/*
 * Keeps one look for each time of day and applies it either at once or as a fade. Both ways set
 * the stars, the animator, the shadow and the sky, and record the new time in CurTime. The fade
 * takes its starting colours from CurTime, so that field has to match what was last shown.
 */
#include "dayflow/day_cycle/time_of_day_changer.h"

#include "engine/animation/animator.h"
#include "extenders/bodies.h"

void TimeOfDayChanger::Describe(Schema& schema) {
    schema.Field("CurTime", &TimeOfDayChanger::CurTime);
    schema.Field("NightShadow", &TimeOfDayChanger::NightShadow);
    schema.Field("ColorMorning", &TimeOfDayChanger::ColorMorning);
    schema.Field("ColorDay", &TimeOfDayChanger::ColorDay);
    schema.Field("ColorEvening", &TimeOfDayChanger::ColorEvening);
    schema.Field("ColorNight", &TimeOfDayChanger::ColorNight);
    schema.Field("Stars", &TimeOfDayChanger::Stars);
    schema.Field("Cam", &TimeOfDayChanger::Cam);
    schema.Field("CamColorMorning", &TimeOfDayChanger::CamColorMorning);
    schema.Field("CamColorDay", &TimeOfDayChanger::CamColorDay);
    schema.Field("CamColorEvening", &TimeOfDayChanger::CamColorEvening);
    schema.Field("CamColorNight", &TimeOfDayChanger::CamColorNight);
    schema.Field("ParticlesEmissionCountMorning", &TimeOfDayChanger::ParticlesEmissionCountMorning);
    schema.Field("ParticlesEmissionCountDay", &TimeOfDayChanger::ParticlesEmissionCountDay);
    schema.Field("ParticlesEmissionCountEvening", &TimeOfDayChanger::ParticlesEmissionCountEvening);
    schema.Field("ParticlesEmissionCountNight", &TimeOfDayChanger::ParticlesEmissionCountNight);
}

// The table copies the described fields, so later changes to them have no effect. It must be
// filled before the first MakeTimeOfDay, as a lookup in an empty table throws.
void TimeOfDayChanger::OnCreate() {
    _anim = Get<Animator>();
    _timeOfDayAndValues = {
        {TimeOfDay::Morning, {ColorMorning, CamColorMorning, ParticlesEmissionCountMorning, "NightToMorning"}},
        {TimeOfDay::Day, {ColorDay, CamColorDay, ParticlesEmissionCountDay, "MorningToDay"}},
        {TimeOfDay::Evening, {ColorEvening, CamColorEvening, ParticlesEmissionCountEvening, "DayToEvening"}},
        {TimeOfDay::Night, {ColorNight, CamColorNight, ParticlesEmissionCountNight, "EveningToNight"}},
    };
    MakeTimeOfDay(CurTime);
}

void TimeOfDayChanger::MakeTimeOfDay(TimeOfDay toTime) {
    const Look& look = LookOf(toTime);
    ShowStars(look.stars);
    _anim->Play(look.state, 0, 1);
    CurTime = toTime;
    NightShadow->color = look.shadow;
    Cam->background = look.sky;
}

Routine TimeOfDayChanger::MakeTimeOfDaySmooth(TimeOfDay toTime, float seconds) {
    // Taken before CurTime is overwritten below; afterwards both looks would be the same and
    // nothing would fade.
    const Look from = LookOf(CurTime);
    const Look to = LookOf(toTime);
    ShowStars(to.stars);
    _anim->SetInt("Time", static_cast<int>(toTime));
    _anim->SetTrigger("ChangeTime");
    // Set at the start of the fade, so other code sees the target time while the colours are still
    // on their way.
    CurTime = toTime;

    const double start = Time::Now();
    for (float fraction = 0; fraction < 1;) {
        // With 1.5 seconds to go through, 0.75 gives 0.5, an even mix. From 1 on the exact target
        // colours are used, so a late frame cannot overshoot. A duration of 0 or less goes
        // straight to 1 without dividing.
        fraction = seconds > 0 ? static_cast<float>(Time::Now() - start) / seconds : 1;
        NightShadow->color = fraction < 1 ? Lerp(from.shadow, to.shadow, fraction) : to.shadow;
        Cam->background = fraction < 1 ? Lerp(from.sky, to.sky, fraction) : to.sky;
        co_await EndOfFrame();
    }
}

const TimeOfDayChanger::Look& TimeOfDayChanger::LookOf(TimeOfDay time) const {
    return _timeOfDayAndValues.at(_timeOfDayAndValues.contains(time) ? time : TimeOfDay::Day);
}

// A rate of 0, the default for day, switches the whole object off.
void TimeOfDayChanger::ShowStars(int perSecond) {
    Stars->Owner().SetActive(perSecond != 0);
    Torvane::Extenders::SetEmissionRate(Stars, perSecond);
}
