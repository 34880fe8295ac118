/*
 * Passes game-wide sound settings on to the current `Mixer`, which reads volume and pause afresh
 * each frame, so no copy is kept here.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {

float AudioListener::Volume() {
    return Mixer::Current().volume;
}

void AudioListener::SetVolume(float volume) {
    Mixer::Current().volume = volume;
}

bool AudioListener::IsPaused() {
    return Mixer::Current().paused;
}

void AudioListener::SetPaused(bool paused) {
    Mixer::Current().paused = paused;
}

void AudioListener::UseSpeakers() {
    // On null the mixer is left alone and keeps the device it has.
    if (auto speakers = OpenSpeakers()) {
        UseDevice(std::move(speakers));
    } else {
        Log::Warning("There is no sound device; the game will be silent");
    }
}

void AudioListener::UseDevice(std::unique_ptr<AudioDevice> device) {
    Mixer::Current().UseDevice(std::move(device));
}

void AudioListener::Suspend(bool suspended) {
    // Tells only the device in use now; one given later does not learn of it.
    Mixer::Current().Output().Suspend(suspended);
}

}  // namespace engine
