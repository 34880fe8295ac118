/*
 * Plays generated clips through a running engine and measures the mixed output by its peak and its
 * pitch. The clips are written before the engine starts, then a loopback device takes the place of
 * the real one, and each tick is followed by mixing one frame's worth of sound, so game time and
 * sound time advance together. A clip is 400 Hz up to its last half second and 1000 Hz from there,
 * so the pitch heard tells where in the clip playback is. Most cases run on a one-second clip, a
 * fourteen-second one, or both, to cover decoded and streamed playback.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/stage.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// A frame is 0.02 seconds, so the times passed to Listen are best given as multiples of that;
// others are rounded.
constexpr int FramesPerSecond = 50;
// Positions in samples count at this rate, not at the device's.
constexpr int ClipRate = 16000;

struct Heard {
    std::vector<float> samples;

    // The projection compares magnitudes but returns the signed sample, hence the outer abs. There
    // must be at least one sample.
    float Peak() const {
        return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
    }

    // Counts climbs through 0.01, one for each wave, and divides by the time listened. In 0.2
    // seconds a 400 Hz tone climbs 80 times, and one climb more or less shifts the result by 5 Hz.
    float Hertz() const {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0.01f && samples[i] >= 0.01f;
        return static_cast<float>(rises * LoopbackDevice::SampleRate) / static_cast<float>(samples.size());
    }
};

constexpr float Silence = 0.001f;

/// A run of the engine whose mixed output can be listened to.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        WriteFile(folder / "content/scenes/Empty/scene.yaml", "[]");
        WriteFile(folder / "content/resources/Sounds/damaged.ogg", "OggS and no more");
        WriteTones("short.ogg", 1);
        WriteTones("streamed.ogg", 14);
        // A quarter turn of phase makes the wave begin at its crest instead of at zero.
        WriteTones("swinging.ogg", 14, std::numbers::pi / 2);
        // Built here and not as a plain member, because the scene and the sounds have to be on
        // disk first.
        engine.emplace(EngineOptions{.assetFolder = folder.Path(), .dataFolder = folder.Path()});
        engine->Start("Empty");
        auto loopback = OpenLoopbackDevice();
        // The listener takes ownership on the next line; this pointer only observes, and must be
        // cleared when another device is put in.
        device = loopback.get();
        AudioListener::UseDevice(std::move(loopback));
        source = CreateObject("speaker")->Add<AudioSource>();
    }

    /// 400 Hz, and 1000 Hz for the last half second.
    void WriteTones(const std::string& name, int seconds, double phase = 0) const {
        std::vector<double> samples;
        for (int i = 0; i < seconds * ClipRate; ++i) {
            // At the switch both tones have completed whole cycles, 200 and 500 in the one-second
            // clip, so the wave joins without a click.
            const double hertz = i < seconds * ClipRate - ClipRate / 2 ? 400 : 1000;
            samples.push_back(0.5 * std::sin(2 * std::numbers::pi * hertz * i / ClipRate + phase));
        }
        // The handle is a temporary, so the file is closed by the end of this statement, before
        // anything loads it.
        SndfileHandle(folder / "content/resources/Sounds" / name, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1,
                      ClipRate)
            .write(samples.data(), std::ssize(samples));
    }

    void Play(const std::string& name) {
        source->SetClip(AudioClip::Load("Sounds/" + name));
        source->Play();
    }

    // Ticks before mixing, so that a change made by the test reaches the engine before the frame's
    // sound is taken.
    Heard Listen(float seconds) {
        Heard heard;
        for (long frame = 0; frame < std::lround(seconds * FramesPerSecond); ++frame) {
            engine->Tick(1.0f / FramesPerSecond);
            // With no loopback device time still passes, but the result is empty and must not be
            // measured.
            if (!device) continue;
            const auto stereo = device->Mix(LoopbackDevice::SampleRate / FramesPerSecond);
            // The channels are interleaved; one of them is enough.
            for (std::size_t i = 0; i < stereo.size(); i += 2) heard.samples.push_back(stereo[i]);
        }
        return heard;
    }

    /// Lets a change settle, then listens for a fifth of a second.
    Heard Sample() {
        // Three frames to settle, so a call moves playback on by 0.26 seconds in all. Positions in
        // the tests count on this.
        Listen(0.06f);
        return Listen(0.2f);
    }

    // Declared first so that it is destroyed last, after the engine that reads from it.
    support::TempFolder folder;
    std::optional<Engine> engine;
    LoopbackDevice* device = nullptr;
    Ref<AudioSource> source;
};

auto IsAbout(float hertz) {
    // Three climbs' worth of error over the 0.2 seconds of a sample.
    return testing::FloatNear(hertz, 15);
}

TEST_F(AudioTest, ASoundEndsOnTheRealTimeClockWithNoDeviceAndIsTraced) {
    // The next line replaces the loopback device, so the pointer to it must not be used again.
    device = nullptr;
    AudioListener::UseDevice(MakeSilentDevice());
    Time::SetScale(0);
    std::vector<std::string> traced;
    Trace::Emitted += Unowned([&](const Trace::Entry& entry) { traced.push_back(entry.kind + " " + entry.name); });

    // At double pitch the one-second clip lasts half a second: 0.48 seconds reach position 0.96,
    // and 0.04 more pass the end, even at time scale zero.
    source->pitch = 2;
    Play("short");
    Listen(0.48f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.96f, 1e-4f);
    Listen(0.04f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PositionInSamples(), 0);
    EXPECT_THAT(traced, testing::ElementsAre("sound short"));

    // The trace tells a sound that was cut off, by a stop, a new start or its object's end, from one that ended.
    traced.clear();
    source->Play();
    Listen(0.1f);
    source->Stop();
    // Stopping a source that is already stopped adds nothing to the trace.
    source->Stop();
    source->Play();
    // Playing again cuts off the sound in progress, so this one call is traced as a stop and a
    // start.
    source->Play();
    source->Owner().Destroy();
    Listen(0.02f);
    EXPECT_THAT(traced, testing::ElementsAre("sound short", "stop short", "sound short", "stop short", "sound short",
                                             "stop short"));
    // The listener refers to a local list, so it has to go before the test returns.
    Trace::Emitted.Clear();
}

TEST_F(AudioTest, VolumesMultiplyAndPitchIsHeard) {
    source->loop = true;
    Play("streamed");
    // Later peaks are compared with this one, which cancels out any gain the mix applies
    // throughout.
    const float full = Sample().Peak();
    ASSERT_GT(full, 0.2f);

    source->volume = 0.5f;
    source->pitch = 1.5f;
    source->mixerGroup = std::make_shared<AudioMixerGroup>("voices", 0.8f);
    AudioListener::SetVolume(0.5f);
    const Heard changed = Sample();
    // 0.5 for the source, 0.8 for its group and 0.5 for the listener multiply to 0.2, and 400 Hz
    // at pitch 1.5 becomes 600.
    EXPECT_NEAR(changed.Peak() / full, 0.2f, 0.02f);
    EXPECT_THAT(changed.Hertz(), IsAbout(600));

    source->mute = true;
    EXPECT_LT(Sample().Peak(), Silence);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, DecodedAndStreamedClipsSeekLoopAndEnd) {
    for (const char* name : {"short", "streamed"}) {
        SCOPED_TRACE(name);
        source->loop = true;
        Play(name);
        // The sample that follows ends 0.14 seconds before the clip does, entirely inside the high
        // tone.
        source->SetPosition(source->Clip()->Length() - 0.4f);
        EXPECT_THAT(Sample().Hertz(), IsAbout(1000));
        // The clip wraps 0.14 seconds into this stretch. Its length must be a whole number of
        // 120-sample windows, or the loop below would step past the end.
        const Heard seam = Listen(0.2f);
        for (auto it = seam.samples.begin(); it != seam.samples.end(); it += 120) {
            ASSERT_GT((Heard{{it, it + 120}}.Peak()), 0.1f) << "a gap in the loop";
        }
        EXPECT_THAT(Sample().Hertz(), IsAbout(400));

        source->loop = false;
        // Stops 0.3 seconds short of the end. The next sample uses 0.26 of them, so the source is
        // still playing, and three frames later it is not.
        Listen(source->Clip()->Length() - source->Position() - 0.3f);
        EXPECT_THAT(Sample().Hertz(), IsAbout(1000));
        EXPECT_TRUE(source->IsPlaying());
        Listen(0.06f);
        EXPECT_LT(Sample().Peak(), Silence);
        EXPECT_FALSE(source->IsPlaying());
    }
}

/// The peak of what is heard between two times after the sound begins.
auto PeakAfterOnset(Heard heard) {
    // Time is counted from the first audible sample, so a delay before the sound starts does not
    // matter. If it never starts, no samples are left after the onset and the check below fails.
    const auto onset = std::ranges::find_if(heard.samples, [](float s) { return std::abs(s) > 1e-6f; });
    const auto start = std::distance(heard.samples.begin(), onset);
    EXPECT_GT(std::ssize(heard.samples) - start, 0.03f * LoopbackDevice::SampleRate) << "it never started";
    // Captures by copy, so the returned function keeps the samples after this call has ended.
    return [=](float from, float to) {
        const auto at = [&](float seconds) {
            const long frame = start + std::lround(seconds * LoopbackDevice::SampleRate);
            return heard.samples.begin() + std::min<long>(frame, std::ssize(heard.samples));
        };
        return Heard{{at(from), at(to)}}.Peak();
    };
}

TEST_F(AudioTest, AStreamRisesFromSilenceWhereItsClipBeginsAtFullSwing) {
    Play("swinging");
    const auto peak = PeakAfterOnset(Listen(0.1f));
    // Unfaded, the first half millisecond would already be near the crest. The second check makes
    // sure the fade is over within a hundredth of a second.
    EXPECT_LT(peak(0, 0.0005f), 0.05f);
    EXPECT_GT(peak(0.01f, 0.02f), 0.2f);
}

/// Changing a playing source's loop or position, or the device, starts its clip again where it was. The device fades
/// in a decoded clip that starts past its first frame; a stream rises by itself.
TEST_F(AudioTest, AClipHeardFromItsMiddleRisesFromSilence) {
    // At the crest of a 400 Hz swing.
    constexpr float Crest = 120.25f / 400;
    for (const char* name : {"short", "streamed"}) {
        for (const bool loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (loop ? ", looped" : ""));
            source->loop = loop;
            source->SetClip(AudioClip::Load(std::string("Sounds/") + name));
            source->SetPosition(Crest);
            source->Play();
            const auto peak = PeakAfterOnset(Listen(0.1f));
            EXPECT_LT(peak(0, 0.0005f), 0.05f);
            EXPECT_GT(peak(0.03f, 0.04f), 0.2f);
            source->Stop();
            // Lets the stopped sound die away; a leftover tail would be taken for the onset of the
            // next case.
            Listen(0.3f);
        }
    }
}

TEST_F(AudioTest, APositionInSamplesIsKeptWithinTheClipAndHeardFromThere) {
    source->SetPositionInSamples(ClipRate);
    EXPECT_EQ(source->PositionInSamples(), 0) << "no clip, no position";

    source->SetClip(AudioClip::Load("Sounds/streamed"));
    const int end = 14 * ClipRate;
    // The valid range runs from 0 to the clip's length, both included; what lies outside is moved
    // to the nearer end.
    for (const auto& [samples, kept] : {std::pair(1, 1), std::pair(13 * ClipRate + 7, 13 * ClipRate + 7),
                                        std::pair(end, end), std::pair(end + ClipRate, end), std::pair(-5, 0)}) {
        source->SetPositionInSamples(samples);
        EXPECT_EQ(source->PositionInSamples(), kept) << samples;
    }

    source->Play();
    source->SetPositionInSamples(end - ClipRate / 2);
    EXPECT_THAT(Sample().Hertz(), IsAbout(1000));
    source->SetPositionInSamples(ClipRate);
    EXPECT_THAT(Sample().Hertz(), IsAbout(400));
    source->Pause();
    // 6400 samples are 0.4 seconds. Sampling while paused must use up none of them, so that the
    // high tone is still there after resuming.
    source->SetPositionInSamples(end - ClipRate * 2 / 5);
    EXPECT_LT(Sample().Peak(), Silence);
    source->Play();
    EXPECT_THAT(Sample().Hertz(), IsAbout(1000));
}

TEST_F(AudioTest, MusicGoesOnAfterAFrameLongEnoughToDrainIt) {
    Play("streamed");
    Listen(0.2f);
    // Draws three seconds of sound with no tick in between, as a stalled frame would, so the
    // engine gets no turn to feed the stream.
    device->Mix(3 * LoopbackDevice::SampleRate);
    EXPECT_THAT(Sample().Hertz(), IsAbout(400));
}

TEST_F(AudioTest, PausesKeepThePosition) {
    Play("short");
    Listen(0.2f);
    AudioListener::SetPaused(true);
    Listen(2);
    EXPECT_LT(Sample().Peak(), Silence);
    // More than two seconds have passed under the listener's pause without moving the position.
    EXPECT_NEAR(source->Position(), 0.2f, 1e-4f);

    source->ignoreListenerPause = true;
    EXPECT_THAT(Sample().Hertz(), IsAbout(400));
    source->Pause();
    EXPECT_LT(Sample().Peak(), Silence);
    // One sample of 0.26 seconds was played since 0.2. Resuming from 0.46 and settling for 0.06
    // leads past 0.5, where the high tone begins.
    EXPECT_NEAR(source->Position(), 0.46f, 1e-4f);
    source->Play();
    EXPECT_THAT(Sample().Hertz(), IsAbout(1000));
}

TEST_F(AudioTest, ASoundDiesWithItsObject) {
    Play("streamed");
    Listen(0.1f);
    source->Owner().Destroy();
    EXPECT_LT(Sample().Peak(), Silence);
}

TEST_F(AudioTest, ADamagedClipIsLoggedOnceAndEndsAtOnce) {
    Log::SetTerminal(Log::Terminal::Silent);
    std::vector<std::string> logged;
    Log::Written += Unowned([&](const LogRecord& record) { logged.push_back(record.message); });
    // Looping is the hard case: a clip that yields nothing could otherwise be restarted, and
    // logged, on every frame.
    source->loop = true;
    Play("damaged");
    Listen(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("damaged.ogg")));
    Log::Written.Clear();
}

}  // namespace
}  // namespace engine
