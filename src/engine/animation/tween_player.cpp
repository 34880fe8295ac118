/*
 * Turns settings authored in a scene into one running tween of the owner's local position, scale
 * or rotation. Only the handle is kept, and every later call goes through it.
 */
#include "engine/animation/tween_player.h"

namespace engine {

void TweenPlayer::Describe(Schema& schema) {
    schema.Field("kind", &TweenPlayer::kind);
    schema.Field("to", &TweenPlayer::to);
    schema.Field("seconds", &TweenPlayer::seconds);
    schema.Field("delay", &TweenPlayer::delay);
    schema.Field("ease", &TweenPlayer::ease);
    schema.Field("loops", &TweenPlayer::loops);
    schema.Field("loopType", &TweenPlayer::loopType);
    schema.Field("autoPlay", &TweenPlayer::autoPlay);
    schema.Method("Play", &TweenPlayer::Play);
    schema.Method("Pause", &TweenPlayer::Pause);
}

void TweenPlayer::OnCreate() {
    switch (kind) {
        case Kind::Move: _tween = Tween::LocalMoveTo(Owner(), to, seconds); break;
        case Kind::Scale: _tween = Tween::ScaleTo(Owner(), to, seconds); break;
        case Kind::Rotate: _tween = Tween::LocalRotateTo(Owner(), to, seconds); break;
    }
    _tween.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType);
    // A tween runs from the moment it is made, so one that should wait for Play is paused at once.
    if (!autoPlay) Pause();
}

}  // namespace engine
