"""The studio's checks must catch bad sound, and its mastering must mend it."""

import unittest

import numpy as np

from studio import audio, checks, effects, recogniser, synth
from studio.clip import EFFECT, Clip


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

    def test_words_count_only_once_and_in_order(self):
        for heard, expected in [("tap the big box", 4), ("uh tap a big box", 3), ("box big the tap", 1),
                                ("the the the", 1), ("", 0)]:
            with self.subTest(heard=heard):
                self.assertEqual(recogniser.words_heard("Tap the big box!", heard), expected)
