"""Reading, measuring, mastering and writing sound. Samples are floats: (frames,) or (frames, 2)."""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CEILING = 0.8  # leaves room for the overshoot of Vorbis coding
SILENCE_DB = -42  # relative to a clip's peak


def run(*command, feed=None):
    """Runs a tool and returns its output; a failure carries what the tool said."""
    done = subprocess.run([str(part) for part in command], input=feed, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {(done.stdout + done.stderr).decode(errors='replace')[-2000:]}")
    return done.stdout


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def read(path, rate=RATE):
    channels = int(run("soxi", "-c", path))
    samples = np.frombuffer(run("sox", "-R", path, "-t", "f32", "-r", rate, "-"), np.float32).astype(float)
    return samples if channels == 1 else samples.reshape(-1, channels)


def pcm(samples):
    return np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()


def write_ogg(path, samples, quality):
    # A fixed stream serial makes the same samples give the same bytes.
    ogg = run("oggenc", "--quiet", "--raw", "--raw-chan", samples.ndim, "--raw-rate", RATE,
              "--quality", quality, "--serial", 1, "-", feed=pcm(samples))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(ogg)


def columns(samples):
    """A view with one column for each channel."""
    return samples.reshape(len(samples), -1)


def magnitude(samples):
    return np.abs(columns(samples)).max(axis=1)


def loudness(samples):
    """Ear-weighted level in dB of the parts that sound, so that a click and a sentence can be compared."""
    weighted = signal.lfilter([1.5308, -2.6510, 1.1691], [1, -1.6637, 0.7126], columns(samples), axis=0)
    weighted = signal.sosfilt(signal.butter(2, 80, "highpass", fs=RATE, output="sos"), weighted, axis=0)
    power = ndimage.uniform_filter1d((weighted**2).mean(axis=1), frames(0.1), mode="constant")
    sounding = power[power >= power.max() / 30]
    return 10 * np.log10(sounding.mean() + 1e-12)


def sounding_span(samples):
    """The first frame that sounds and the one after the last."""
    size = magnitude(samples)
    loud = np.flatnonzero(size >= size.max() * gain(SILENCE_DB))
    return loud[0], loud[-1] + 1


def trim(samples):
    """Cuts the silence off both ends, and rounds the cuts."""
    start, end = sounding_span(samples)
    kept = samples[max(0, start - frames(0.01)):end + frames(0.03)].copy()
    rise, fall = frames(0.002), min(frames(0.03), len(kept) // 3)
    columns(kept)[:rise] *= np.linspace(0, 1, rise)[:, None]
    columns(kept)[-fall:] *= np.linspace(1, 0, fall)[:, None]
    return kept


def wrap(samples, length):
    """Makes a loop of `length` frames: whatever rings past its end sounds under its beginning."""
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        lap = samples[start:start + length]
        loop[:len(lap)] += lap
    return loop


def limit(samples, loops):
    """Ducks smoothly around the peaks that pass the ceiling."""
    width, mode = frames(0.008) | 1, "wrap" if loops else "nearest"
    allowed = CEILING / np.maximum(magnitude(samples), CEILING)
    duck = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, width, mode=mode), width, mode=mode)
    return (columns(samples) * duck[:, None]).reshape(samples.shape)


def master(samples, target, loops):
    """Brings a raw rendering to the target loudness under the ceiling."""
    samples = samples - samples.mean(axis=0) if loops else trim(samples)
    for _ in range(3):  # limiting takes back a little of each raise
        samples = limit(samples * gain(target - loudness(samples)), loops)
    return samples
