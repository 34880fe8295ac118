"""Remakes the clips whose sources changed, then checks every clip."""

import argparse
import json
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import audio, checks, effects, music, recogniser, voices
from .clip import RESOURCES, SOURCES

FINGERPRINTS = SOURCES / "fingerprints.json"
WORKERS = 3


def make(clip):
    with tempfile.TemporaryDirectory() as scratch:
        raw = clip.render(Path(scratch))
    audio.write_ogg(clip.file, audio.master(raw, clip.group.loudness, clip.loops), clip.group.quality)
    return clip


def remake(clips, everything, pool):
    recorded = json.loads(FINGERPRINTS.read_text("utf-8")) if FINGERPRINTS.exists() else {}
    made = {clip.resource: clip.fingerprint for clip in clips
            if not everything and clip.file.exists() and recorded.get(clip.resource) == clip.fingerprint}
    stale = [clip for clip in clips if clip.resource not in made]
    print(f"Remaking {len(stale)} of {len(clips)} clips", flush=True)
    try:
        for clip in pool.map(make, stale):
            made[clip.resource] = clip.fingerprint
    finally:
        FINGERPRINTS.write_text(json.dumps(made, indent=1, sort_keys=True, ensure_ascii=False) + "\n", "utf-8")


def check_files(clips):
    # The game matches clip names without regard to case.
    for resource, count in Counter(clip.resource.lower() for clip in clips).items():
        if count > 1:
            yield f"{resource}: {count} sources share this name"
    for file in sorted(set(RESOURCES.rglob("*.ogg")) - {clip.file for clip in clips}):
        yield f"{file.relative_to(RESOURCES)}: has no source"
    total = sum(clip.file.stat().st_size for clip in clips) / 2**20
    print(f"All clips: {total:.1f} MiB")
    if total >= checks.LARGEST_TOTAL_MIB:
        yield f"the clips together pass {checks.LARGEST_TOTAL_MIB} MiB"


def check_sound(clips, listing, pool):
    measured = list(zip(clips, pool.map(lambda clip: checks.measure(audio.read(clip.file)), clips)))
    levels = {}
    for clip, found in measured:
        levels.setdefault(clip.group.name, []).append(found.loudness)
        if listing:
            print(f"{clip.resource} | {found.seconds:.2f} s{', loops' if clip.loops else ''} | {clip.description}")
        yield from (f"{clip.resource}: {fault}" for fault in checks.faults(clip, found))
    for name, values in levels.items():
        print(f"{name}: {len(values)} clips, {min(values):.1f} to {max(values):.1f} dB")


def check_speech(clips, listing):
    """Has the recogniser listen to every line, and judges how many of the words it heard, by language.

    A line that runs on from another is heard after it, as the game plays it, but only its own words count.
    """
    for language, least_share in recogniser.LEAST_SHARE_HEARD.items():
        lines = [clip for clip in clips if clip.language == language]
        heard = recogniser.listen([[clip.heard_after.file, clip.file] if clip.heard_after else clip.file
                                   for clip in lines], language)
        scores = []
        for clip, text in zip(lines, heard, strict=True):
            before = clip.heard_after.said if clip.heard_after else None
            share = recogniser.share_heard(clip.said, text, language, before)
            scores.append((share, len(recogniser.words(clip.said, language)), clip, text))
        total = sum(count for _, count, _, _ in scores)
        total_heard = sum(round(share * count) for share, count, _, _ in scores)
        shown = scores if listing else [score for score in scores if score[0] < 1]
        for share, count, clip, text in sorted(shown, key=lambda score: score[0]):
            said = clip.said.replace("+", "")
            if clip.heard_after:
                said = f"({clip.heard_after.said.replace('+', '')}) {said}"
            print(f'{clip.file.stem} ({language}): {round(share * count)}/{count} of "{said}", heard "{text}"')
        print(f"The recogniser heard {total_heard} of {total} {language} words ({total_heard / total:.1%})")
        if total_heard < least_share * total:
            yield f"less than {least_share:.0%} of the {language} words were heard"
        for share, _, clip, _ in scores:
            if share < recogniser.LEAST_LINE_SHARE_HEARD:
                yield f"{clip.resource}: only {share:.0%} of its words were heard"


def main():
    parser = argparse.ArgumentParser(prog="remake", description=__doc__)
    parser.add_argument("--all", action="store_true", help="remake unchanged clips too")
    parser.add_argument("--list", action="store_true", help="print every clip's length and what each line is heard as")
    options = parser.parse_args()

    clips = [*voices.clips(), *music.clips(), *effects.clips()]
    with ThreadPoolExecutor(WORKERS) as pool:
        remake(clips, options.all, pool)
        faults = [*check_speech(clips, options.list), *check_sound(clips, options.list, pool), *check_files(clips)]
    for fault in faults:
        print(f"FAULT {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
