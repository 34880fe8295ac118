"""The instruments that effect recipes are written with.

A sound is an array of samples. Times are in seconds and pitches in Hz. A "shape" is a number, or a list of
numbers spread evenly over the sound and glided between. Sources peak near 1, so gains compare.
"""

import numpy as np
from scipy import signal

from .audio import RATE, frames, wrap

_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note):
    """The pitch of a note such as "A4" or "F#5"."""
    step = _NOTE_STEPS[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((step - 69) / 12)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def curve(seconds, shape):
    points = np.atleast_1d(shape).astype(float)
    return np.interp(np.linspace(0, 1, frames(seconds)), np.linspace(0, 1, len(points)), points)


def wobble(seconds, rate, depth):
    """A factor that swings around 1: vibrato on a pitch, tremolo on a sound."""
    return 1 + depth * tone(seconds, rate)


def _unit(sound):
    return sound / np.abs(sound).max()


# Sources


def tone(seconds, pitch, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE
    return _unit(sum(size * np.sin(number * phase) for number, size in enumerate(harmonics, 1)))


def buzz(seconds, pitch, slope=1.0):
    """A tone rich in harmonics, duller with a greater slope: motors, reeds and throats."""
    count = min(60, int(7000 / np.max(pitch)))
    return tone(seconds, pitch, [number**-slope for number in range(1, count + 1)])


def noise(seconds, centre, width=1.0, seed=0):
    """Noise in a band `width` octaves wide, whose centre is a shape."""
    length = frames(seconds)
    white = np.random.RandomState(seed).standard_normal(length + 1024)
    pitches, times, spectrum = signal.stft(white, RATE, nperseg=1024)
    centres = np.interp(times, clock(seconds), curve(seconds, centre))
    octaves = np.log2(np.maximum(pitches, 1)[:, None] / centres)
    _, band = signal.istft(spectrum * np.exp(-2 * (octaves / width) ** 2), RATE, nperseg=1024)
    return band[:length] / (3 * band[:length].std())


def struck(seconds, pitch, modes):
    """A struck body. Each mode is (pitch ratio, gain); the higher ones die sooner."""
    time = clock(seconds)
    ring = sum(size * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time / seconds * 5 * ratio**0.5)
               for ratio, size in modes if pitch * ratio < 12000)
    return fade(_unit(ring), 0.002, seconds / 5)


def bell(pitch, seconds=0.8):
    return struck(seconds, pitch, [(1, 1), (2, 0.25), (3, 0.08), (4.2, 0.06)])


def marimba(pitch, seconds=0.4):
    return struck(seconds, pitch, [(1, 1), (3.93, 0.25), (9.2, 0.04)])


def metal(pitch, seconds=0.3):
    return struck(seconds, pitch, [(1, 1), (1.59, 0.7), (2.14, 0.5), (2.65, 0.35), (3.5, 0.2)])


def knock(pitch, seconds=0.07, seed=0):
    """A tap on wood or plastic."""
    body = struck(seconds, pitch, [(1, 1), (1.72, 0.5), (2.8, 0.25)])
    return mix(body, 0.4 * decay(noise(seconds / 3, pitch * 2, 2, seed)))


def thud(pitch, seconds=0.2):
    return decay(tone(seconds, [pitch * 1.6, pitch, pitch * 0.85, pitch * 0.8], (1, 0.4, 0.15)))


def beep(pitch, seconds=0.1):
    return fade(tone(seconds, pitch, (1, 0.1, 0.08)), 0.008, 0.025)


def horn(pitch, seconds):
    return fade(lowpass(buzz(seconds, pitch * wobble(seconds, 5.5, 0.004)), pitch * 3.5), 0.03, min(0.3, seconds / 3))


def whoosh(seconds, centre, seed=0):
    return shaped(noise(seconds, centre, 1.2, seed), [0, 0.4, 1, 0.5, 0.15, 0])


def throat(seconds, pitch, formants, rasp=0.0):
    """An animal's call: a buzz through resonances, each of which is a shape."""
    pitches = curve(seconds, pitch) * (1 + rasp * 0.1 * noise(seconds, 70, 2))
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    centres = [curve(seconds, formant) for formant in formants]
    call = sum(np.sin(number * phase) / number**0.7
               * sum(1 / (1 + ((number * pitches - centre) / (0.16 * centre)) ** 2) for centre in centres)
               for number in range(1, int(7000 / pitches.max())))
    return _unit(call) * wobble(seconds, 62, rasp * 0.5)


def crackle(seconds, count, centre, seed=0):
    """Tiny snaps at random moments: paper, sparks, grit."""
    dice = np.random.RandomState(seed)
    return mix(*(at(dice.uniform(0, seconds),
                    dice.uniform(0.2, 1) * decay(noise(0.025, centre * dice.uniform(0.6, 1.5), 1.5, index)))
                 for index in range(count)))


# Shaping


def shaped(sound, shape):
    return sound * curve(len(sound) / RATE, shape)


def fade(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(1, np.minimum(time / rise, time[::-1] / fall))) ** 2


def decay(sound):
    return fade(sound * np.exp(-np.linspace(0, 4.5, len(sound))), 0.002, len(sound) / RATE / 5)


def lowpass(sound, pitch):
    return signal.sosfilt(signal.butter(2, pitch, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, pitch):
    return signal.sosfilt(signal.butter(2, pitch, "highpass", fs=RATE, output="sos"), sound)


def room(sound, seconds=0.6, amount=0.2, seed=0):
    """Adds the echo of a soft room."""
    hiss = np.random.RandomState(seed).standard_normal(frames(seconds))
    echo = at(0.015, highpass(lowpass(hiss, 3500), 200) * np.exp(-np.linspace(0, 7, len(hiss))))
    return mix(sound, amount * signal.fftconvolve(sound, echo / np.sqrt(np.sum(echo**2))))


# Arranging


def at(seconds, sound):
    return np.concatenate([np.zeros(frames(seconds)), sound])


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def series(step, sounds):
    """Starts one sound every `step` seconds."""
    return mix(*(at(index * step, sound) for index, sound in enumerate(sounds)))


def notes(instrument, step, names, seconds):
    return series(step, [instrument(hz(name), seconds) for name in names.split()])


def looped(seconds, sound):
    """Loops separate events: what rings past the end is heard at the start."""
    return wrap(sound, frames(seconds))


def steady_noise(seconds, centre, width=1.0, seed=0):
    """A band of noise that loops without a seam. Steady tones do so when they fit whole cycles."""
    white = np.fft.rfft(np.random.RandomState(seed).standard_normal(frames(seconds)))
    octaves = np.log2(np.maximum(np.fft.rfftfreq(frames(seconds), 1 / RATE), 1) / centre)
    band = np.fft.irfft(white * np.exp(-2 * (octaves / width) ** 2), frames(seconds))
    return band / (3 * band.std())
