"""Judges the finished Ogg files, as the game will decode them."""

from dataclasses import dataclass

import numpy as np

from . import audio
from .clip import TUNES

LOUDNESS_TOLERANCE = 1.0  # dB either way, so a group spans 2 dB at most
HIGHEST_PEAK = 0.98
LONGEST_LEAD, LONGEST_TAIL = 0.06, 0.2  # seconds of silence
LARGEST_SEAM = 2.0  # see seam_ratio
LARGEST_ONSET = 1.0  # see onset_ratio: no sharper than the sound itself
INAUDIBLE_STEP = 0.004
LARGEST_SHRILL_SHARE = 0.15  # of the energy, above SHRILL_PITCH
SHRILL_PITCH = 7000
LARGEST_TOTAL_MIB = 25


@dataclass(frozen=True)
class Measures:
    seconds: float
    loudness: float
    peak: float
    lead: float
    tail: float
    seam: float
    onset: float
    shrill_share: float


def seam_ratio(samples):
    """How sharply the wave bends where a loop's end meets its start, against the sharpest bends near by."""
    reach = min(audio.frames(0.02), len(samples) // 2)
    bends = audio.magnitude(np.diff(np.concatenate([samples[-reach:], samples[:reach]]), 2, axis=0))
    across = [reach - 2, reach - 1]
    inaudible = 0.004
    return bends[across].max() / max(np.delete(bends, across).max(), inaudible)


def onset_ratio(samples):
    """How far the wave jumps out of silence at its first frame, against the largest steps of its first moments."""
    steps = audio.magnitude(np.diff(samples[:audio.frames(0.02) + 1], axis=0))
    return audio.magnitude(samples[:1])[0] / max(steps.max(), INAUDIBLE_STEP)


def measure(samples):
    start, end = audio.sounding_span(samples)
    power = np.abs(np.fft.rfft(audio.columns(samples).mean(axis=1))) ** 2
    shrill = np.fft.rfftfreq(len(samples), 1 / audio.RATE) > SHRILL_PITCH
    return Measures(
        seconds=len(samples) / audio.RATE,
        loudness=audio.loudness(samples),
        peak=np.abs(samples).max(),
        lead=start / audio.RATE,
        tail=(len(samples) - end) / audio.RATE,
        seam=seam_ratio(samples),
        onset=onset_ratio(samples),
        shrill_share=power[shrill].sum() / power.sum(),
    )


def faults(clip, found):
    """Everything that is wrong with one clip."""
    shortest, longest = clip.seconds
    if not shortest <= found.seconds <= longest:
        yield f"length {found.seconds:.2f} s is outside {shortest} to {longest} s"
    if abs(found.loudness - clip.group.loudness) > LOUDNESS_TOLERANCE:
        yield f"loudness {found.loudness:.1f} dB is far from its group's {clip.group.loudness} dB"
    if found.peak > HIGHEST_PEAK:
        yield f"clipping at a peak of {found.peak:.2f}"
    if found.shrill_share > LARGEST_SHRILL_SHARE:
        yield f"shrill: {found.shrill_share:.0%} of its energy lies above {SHRILL_PITCH} Hz"
    if clip.loops and found.seam > LARGEST_SEAM:
        yield f"seam clicks, {found.seam:.1f} times sharper than the sound around it"
    # Any other clip fades in when it is trimmed. A tune must begin on its first beat, so only a steady loop can
    # be turned to begin quietly; the game lets a tune, which it streams, rise in from silence.
    if clip.loops and clip.group not in TUNES and found.onset > LARGEST_ONSET:
        yield f"start clicks, {found.onset:.1f} times the steps that follow it"
    if not clip.loops and (found.lead > LONGEST_LEAD or found.tail > LONGEST_TAIL):
        yield f"silence of {found.lead:.2f} s before it and {found.tail:.2f} s after it"
