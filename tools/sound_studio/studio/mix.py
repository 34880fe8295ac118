"""Measures what a player hears: the mix of a playtest run (`--sound`), scene by scene, against its trace (`--trace`)."""

import argparse
import json
import sys
from collections import defaultdict
from dataclasses import dataclass, replace
from functools import cache

import numpy as np
from scipy import ndimage, signal

from . import audio
from .clip import RESOURCES

RATE = 48000  # the playtest's loopback device
QUIET_DB = -60  # a tenth of a second below this is silence
CLICK_DB = -50  # the least burst above 12 kHz that counts as a click
LEAST_STEADY_SECONDS = 0.3  # of a scene before a voice line, to judge the line against
REPEATS, REPEAT_SECONDS = 5, 10  # more starts of one clip than this, within this time, are too many
CUT_OFF_SECONDS = 0.1  # a sound stopped more than this before its end was cut off
LANGUAGES = ("English", "Russian")


@dataclass(frozen=True)
class Start:
    seconds: float  # from the run's start
    name: str
    folder: str  # as the trace gives it: a language for a voice line
    length: float  # as long as it was heard
    cut_off: bool = False  # stopped well before the clip's end

    @property
    def is_voice(self):
        return self.folder in LANGUAGES

    @property
    def end(self):
        return self.seconds + self.length


@cache
def clip_length(name, folder):
    """The length of a shipped clip, or 0 for one that is not shipped."""
    place = {"NonLanguage": "NonLanguage", "dial": "NonLanguage/dial"}.get(folder, f"MultiLanguage/{folder}")
    file = RESOURCES / "Sounds" / place / f"{name}.ogg"
    return float(audio.run("soxi", "-D", file)) if file.exists() else 0.0


def read_trace(lines, length_of=clip_length):
    """The scenes, as (start, name), and the sounds that the run started, each as long as it was heard: a stop ends
    the earliest start of its clip that still plays."""
    entries = sorted((json.loads(line) for line in lines if line.strip()), key=lambda entry: entry["t"])
    scenes = [(entry["t"], entry["name"]) for entry in entries if entry["kind"] == "scene"]
    starts, playing = [], defaultdict(list)
    for entry in entries:
        clip, seconds = (entry["name"], entry["value"]), entry["t"]
        if entry["kind"] == "sound":
            playing[clip].append(len(starts))
            starts.append(Start(seconds, *clip, length_of(*clip)))
        elif entry["kind"] == "stop":
            playing[clip] = [index for index in playing[clip] if starts[index].end > seconds]
            if playing[clip]:
                index = playing[clip].pop(0)
                start = starts[index]
                starts[index] = replace(start, length=seconds - start.seconds,
                                        cut_off=seconds < start.end - CUT_OFF_SECONDS)
    return scenes, starts


def ear_weighted(samples):
    """The broadcasters' K-weighting at 48 kHz: a high shelf, then a high-pass."""
    shelf = signal.lfilter([1.53512485958697, -2.69169618940638, 1.19839281085285],
                           [1, -1.69065929318241, 0.73248077421585], samples, axis=0)
    return signal.lfilter([1, -2, 1], [1, -1.99004745483398, 0.99007225036621], shelf, axis=0)


def power(weighted, start, end, typical=False):
    """The mean power of a stretch, or with `typical` the median of its tenths of a second, which a short sound in it
    hardly moves."""
    part = weighted[max(0, round(start * RATE)):max(0, round(end * RATE))]
    if not typical:
        return (part**2).mean(axis=0).sum() if len(part) else None
    hop = RATE // 10
    tenths = (part[:len(part) // hop * hop] ** 2).reshape(-1, hop, part.shape[1]).mean(axis=1).sum(axis=1)
    return float(np.median(tenths)) if len(tenths) else None


def loudness(weighted):
    """Integrated loudness in LUFS: the mean power of 0.4 s blocks, without silent and much quieter ones."""
    hop = RATE // 10
    tenths = (weighted[:len(weighted) // hop * hop] ** 2).reshape(-1, hop, weighted.shape[1]).mean(axis=1).sum(axis=1)
    blocks = np.convolve(tenths, np.ones(4) / 4, mode="valid")
    level = -0.691 + 10 * np.log10(blocks + 1e-20)
    blocks, level = blocks[level > -70], level[level > -70]
    if not len(blocks):
        return float("-inf")
    blocks = blocks[level > -0.691 + 10 * np.log10(blocks.mean()) - 10]
    return -0.691 + 10 * np.log10(blocks.mean())


def click_times(samples):
    """Bursts above 12 kHz no longer than 4 ms that stand 20 dB over what sounds 6 to 20 ms either side: a jump in the
    wave. The shipped clips keep little above 7 kHz, so a sound of their own seldom counts."""
    high = signal.sosfilt(signal.butter(4, 12000, "highpass", fs=RATE, output="sos"), samples.mean(axis=1))
    width = RATE // 500
    peaks = np.abs(high[:len(high) // width * width]).reshape(-1, width).max(axis=1)
    around = ndimage.maximum_filter1d(peaks, 7)
    near = np.maximum(np.roll(around, 6), np.roll(around, -6))
    return np.flatnonzero((peaks > audio.gain(CLICK_DB)) & (peaks > 10 * np.maximum(near, 1e-7))) * width / RATE


def longest_silence(samples):
    hop = RATE // 10
    tenths = np.sqrt((samples[:len(samples) // hop * hop] ** 2).reshape(-1, hop * samples.shape[1]).mean(axis=1))
    longest = run = 0
    for quiet in tenths < audio.gain(QUIET_DB):
        run = run + 1 if quiet else 0
        longest = max(longest, run)
    return longest / 10


def voice_over_the_rest(weighted, line, starts, scene):
    """How far a voice line stands over what sounded steadily beside it in its own scene, (start, end): in the second
    before it, or after it where the line opens the scene. In dB; None over silence, or where another line spoke then.
    """
    start, end = scene
    if any(other.is_voice and other.seconds < line.seconds < other.end + 1 for other in starts if other != line):
        return None
    if line.seconds - start >= LEAST_STEADY_SECONDS:
        rest = power(weighted, max(line.seconds - 1, start), line.seconds - 0.02, typical=True)
    elif any(other.is_voice and line.seconds <= other.seconds < line.end + 1 for other in starts if other != line):
        return None
    else:
        rest = power(weighted, line.end + 0.02, min(line.end + 1, end), typical=True)
    during = power(weighted, line.seconds + 0.05, line.end)
    if rest is None or during is None or rest < 1e-9:
        return None
    return 10 * np.log10(max(during / rest - 1, 1e-6))


def voice_over_the_rest_beside(weighted, weighted_rest, line):
    """How far a voice line stands over everything else that sounded while it spoke, in dB, given the same run heard
    without the voice group (`weighted_rest`); None for a line that did not go through that group, or over silence."""
    span = slice(round((line.seconds + 0.05) * RATE), round(line.end * RATE))
    voice = ((weighted[span] - weighted_rest[span]) ** 2).mean(axis=0).sum() if span.stop > span.start else 0
    rest = (weighted_rest[span] ** 2).mean(axis=0).sum() if span.stop > span.start else 0
    if voice < 1e-12 or rest < 1e-9:
        return None
    return 10 * np.log10(voice / rest)


def most_repeated(starts):
    """The clips that start more than REPEATS times within REPEAT_SECONDS, with their most starts in such a time."""
    times = defaultdict(list)
    for start in starts:
        times[start.name].append(start.seconds)
    found = {}
    for name, seconds in times.items():
        most = max(sum(1 for other in seconds if moment <= other < moment + REPEAT_SECONDS) for moment in seconds)
        if most > REPEATS:
            found[name] = most
    return found


def voices_over_voices(lines):
    """Voice lines that start while an earlier one still speaks."""
    return sum(1 for index, line in enumerate(lines) if any(other.end > line.seconds + 0.05 for other in lines[:index]))


def visit_of(start, spans):
    return next(span for span in spans if span[0] <= start.seconds < span[1])


def measure(samples, scenes, starts, without_voices=None):
    """One row for each scene, with all its visits together. Given `without_voices`, the same run heard with the voice
    group at no volume, a line that goes through that group is judged against what sounded while it spoke."""
    weighted = ear_weighted(samples)
    weighted_rest = ear_weighted(without_voices) if without_voices is not None else None

    def standing_of(line, visit):
        if weighted_rest is not None:
            beside = voice_over_the_rest_beside(weighted, weighted_rest, line)
            if beside is not None:
                return beside
        return voice_over_the_rest(weighted, line, starts, visit)

    clicks = click_times(samples)
    ends = [start for start, _ in scenes[1:]] + [len(samples) / RATE]
    visits = defaultdict(list)
    for (start, name), end in zip(scenes, ends):
        visits[name].append((start, end))
    rows = {}
    for name, spans in visits.items():
        inside = [start for start in starts if any(a <= start.seconds < b for a, b in spans)]
        cut = np.concatenate([samples[round(a * RATE):round(b * RATE)] for a, b in spans])
        weighted_cut = np.concatenate([weighted[round(a * RATE):round(b * RATE)] for a, b in spans])
        lines = [start for start in inside if start.is_voice]
        # A line cut off is counted as such, not judged by the little of it that sounded.
        standing = [value for line in lines
                    if not line.cut_off and (value := standing_of(line, visit_of(line, spans))) is not None]
        rows[name] = {
            "visits": len(spans),
            "seconds": round(sum(b - a for a, b in spans), 1),
            "lufs": round(loudness(weighted_cut), 1),
            "peak_db": round(20 * np.log10(peak), 1) if (peak := np.abs(cut).max()) > 0 else float("-inf"),
            "full_scale": int((np.abs(cut) >= 1).sum()),
            "voice_lines": len(lines),
            "voice_over_rest_db": (round(float(np.median(standing)), 1), round(min(standing), 1)) if standing else None,
            "voices_over_voices": voices_over_voices(lines),
            "voices_cut_off": sum(line.cut_off for line in lines),
            "clicks": int(sum(1 for time in clicks if any(a <= time < b for a, b in spans))),
            "longest_silence": max(longest_silence(samples[round(a * RATE):round(b * RATE)]) for a, b in spans),
            "repeated": most_repeated(inside),
        }
    return rows


def table(rows):
    yield ("| Scene | Visits | Seconds | Loudness, LUFS | Peak, dBFS | At full scale | Voice lines | Voice over the rest, "
           "median / least dB | Voice over voice | Voice cut off | Clicks | Longest silence, s | Clips started more than 5 "
           "times in 10 s |")
    yield "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
    for name, row in rows.items():
        standing = "{} / {}".format(*row["voice_over_rest_db"]) if row["voice_over_rest_db"] else "-"
        repeated = ", ".join(f"{clip} {count}" for clip, count in sorted(row["repeated"].items())) or "-"
        yield (f"| {name} | {row['visits']} | {row['seconds']} | {row['lufs']} | {row['peak_db']} | {row['full_scale']} | "
               f"{row['voice_lines']} | {standing} | {row['voices_over_voices']} | {row['voices_cut_off']} | {row['clicks']} | "
               f"{row['longest_silence']} | {repeated} |")


def read_capture(path):
    samples = audio.read(path, RATE)
    return samples if samples.ndim == 2 else samples[:, None]


def main():
    parser = argparse.ArgumentParser(prog="listen", description=__doc__)
    parser.add_argument("sound", help="the WAV file that playtest --sound wrote")
    parser.add_argument("trace", help="the trace that playtest --trace wrote in the same run")
    parser.add_argument("--without-voices", metavar="SOUND",
                        help="the same run written with --set kuzgroupvolumeVOICE=0.0, to judge each line against "
                             "what sounded while it spoke")
    parser.add_argument("--json", action="store_true", help="print the figures as JSON rather than a table")
    options = parser.parse_args()
    with open(options.trace, encoding="utf-8") as trace:
        scenes, starts = read_trace(trace)
    samples = read_capture(options.sound)
    without_voices = read_capture(options.without_voices) if options.without_voices else None
    if without_voices is not None and without_voices.shape != samples.shape:
        parser.error("the two sounds are not of the same run")
    rows = measure(samples, [scene for scene in scenes if scene[1] != "InitScene"], starts, without_voices)
    print(json.dumps(rows, ensure_ascii=False, indent=1) if options.json else "\n".join(table(rows)))


if __name__ == "__main__":
    sys.exit(main())
