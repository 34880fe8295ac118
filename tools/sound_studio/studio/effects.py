"""Collects the effect recipes: functions that return a sound, marked with `effect`."""

import runpy

import numpy as np

from .audio import magnitude
from .clip import EFFECT, SHARED_FOLDER, SOURCES, Clip, code_of


def starting_quietly(loop):
    """Turns a loop to begin where it is quietest. A loop is heard from its first frame, so one that begins loud
    clicks; where it begins matters to nothing else in a steady sound."""
    return np.roll(loop, -int(np.argmin(magnitude(loop))), axis=0)


def effect(name, group=EFFECT, loops=False, seconds=(0.03, 3.0), variants=None):
    """Marks a recipe. With `variants`, it is called once for each value, which also fills the {} in its name."""

    def mark(recipe):
        calls = [()] if variants is None else [(variant,) for variant in variants]
        shape = starting_quietly if loops else lambda sound: sound
        recipe.clips = lambda made_from: [
            Clip(
                resource=f"{SHARED_FOLDER}/{name.format(*arguments)}",
                group=group,
                render=lambda _scratch, arguments=arguments: shape(recipe(*arguments)),
                recipe=made_from,
                description=recipe.__doc__,
                loops=loops,
                seconds=seconds,
            )
            for arguments in calls
        ]
        return recipe

    return mark


def clips():
    code = code_of("effects", "synth")
    for path in sorted((SOURCES / "effects").glob("*.py")):
        for value in runpy.run_path(str(path)).values():
            if hasattr(value, "clips"):
                yield from value.clips(path.read_text("utf-8") + code)
