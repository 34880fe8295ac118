/*
 * Turns the state of the playing sources into voices on a device. Advance, in the Outside phase,
 * moves positions by real time and ends finished sources. UpdateVoices, in the End phase, makes
 * voices, sends them their controls and lets released ones run out as tails. Positions never
 * depend on the device, so it can be swapped in mid-sound.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace engine {
namespace {

constexpr double TailSeconds = 0.25;
constexpr VoiceControls TurnedDown{.gain = 0};

RunState<Mixer> current;

}  // namespace

Mixer& Mixer::Current() {
    return *current;
}

Mixer::Mixer() {
    OnPhase(Phase::Outside) += {this, &Mixer::Advance};
    OnPhase(Phase::End) += {this, &Mixer::UpdateVoices};
}

void Mixer::UseDevice(std::unique_ptr<AudioDevice> device) {
    // Old voices go before the old device. Each channel keeps only its source, so the next
    // UpdateVoices asks the new device for a voice at the current position.
    _tails.clear();
    for (Channel& channel : _channels) channel = {channel.source};
    _device = std::move(device);
}

void Mixer::Add(AudioSource& source) {
    _channels.push_back({source});
}

void Mixer::Remove(AudioSource& source) {
    const auto channel = std::ranges::find(_channels, source.Id(), [](const Channel& c) { return c.source.Id(); });
    if (channel == _channels.end()) return;
    Release(*channel, TurnedDown);
    _channels.erase(channel);
}

void Mixer::Advance() {
    for (Channel& channel : _channels) {
        AudioSource* source = channel.source.Get();
        if (!source) continue;
        const VoiceControls controls = ControlsOf(*source);
        if (controls.paused) continue;

        const double length = source->_clip->Format().Seconds();
        source->_position += Time::RealDelta() * controls.pitch;
        if (source->_position < length) continue;
        if (source->loop && length > 0) {
            // With a length of 2, a position of 2.05 becomes 0.05, so no time is lost at the seam.
            source->_position = std::fmod(source->_position, length);
        } else {
            source->_position = 0;
            source->_state = AudioSource::State::Stopped;
            // A looping voice would run on into the beginning again, so it is turned down; a
            // one-shot rings out at its own gain.
            Release(channel, channel.loops ? TurnedDown : controls);
            // Cleared and not erased, as the loop is still walking the vector; UpdateVoices erases
            // it.
            channel.source = nullptr;
        }
    }
}

void Mixer::UpdateVoices() {
    std::erase_if(_channels, [](const Channel& channel) { return !channel.source; });
    for (Channel& channel : _channels) Guarded([&] { UpdateVoice(channel); });

    std::erase_if(_tails, [](const Tail& tail) { return Time::RealNow() >= tail.endTime || tail.voice->HasEnded(); });
    for (const Tail& tail : _tails) tail.voice->Update(tail.controls);
}

void Mixer::UpdateVoice(Channel& channel) {
    const AudioSource& source = *channel.source;
    if (!channel.hasAskedForVoice || channel.loops != source.loop) {
        Release(channel, TurnedDown);
        // Set before asking, so that a device with no voice to give is not asked again every
        // frame.
        channel.hasAskedForVoice = true;
        channel.loops = source.loop;
        if (const std::int64_t frames = source._clip->Format().frames; frames > 0) {
            // The position may equal the length: one second at 48000 gives 48000, cut to 47999,
            // the last frame.
            const std::int64_t start = std::min<std::int64_t>(source.PositionInSamples(), frames - 1);
            channel.voice = _device->MakeVoice(*source._clip, start, source.loop);
        }
    }
    if (channel.voice) channel.voice->Update(ControlsOf(source));
}

VoiceControls Mixer::ControlsOf(const AudioSource& source) const {
    const auto level = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    const float group = source.mixerGroup ? level(source.mixerGroup->volume) : 1;
    const bool moves = source.pitch > 0;
    // Each volume is limited before multiplying: 2, 0.5 and 0.8 give 0.4. Mute leaves `paused`
    // alone, so a muted source still moves on.
    return {.gain = source.mute ? 0 : level(source.volume) * group * level(volume),
            .pitch = moves ? source.pitch : 1,
            .paused = !source.IsPlaying() || !moves || (paused && !source.ignoreListenerPause)};
}

void Mixer::Release(Channel& channel, const VoiceControls& controls) {
    if (channel.voice) _tails.push_back({std::move(channel.voice), controls, Time::RealNow() + TailSeconds});
}

}  // namespace engine
