"""The studio's checks must catch bad sound, and its mastering must mend it."""

import json
import tempfile
import tomllib
import unittest
from pathlib import Path

import numpy as np

from studio import audio, checks, effects, mix, music, recogniser, synth, voices
from studio.clip import EFFECT, LONE_MUSIC, SOURCES, Clip


def faults(samples, loops=False):
    clip = Clip("test", EFFECT, render=None, recipe="", description="", loops=loops, seconds=(0.5, 2))
    return [fault.split()[0].rstrip(":") for fault in checks.faults(clip, checks.measure(samples))]


def mastered(samples, loops=False):
    return audio.master(samples, EFFECT.loudness, loops)


class StudioTest(unittest.TestCase):
    def test_each_kind_of_bad_clip_is_caught(self):
        good = mastered(synth.tone(1, 440))
        spiked = good.copy()
        spiked[9000] = 1
        cases = [
            ([], good, False),
            ([], mastered(synth.tone(1, 440), loops=True), True),
            (["length"], np.tile(good, 3), False),
            (["loudness"], good * audio.gain(-1.5), False),
            (["clipping"], spiked, False),
            (["shrill"], mastered(synth.tone(1, 9000)), False),
            (["silence"], synth.at(0.2, good), False),
            (["silence"], np.pad(good, (0, audio.frames(0.4))), False),
            (["seam"], mastered(synth.tone(1, 440.25), loops=True), True),
            (["start"], mastered(synth.steady_noise(1, 600), loops=True), True),
            ([], mastered(effects.starting_quietly(synth.steady_noise(1, 600)), loops=True), True),
        ]
        for expected, samples, loops in cases:
            with self.subTest(expected=expected, loops=loops):
                self.assertEqual(faults(samples, loops), expected)

    def test_mastering_mends_a_late_faint_spiky_take(self):
        take = synth.at(0.5, 0.01 * synth.tone(1, 440))
        take[audio.frames(1)] = 0.2
        self.assertEqual(faults(mastered(take)), [])

    def test_a_lone_tune_is_evened_and_darkened_and_still_loops_cleanly(self):
        # A 441 Hz hum that swells for the first half of each second, with a knock in each swell: a loop of two seconds.
        time = np.arange(audio.frames(2)) / audio.RATE
        swell = np.where(time % 1 < 0.5, 1, 0.1) * synth.tone(2, 441)
        knocks = synth.mix(*(synth.at(0.2 + n, synth.knock(900, seed=n)) for n in range(2)))
        # Turned to begin at the crest of the hum, where a filter that did not carry on round the seam would break it.
        loop = np.roll(np.repeat(0.5 * synth.mix(swell, 0.5 * knocks)[:, None], 2, axis=1), -25, axis=0)
        treated = music.evened(music.darkened(loop), *music.LONE_EVENING)
        clip = Clip("tune", LONE_MUSIC, render=None, recipe="", description="", loops=True, seconds=(1, 3))
        mastered = audio.master(treated, LONE_MUSIC.loudness, loops=True)
        self.assertEqual(list(checks.faults(clip, checks.measure(mastered))), [])

        def level(samples, start, end):
            return 10 * np.log10((audio.columns(samples)[audio.frames(start):audio.frames(end)] ** 2).mean())

        # Away from the knocks and the swell's edges, the swell falls towards the mean by the ratio; the rest stays.
        swell_over_mean = level(loop, 0.3, 0.45) - level(loop, 0, 2)
        ratio = music.LONE_EVENING[0]
        self.assertAlmostEqual(level(treated, 0.3, 0.45) - level(loop, 0.3, 0.45), -swell_over_mean * (1 - 1 / ratio),
                               delta=0.3)
        self.assertAlmostEqual(level(treated, 0.6, 0.95) - level(loop, 0.6, 0.95), 0, delta=0.3)
        self.assertLess(checks.measure(treated).shrill_share, checks.measure(loop).shrill_share / 2)

    def test_words_count_only_once_and_in_order(self):
        for heard, expected in [("tap the big box", 4), ("uh tap a big box", 3), ("box big the tap", 1),
                                ("the the the", 1), ("", 0)]:
            with self.subTest(heard=heard):
                self.assertEqual(recogniser.words_heard("Tap the big box!", heard), expected)

    def test_words_are_compared_as_said_not_as_written(self):
        cases = [
            ("English", "One!", "1.", 1),
            ("English", "Nine!", "9", 1),
            ("English", "Two!", "too.", 1),
            ("English", "Twenty one parcels", "21 parcels.", 3),
            ("English", "All right, that's everything.", "Alright, thats everything", 4),
            ("English", "Let's go", "lets go", 2),
            ("English", "Tap the box.", "Tap the fox", 2),
            ("Russian", "Ваша посылка пришл+а!", "Ваша посылка пришла.", 3),
            ("Russian", "Посмотри на цифру ещё раз.", "Посмотри на цифру еще раз", 5),
            ("Russian", "Девять!", "9!", 1),
            ("Russian", "Четыре!", "Четыре года", 1),
            ("Russian", "Молод+ец!", "Молодцы!", 0),
        ]
        for language, said, heard, expected in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(recogniser.words_heard(said, heard, language), expected)

    def test_a_line_that_runs_on_from_another_is_judged_by_its_own_words(self):
        before = "Tap the parcels with the number,"
        for heard, expected in [("Tap the parcels with the number five.", 1), ("Tap the parcels with the number safe", 0),
                                ("5", 1), ("Tap the parcels with the number.", 0), ("Five, tap the parcels.", 0)]:
            with self.subTest(heard=heard):
                self.assertEqual(recogniser.share_heard("Five!", heard, "English", before), expected)
        self.assertEqual(recogniser.share_heard("Tap the big box!", "tap a big box", "English"), 0.75)


class CastTest(unittest.TestCase):
    def test_no_two_speakers_share_a_voice(self):
        cast = tomllib.loads((SOURCES / "voices.toml").read_text("utf-8"))["cast"]
        for language in voices.LANGUAGES:
            voiced = [tuple(sorted(speaker[language].items())) for speaker in cast.values()]
            neural = [(entry["voice"], entry.get("speaker")) for entry in map(dict, voiced) if "voice" in entry]
            with self.subTest(language=language):
                self.assertEqual(len(set(voiced)), len(voiced))
                self.assertEqual(len(set(neural)), len(neural))

    def test_a_neural_voice_stresses_the_vowel_after_a_plus(self):
        from piper.phonemize_espeak import EspeakPhonemizer
        from piper.voice import ESPEAK_DATA_DIR

        phonemizer = EspeakPhonemizer(ESPEAK_DATA_DIR)
        for text, expected in [("з+амок", "zˈɑmʌk"), ("зам+ок", "zamˈok"), ("Пришл+а пос+ылка", "prʲiʃɭˈɑ pʌsˈyɭka")]:
            with self.subTest(text=text):
                self.assertEqual("".join(phonemizer.phonemize("ru", voices.stress_marked(text))[0]), expected)

    def test_a_neural_voice_says_the_same_text_the_same_way(self):
        with tempfile.TemporaryDirectory() as folder:
            takes = [Path(folder) / f"{take}.wav" for take in range(2)]
            for take in takes:
                voices.speak_piper("Tap the big box!", take, "en_US-ljspeech-medium", pace=0.9, pitch=1.05)
            self.assertEqual(takes[0].read_bytes(), takes[1].read_bytes())
            self.assertGreater(len(audio.read(takes[0])), audio.frames(0.5))


def trace(scenes, sounds, stops=()):
    """Trace lines as playtest writes them: scenes as (start, name), sounds and stops as (time, name, folder)."""
    return [json.dumps({"t": t, "kind": "scene", "name": name, "value": "single"}) for t, name in scenes] + [
        json.dumps({"t": t, "kind": kind, "name": name, "value": folder})
        for kind, entries in (("sound", sounds), ("stop", stops)) for t, name, folder in entries]


class MixTest(unittest.TestCase):
    def test_a_steady_tone_has_the_loudness_that_broadcasters_give_it(self):
        tone = 0.1 * np.sin(2 * np.pi * 997 * np.arange(5 * mix.RATE) / mix.RATE)
        self.assertAlmostEqual(mix.loudness(mix.ear_weighted(np.stack([tone, tone], axis=1))), -20, delta=0.2)
        self.assertAlmostEqual(mix.loudness(mix.ear_weighted(np.stack([tone, 0 * tone], axis=1))), -23, delta=0.2)

    def test_each_fault_is_found_in_its_scene(self):
        time = np.arange(6 * mix.RATE) / mix.RATE
        bed = 0.01 * np.sin(2 * np.pi * 220 * time)
        speaking = (time >= 2) & (time < 3)
        voice = 0.1 * np.sin(2 * np.pi * 1000 * time) * speaking * np.clip(np.minimum(time - 2, 3 - time) / 0.005, 0, 1)
        samples = np.repeat((bed + voice)[:, None], 2, axis=1)
        samples[round(4.5 * mix.RATE)] = 1
        samples[round(5.2 * mix.RATE):] = 0
        lengths = {"line": 1.0, "reply": 1.0, "Pop": 0.1, "Tap": 0.1}
        lines = trace([(0, "InitScene"), (0.05, "Talk"), (4, "Spike")],
                      [(2.0, "line", "English"), (2.5, "reply", "English")]
                      + [(0.2 + 0.15 * n, "Pop", "NonLanguage") for n in range(6)]
                      + [(0.2 + 0.15 * n, "Tap", "NonLanguage") for n in range(5)])
        scenes, starts = mix.read_trace(lines, lambda name, _folder: lengths[name])
        rows = mix.measure(samples, scenes[1:], starts)

        talk, spike = rows["Talk"], rows["Spike"]
        self.assertEqual((talk["voice_lines"], talk["voices_over_voices"], talk["repeated"]), (2, 1, {"Pop": 6}))
        self.assertAlmostEqual(talk["voice_over_rest_db"][0], 20, delta=1)
        self.assertEqual((talk["clicks"], talk["full_scale"], talk["longest_silence"]), (0, 0, 0))
        self.assertEqual((spike["clicks"], spike["full_scale"], spike["longest_silence"]), (1, 2, 0.8))
        self.assertEqual((spike["visits"], spike["seconds"], spike["peak_db"]), (1, 2.0, 0))

    def test_a_line_cut_off_speaks_over_no_later_one(self):
        lines = trace([(0, "Talk")],
                      [(1.0, "line", "English"), (1.5, "reply", "English"), (3.0, "line", "English"),
                       (3.5, "last", "English")],
                      [(1.4, "line", "English"), (4.0, "line", "English"), (9.0, "reply", "English")])
        scenes, starts = mix.read_trace(lines, lambda _name, _folder: 1.0)
        self.assertEqual([(start.name, round(start.length, 3), start.cut_off) for start in starts],
                         [("line", 0.4, True), ("reply", 1.0, False), ("line", 1.0, False), ("last", 1.0, False)])
        row = mix.measure(np.zeros((5 * mix.RATE, 2)), scenes, starts)["Talk"]
        self.assertEqual((row["voices_over_voices"], row["voices_cut_off"]), (1, 1))

    def test_beside_the_run_without_voices_a_line_is_judged_against_what_sounded_while_it_spoke(self):
        time = np.arange(5 * mix.RATE) / mix.RATE
        # The bed swells in the second before the line, which the line alone would be judged against.
        bed = np.where((time >= 1) & (time < 2), 0.1, 0.01) * np.sin(2 * np.pi * 220 * time)
        voice = 0.1 * np.sin(2 * np.pi * 1000 * time) * ((time >= 2) & (time < 3))
        # A line played outside the voice group is in both runs, and is judged as before: 9 dB over the bed.
        other = 0.03 * np.sin(2 * np.pi * 1000 * time) * (time >= 4.2)
        heard, without = (np.repeat(sound[:, None], 2, axis=1) for sound in (bed + voice + other, bed + other))
        lines = trace([(0, "Talk")], [(2.0, "line", "English"), (4.2, "other", "English")])
        scenes, starts = mix.read_trace(lines, lambda _name, _folder: 1.0)
        alone = mix.measure(heard, scenes, starts)["Talk"]["voice_over_rest_db"]
        beside = mix.measure(heard, scenes, starts, without)["Talk"]["voice_over_rest_db"]
        self.assertAlmostEqual(alone[1], -6, delta=1.5)
        self.assertAlmostEqual(2 * beside[0] - beside[1], 20, delta=1.5)
        self.assertAlmostEqual(beside[1], 9, delta=1.5)

    def test_a_line_that_opens_its_scene_is_judged_against_that_scenes_sound(self):
        time = np.arange(5 * mix.RATE) / mix.RATE
        bed = np.where(time < 2, 0.05, 0.01) * np.sin(2 * np.pi * 220 * time)
        speaking = (time >= 2) & (time < 3)
        voice = 0.1 * np.sin(2 * np.pi * 1000 * time) * speaking * np.clip(np.minimum(time - 2, 3 - time) / 0.005, 0, 1)
        samples = np.repeat((bed + voice)[:, None], 2, axis=1)
        lines = trace([(0, "InitScene"), (0.05, "Map"), (2, "Talk")], [(2.0, "line", "English")])
        scenes, starts = mix.read_trace(lines, lambda _name, _folder: 1.0)
        rows = mix.measure(samples, scenes[1:], starts)
        self.assertAlmostEqual(rows["Talk"]["voice_over_rest_db"][0], 20, delta=1)
