/*
 * Drives AudioController through playing, sequences, loops, fades, pauses, mutes and stored
 * settings while a game runs forward. The handle returned for a sound is awaited, stopped or
 * queried, and callbacks note their names in a shared list, so their order can be checked. Where
 * the volume matters, the source itself is looked up or the mixed output is measured. Tests that
 * need stored values, a restart or another platform build their own game instead of using the
 * fixture.
 */
#include "services/audio/audio_controller.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/local_java_bridge.h"
#include "services/audio/audio_toggle.h"
#include "services/audio/vibration.h"
#include "services/scenes/scene_loader_base.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using enum StreamGroup;
using namespace KUZ;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the first playing source whose clip has exactly this name, or an empty reference. Callers
// that read the volume straight away rely on the sound still playing.
Ref<AudioSource> SourcePlaying(std::string_view name) {
    for (const auto& source : FindComponents<AudioSource>()) {
        if (source->IsPlaying() && source->Clip()->Name() == name) return source;
    }
    return {};
}

// Wraps a handle in a routine that the game can play until the sound ends. The handle is taken by
// value, so the routine keeps its own copy while it is suspended.
Routine Await(PlayingSound sound) {
    co_await sound;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override { game.RunFor(1); }

    // Measures in game time, from the call and not from the sound's start. The test fails if the
    // sound is not over within 20 seconds.
    double SecondsUntilEnd(PlayingSound sound) {
        const double start = game.Seconds();
        EXPECT_TRUE(game.Play(Await(sound), 20));
        return game.Seconds() - start;
    }
    Callback<> Note(std::string event) {
        return Unowned([this, event] { events.push_back(event); });
    }

    // Declared before the game and so destroyed after it, which leaves callbacks a list to write
    // to even while the game is torn down.
    std::vector<std::string> events;
    support::Game game;
};

TEST_F(AudioTest, ASoundIsAwaitedToItsEndAndItsHandleNeverReachesTheNext) {
    const auto line = AudioController::PlaySound("PO-1", VOICE).OnComplete(Note("complete")).OnStop(Note("stop"));
    const float length = line.Length();
    EXPECT_NEAR(SecondsUntilEnd(line), length, 0.06);
    // A sound that runs to its end reports the stop first and the completion second.
    EXPECT_THAT(events, ElementsAre("stop", "complete"));

    const auto next = AudioController::PlaySound("po-2", VOICE).OnComplete(Note("never"));
    // A single source shows that the second sound reuses the first one's. The old handle must
    // therefore not stop what now plays there.
    EXPECT_EQ(Find("[VOICE] AudioSources")->GetAll<AudioSource>().size(), 1u);
    line.Stop();
    EXPECT_TRUE(next.IsPlaying());
    // The handle of an ended sound equals the empty one, yet still differs from the handle of the
    // sound that took its place.
    EXPECT_TRUE(line == PlayingSound::Empty && line != next);

    next.Stop();
    // A completion handler added after the end still runs, whereas stopping a sound early, as with
    // the one above, does not call its completion handler.
    line.OnComplete(Note("late"));
    game.RunFor(1);
    EXPECT_THAT(events, ElementsAre("stop", "complete", "late"));
}

TEST_F(AudioTest, AMissingSoundIsAnErrorThatHoldsNobodyUp) {
    // Completion must still be reported at once, or code that waits for a missing line would hang.
    EXPECT_LT(SecondsUntilEnd(AudioController::Play("nothing").OnComplete(Note("complete")).Start()), 0.05);
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Sound [nothing] not found!")));
}

TEST_F(AudioTest, ASequenceKeepsItsOrderPausesAndPasses) {
    // An entry such as ||0.5 is a pause in seconds between the names.
    const auto phrase = AudioController::Play({"po-1", "||0.5", "po-2", "||1"}).Start();
    const float length = phrase.Length();
    // With true, a name still waiting its turn in the sequence counts as well. Without it, only
    // what sounds now does.
    EXPECT_TRUE(AudioController::IsSoundPlaying("po-2", true));
    EXPECT_FALSE(AudioController::IsSoundPlaying("po-2"));
    // The stated length has a tenth of a second to spare, and leaves out the last pause.
    EXPECT_NEAR(SecondsUntilEnd(phrase), length + 0.9, 0.1);

    // The count is of passes in all, not of repeats, so 2 gives each name twice in the trace
    // below.
    SecondsUntilEnd(AudioController::PlaySound({"Pop", "no"}, FX, 0.1f).Loops(2));
    EXPECT_THAT(game.Traced("sound"), ElementsAre("po-1", "po-2", "Pop", "no", "Pop", "no"));

    const auto endless = AudioController::PlaySound({"Pop", "no"}, FX, 0, 1, true);
    game.RunFor(5);
    EXPECT_TRUE(endless.IsPlaying());
    // The name matches whatever its case, and stopping one member ends the whole sequence, which
    // counts as one.
    EXPECT_EQ(AudioController::StopSound("NO"), 1);
    EXPECT_FALSE(endless.IsPlaying());
}

TEST_F(AudioTest, ANameListPausesBeforeEveryNameAndAGroupStopsAndFindsOnlyItsOwn) {
    // The half second comes before each name. With L as the length of po-1, that line sounds from
    // 0.5 to L + 0.5 and po-2 starts at L + 1.0. The checks fall at 0.6, L + 0.8 and L + 1.2,
    // which is in the first line, in the second pause and in the second line.
    const auto phrase = AudioController::PlaySound({"po-1", "po-2"}, VOICE, 0.5f);
    const float first = AudioController::PlaySound("po-1", FX).Length();
    EXPECT_FALSE(AudioController::IsSoundPlaying("po-1", VOICE)) << "the pause comes first";
    EXPECT_TRUE(AudioController::IsSoundPlaying("po-1", FX));
    game.RunFor(0.6);
    EXPECT_TRUE(AudioController::IsSoundPlaying("po-1", VOICE));

    // The same name plays in two groups, and giving the group must leave the other copy alone.
    EXPECT_EQ(AudioController::StopSound("po-1", FX), 1);
    EXPECT_FALSE(AudioController::IsSoundPlaying("po-1", FX));
    EXPECT_TRUE(AudioController::IsSoundPlaying("po-1", VOICE));
    game.RunFor(first + 0.2);
    EXPECT_FALSE(AudioController::IsSoundPlaying("po-2", VOICE)) << "a pause again before the second";
    game.RunFor(0.4);
    EXPECT_TRUE(AudioController::IsSoundPlaying("po-2", VOICE));
    EXPECT_TRUE(phrase.IsPlaying());
}

TEST_F(AudioTest, AStartedSoundLoopsForeverOrStopsButOnlyASequenceTakesACountOfPasses) {
    const auto single = AudioController::PlaySound("po-1");
    const float length = single.Length();
    EXPECT_FALSE(single.IsSequence());
    single.Loop(true);
    // A negative count stands for looping forever, and zero for no further round.
    EXPECT_LT(single.Loops(), 0);
    // Two and a half lengths end in the middle of the third round. Once looping is off, that round
    // may finish, which takes about half a length more.
    game.RunFor(length * 2.5);
    EXPECT_TRUE(single.IsPlaying()) << "round again";
    single.Loop(false);
    EXPECT_EQ(single.Loops(), 0);
    game.RunFor(length + 0.2);
    EXPECT_FALSE(single.IsPlaying());

    // A single sound that has already started refuses a count and reports an error, while a
    // started sequence accepts one, as shown below.
    AudioController::PlaySound("po-1").Loops(2);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Set repetitions not supported for started single play")));

    const double once = SecondsUntilEnd(AudioController::Play({"po-1", "po-2"}).Start());
    const auto twice = AudioController::Play({"po-1", "po-2"}).Start();
    EXPECT_TRUE(twice.IsSequence());
    twice.Loops(2);
    EXPECT_EQ(twice.Loops(), 2);
    EXPECT_NEAR(SecondsUntilEnd(twice), 2 * once, 0.15);
}

TEST_F(AudioTest, OneVolumeGoesToTheMusicLikeGroupsOrToTheOthers) {
    // The flag picks the groups: true sets the music-like ones and false the others. The overload
    // that takes a group changes that group alone.
    AudioController::SetStreamsVolume(0.3f, true);
    AudioController::SetStreamsVolume(0.6f, false);
    EXPECT_EQ(AudioController::GetStreamVolume(MUSIC), 0.3f);
    EXPECT_EQ(AudioController::GetStreamVolume(FX), 0.6f);
    EXPECT_EQ(AudioController::GetStreamVolume(VOICE), 0.6f);
    AudioController::SetStreamsVolume(VOICE, 0.2f);
    EXPECT_EQ(AudioController::GetStreamVolume(VOICE), 0.2f);
    EXPECT_EQ(AudioController::GetStreamVolume(FX), 0.6f);
}

TEST(StoredVolume, IsAlwaysWithinFullScale) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Values are held between 0 and 1, so 1e30 becomes 1 and -3 becomes 0. NaN cannot be ordered
    // against either limit and counts as full volume.
    for (const auto& [stored, used] :
         {std::pair{nan, 1.0f}, {inf, 1.0f}, {-inf, 0.0f}, {1e30f, 1.0f}, {-3.0f, 0.0f}, {0.25f, 0.25f}}) {
        EXPECT_EQ(Audio::StoredVolume(stored), used) << stored;
    }
    // The same limits have to hold for values that come in as text from the store, for single
    // groups and for the main volume.
    support::Game game(
        {.stored = {{"kuzgroupvolumeFX", "1e30"}, {"kuzgroupvolumeMUSIC", "-3.5"}, {"KUZMainVolume", "40.5"}}});
    EXPECT_EQ(AudioController::GetStreamVolume(FX), 1);
    EXPECT_EQ(AudioController::GetStreamVolume(MUSIC), 0);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

// A hand-edited store writes a volume as a whole number as often as not.
TEST(StoredVolume, AWholeNumberIsThatVolume) {
    support::Game game({.stored = {{"kuzgroupvolumeFX", "0"}, {"kuzgroupvolumeMUSIC", "-2"}, {"KUZMainVolume", "0"}}});
    EXPECT_EQ(AudioController::GetStreamVolume(FX), 0);
    EXPECT_EQ(AudioController::GetStreamVolume(MUSIC), 0);
    // No value is stored for this group, so it starts at full volume.
    EXPECT_EQ(AudioController::GetStreamVolume(VOICE), 1);
    EXPECT_EQ(AudioListener::Volume(), 0);
}

TEST_F(AudioTest, MusicIsTakenOverByItselfAndStoppedByOtherMusicUnlessAwaited) {
    const auto first = AudioController::PlayMusic("gorod", 0.5f);
    // Asking for the music that already plays gives back the same handle instead of starting it
    // anew.
    EXPECT_TRUE(AudioController::PlayMusic("gorod", 0.8f) == first);
    AudioController::SetMusicVolume(0.5f);
    // 0.8 times the music volume of 0.5 would be 0.4, so the expected 0.12 includes a further
    // reduction on the way to the source.
    EXPECT_FLOAT_EQ(SourcePlaying("gorod")->volume, 0.12f);

    const auto second = AudioController::PlayMusic("MapMusic", 1, false).OnComplete(Note("complete"));
    EXPECT_FALSE(first.IsPlaying());
    // This request is turned down with an error, because MapMusic was started with false and has a
    // completion handler. The first music had no such protection and gave way.
    AudioController::PlayMusic("gorod");
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("MapMusic cannot be stopped due to SOLO")));
}

TEST_F(AudioTest, AFadeEndsOnlyTheSoundsThatWerePlaying) {
    const auto motor = AudioController::PlaySound("Motor", FX, 1, true);
    // Pop is over before the fade begins and leaves an idle source in the group. A later sound may
    // get that source, and the fade must not follow it there.
    SecondsUntilEnd(AudioController::PlaySound("Pop"));
    AudioController::GetGroup(FX).StopSounds(0.5f);
    const auto later = AudioController::PlaySound("Ptizu");

    game.RunFor(0.25);
    // A sound at full volume has 0.8 at its source, so half way through the half-second fade about
    // 0.4 is left.
    EXPECT_NEAR(SourcePlaying("Motor")->volume, 0.4f, 0.05f);
    game.RunFor(0.5);
    EXPECT_FALSE(motor.IsPlaying());
    ASSERT_TRUE(later.IsPlaying());
    EXPECT_FLOAT_EQ(SourcePlaying("Ptizu")->volume, 0.8f);
}

TEST_F(AudioTest, ACallersSourceLeavesTheGroupHoweverItsSoundEnds) {
    const auto makeSource = [] { return CreateObject("speaker")->Add<AudioSource>(); };
    const auto doomed = makeSource();
    AudioController::PlaySound("Ptizu", doomed, FX, 1, false, 1, Note("destroyed"));
    // Destroying the object that holds the source ends the sound too, and its callback must still
    // run.
    doomed->Owner().Destroy();
    // With a source of the caller's own, the call returns the seconds that the sound will take,
    // not a handle. The half second run below is enough for 0.35.
    EXPECT_NEAR(AudioController::PlaySound("Cat", makeSource(), FX, 1, false, 2, Note("ended")), 0.35f, 0.02f);
    game.RunFor(0.5);
    EXPECT_THAT(events, ElementsAre("destroyed", "ended"));

    for (int i = 0; i < 3; ++i) AudioController::PlaySound("Motor", makeSource(), FX, 1, true);
    EXPECT_EQ(AudioController::StopSound("Motor"), 3);
    AudioController::PlaySound("Pop");
    // The caller's sources are free again by now, but the group must play on its own object and
    // not borrow them.
    EXPECT_EQ(SourcePlaying("Pop")->Owner().name, "[FX] AudioSources");
}

// The callback gets true when the phrase starts and false when it ends. With the voice muted no
// phrase starts, so there is no handle and the callback is not called a second time.
TEST_F(AudioTest, APhraseMovesTheMouthUnlessTheVoiceIsMuted) {
    std::vector<bool> mouth;
    const auto say = [&] {
        return AudioController::Play("po-1").StartPhrase(Unowned([&](bool open) { mouth.push_back(open); }));
    };
    SecondsUntilEnd(say().value_or(PlayingSound::Empty));
    AudioController::MuteStreams(VOICE, true);
    EXPECT_FALSE(say().has_value());
    EXPECT_THAT(mouth, ElementsAre(true, false));
}

TEST_F(AudioTest, APauseHoldsEverySoundButTheClick) {
    const auto line = AudioController::PlaySound("po-1", VOICE);
    AudioController::Pause(true);
    ButtonClickSound::Play();
    game.RunFor(2);
    // A held sound still counts as playing. The click is not held, so two seconds later it is
    // over.
    EXPECT_TRUE(line.IsPlaying());
    EXPECT_FALSE(AudioController::IsSoundPlaying("Button - Click"));
}

/// Opens its scene as the game's scenes do.
class Opening final : public Component {
    // One sound starts from OnCreate and one from OnStart, so silencing that came too late in the
    // scene change would cut one of them off.
    void OnCreate() override { AudioController::PlayMusic("MapMusic", 0.5f); }
    void OnStart() override { AudioController::PlaySound("zq-2", VOICE); }
};

TEST_F(AudioTest, ASceneChangeSilencesAllButMusicAndTheNextScenesOpeningIsHeard) {
    auto loopback = OpenLoopbackDevice();
    // The reference is taken before ownership moves to the listener, because the pointer is empty
    // afterwards. It is needed later to pull the mix.
    LoopbackDevice& device = *loopback;
    AudioListener::UseDevice(std::move(loopback));
    // Mutes all groups but one, then takes a sixtieth of a second of mix after each frame. The
    // first 10 of the 45 frames are mixed but not counted, so sound left over from before the
    // change of mutes does not distort the result.
    const auto loudestWith = [&](StreamGroup audible) {
        AudioController::MuteAllStreams(true);
        AudioController::MuteStreams(audible, false);
        float loudest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            game.Step();
            const auto mix = device.Mix(LoopbackDevice::SampleRate / 60);
            if (frame >= 10) loudest = std::max(loudest, std::ranges::max(mix));
        }
        return loudest;
    };

    const auto music = AudioController::PlayMusic("gorod");
    const auto motor = AudioController::PlaySound("Motor", FX, 1, true);
    // When the screen is covered, the looping motor has already been stopped while the music goes
    // on. A sound asked for at this moment must not start, nor report completion, which the empty
    // list of events confirms at the end.
    SceneLoaderBase::OnScreenObscured += Unowned([&] {
        EXPECT_TRUE(music.IsPlaying() && !motor.IsPlaying());
        EXPECT_FALSE(AudioController::Play("Pop").OnComplete(Note("never")).Start().IsPlaying());
    });
    Registry::Current().Add<Opening>();
    SceneLoaderBase::SwitchToScene("AudioOpening");
    ASSERT_TRUE(game.RunUntilScene("AudioOpening", 5));

    // The voice is measured first, since it is a single line that can run out while each
    // measurement takes 45 frames.
    EXPECT_GT(loudestWith(VOICE), 0.1f);
    EXPECT_GT(loudestWith(MUSIC), 0.005f);
    EXPECT_LT(loudestWith(FX), 0.001f);
    // The refused Pop is absent, while both sounds of the new scene are present.
    EXPECT_THAT(game.Traced("sound"), ElementsAre("gorod", "Motor", "MapMusic", "zq-2"));
    EXPECT_TRUE(events.empty());
}

// Builds one element with a toggle that controls the given setting. Doubled braces come out of the
// formatting as single ones, and only the last pair is filled in.
Ref<Toggle> AddSwitch(support::Game& game, std::string_view type) {
    return game
        .Build(fmt::format("- {{name: switch, Element: {{}}, Toggle: {{}}, AudioToggle: {{ToggleType: {}}}}}", type))
        ->Get<Toggle>();
}

// A switch that is on means silence: turning on Voice mutes its group, and Sounds brings the main
// volume to 0. After the restart the Voice switch is off again, while the sound, vibration and
// music settings and the FX volume are kept.
TEST(AudioSettings, SurviveARestartButForTheGroupSwitches) {
    const support::TempFolder folder;
    const support::GameOptions options{.settings = "platform: android", .dataFolder = folder.Path()};
    {
        support::Game game(options);
        for (const char* type : {"Sounds", "Vibro", "Voice"}) AddSwitch(game, type)->SetOn(true);
        EXPECT_TRUE(AudioController::GetGroup(VOICE).IsMuted());
        AudioController::EnableMusic(false);
        AudioController::SetSoundsVolume(0.25f, true);
    }
    support::Game game(options);
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(AddSwitch(game, "Sounds")->IsOn());
    EXPECT_TRUE(AddSwitch(game, "Vibro")->IsOn());
    EXPECT_TRUE(AddSwitch(game, "Music")->IsOn());
    EXPECT_FALSE(AddSwitch(game, "Voice")->IsOn());
    EXPECT_EQ(AudioController::GetGroupVolume(FX), 0.25f);
    EXPECT_EQ(AudioController::GetGroupVolume(MUSIC), 1);
}

TEST(Vibration, NeedsAndroidAndEndsForTheRunWhenThePluginFails) {
    support::Game game;
    auto& phone = LocalJavaBridge::Current();
    Vibration::Vibrate(5);
    // The switch hides itself where the device cannot vibrate.
    EXPECT_FALSE(AddSwitch(game, "Vibro")->Owner().IsActive());

    Device::Facts().platform = RuntimePlatform::Android;
    // The click itself vibrates, and its 20 is the only entry recorded below.
    ButtonClickSound::Play();
    phone.callsThrow = true;
    Vibration::Vibrate(5);
    phone.callsThrow = false;
    // Enabling vibration again does not undo the failure. Of the two calls with 5 on Android, the
    // first throws and the second does nothing, which leaves a single error.
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(5);
    EXPECT_THAT(phone.vibrations, ElementsAre(20));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("class not found!")));
}

}  // namespace
