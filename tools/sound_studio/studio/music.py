"""Turns an ABC tune into a stereo loop: each instrument is played alone, levelled, placed and put in one room."""

import math
import random
import re
from dataclasses import dataclass
from functools import partial

import mido
import numpy as np
from scipy import ndimage, signal

from . import audio, synth
from .clip import LONE_MUSIC, MUSIC, SHARED_FOLDER, SOURCES, Clip, code_of

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_SECONDS = 4
LOWEST_BASS_NOTE = 41  # F2: still there on a tablet's speaker
LOWEST_CHORD_NOTE = 55  # G3
ALONE = re.compile(r"^% level: alone$", re.MULTILINE)  # marks a tune that nothing speaks over
LONE_EVENING = (2, 0.05)  # ratio, seconds: a tune raised far loses its sharpest moments
# A tune under voices keeps a level bed: a held note or a fuller bar would otherwise swell over the words spoken on it.
UNDER_VOICE_EVENING = (3, 0.5)
DARKENING_PITCH = 7000


@dataclass(frozen=True)
class Part:
    channel: int  # as abc2midi hands them out for a tune of two voices
    level: float  # dB against the melody
    pan: float  # -1 is left


MELODY = Part(0, 0, 0.0)
COUNTER_MELODY = Part(3, -8, 0.45)
BASS = Part(1, -5, 0.0)
CHORDS = Part(2, -7, -0.45)
DRUMS = Part(9, -17, 0.25)


class Score:
    """A tune as MIDI messages, each with its time in ticks from the start."""

    def __init__(self, path, scratch):
        midi_path = scratch / "tune.mid"
        said = audio.run("abc2midi", path, "-o", midi_path).decode()
        if re.search("Error|Warning", said):
            raise ValueError(f"{path.name}: {said}")
        midi = mido.MidiFile(midi_path)
        self.ticks_per_beat = midi.ticks_per_beat
        self.events, now = [], 0
        for message in mido.merge_tracks(midi.tracks):
            now += message.time
            self.events.append((now, message))
        self.tempo = self._messages("set_tempo")[-1][1].tempo
        metre = self._messages("time_signature")[-1][1]
        self.bar = midi.ticks_per_beat * 4 * metre.numerator // metre.denominator
        self.ticks = math.ceil((self._messages("note_on")[-1][0] + 1) / self.bar) * self.bar
        self.seconds = mido.tick2second(self.ticks, self.ticks_per_beat, self.tempo)

    def _messages(self, kind):
        return [(tick, message) for tick, message in self.events if message.type == kind]

    def _voiced(self, part, tick, note):
        """Keeps chords in one octave, so that they move by small steps, and lets the bass rock to the fifth."""
        if part is CHORDS:
            return LOWEST_CHORD_NOTE + (note - LOWEST_CHORD_NOTE) % 12
        if part is BASS:
            fifth = 7 if tick % self.bar >= self.bar // 2 and note == self._bar_root(tick) else 0
            return LOWEST_BASS_NOTE + (note + fifth - LOWEST_BASS_NOTE) % 12
        return note

    def _bar_root(self, tick):
        return next(message.note for when, message in self._messages("note_on")
                    if message.channel == BASS.channel and when // self.bar == tick // self.bar)

    def instruments(self, part):
        """The part's messages, split where it changes instrument."""
        spells = [[]]
        for tick, message in self.events:
            if getattr(message, "channel", None) == part.channel:
                if message.type == "program_change":
                    spells.append([])
                spells[-1].append((tick, message))
        return [spell for spell in spells if any(message.type == "note_on" for _, message in spell)]

    def solo(self, part, spell):
        """One instrument's spell as a MIDI file, with a player's uneven touch."""
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=self.tempo)])
        touch, held, last = random.Random(part.channel), {}, 0
        for tick, message in spell:
            message = message.copy(time=tick - last)
            last = tick
            if message.type == "note_on":
                held[message.note] = self._voiced(part, tick, message.note)
                message.velocity = round(message.velocity * touch.uniform(0.76, 0.88))
            if message.type in ("note_on", "note_off"):
                message.note = held[message.note]
            track.append(message)
        ring = round(mido.second2tick(RING_SECONDS, self.ticks_per_beat, self.tempo))
        track.append(mido.MetaMessage("end_of_track", time=ring))
        return mido.MidiFile(ticks_per_beat=self.ticks_per_beat, tracks=[track])


def play(midi, scratch):
    midi.save(scratch / "part.mid")
    audio.run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-g", 0.5, "-r", audio.RATE, "-O", "float",
              "-o", "synth.dynamic-sample-loading=1", "-F", scratch / "part.wav", SOUND_FONT, scratch / "part.mid")
    return audio.read(scratch / "part.wav").mean(axis=1)


def evened(loop, ratio, seconds):
    """Divides by `ratio` how far the loop's loud moments, measured over `seconds`, rise over its mean power. The gain
    carries on round the seam."""
    width = audio.frames(seconds)
    power = ndimage.uniform_filter1d((loop**2).mean(axis=1), width, mode="wrap")
    over = np.maximum(10 * np.log10(power / power.mean() + 1e-12), 0)
    cut = ndimage.uniform_filter1d(over * (1 - 1 / ratio), width, mode="wrap")
    return loop * audio.gain(-cut)[:, None]


def darkened(loop):
    """Filters the whole loop as each part was filtered, so that its sharpest hits stay soft when it is raised far.
    The filter is fed the loop's end first, so that the seam stays whole."""
    reach = min(audio.frames(RING_SECONDS), len(loop))
    lowpass = signal.butter(2, DARKENING_PITCH, "lowpass", fs=audio.RATE, output="sos")
    return signal.sosfilt(lowpass, np.concatenate([loop[-reach:], loop]), axis=0)[reach:]


def render(path, alone, scratch):
    score = Score(path, scratch)
    length = audio.frames(score.seconds)
    loop = np.zeros((length, 2))
    for part in (MELODY, COUNTER_MELODY, BASS, CHORDS, DRUMS):
        for spell in score.instruments(part):
            dry = synth.lowpass(play(score.solo(part, spell), scratch), 7000)
            dry *= audio.gain(part.level - audio.loudness(dry))
            for side, share in enumerate((1 - part.pan, 1 + part.pan)):
                wet = synth.room(dry, 1.4, 0.08 if part is BASS else 0.3, seed=side)
                loop[:, side] += math.sqrt(share) * audio.wrap(wet, length)
    return evened(darkened(loop), *LONE_EVENING) if alone else evened(loop, *UNDER_VOICE_EVENING)


def clips():
    code = code_of("music", "synth")
    for path in sorted((SOURCES / "tunes").glob("*.abc")):
        text = path.read_text("utf-8")
        fields = dict(re.findall(r"^([TNF]):\s*(.+)$", text, re.MULTILINE))
        alone = bool(ALONE.search(text))
        yield Clip(
            resource=f"{SHARED_FOLDER}/{fields['F']}",
            group=LONE_MUSIC if alone else MUSIC,
            render=partial(render, path, alone),
            recipe=text + code,
            description=f"\"{fields['T']}\": {fields['N']}",
            loops=True,
            seconds=(30, 60),
        )
