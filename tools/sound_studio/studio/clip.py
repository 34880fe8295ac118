"""What a clip is, and where its sources and its Ogg file live."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

CONTENT = Path(__file__).resolve().parents[3] / "content"
SOURCES = CONTENT / "sound_sources"
RESOURCES = CONTENT / "resources"
SHARED_FOLDER = "Sounds/NonLanguage"


@dataclass(frozen=True)
class Group:
    """Clips that are levelled alike."""

    name: str
    loudness: float  # dB, as audio.loudness measures it
    quality: int  # Vorbis quality


VOICE = Group("voice", -18, 3)
MUSIC = Group("music", -18, 4)  # under voices, which must stand well over it
# The game plays every tune at the same low volume, so a tune that nothing speaks over is made louder, to sound as
# loud as the scenes that speak.
LONE_MUSIC = Group("lone music", -10, 4)
TUNES = (MUSIC, LONE_MUSIC)
EFFECT = Group("effect", -21, 5)
# An effect that the game plays together with a voice line, such as the chime under a word of praise, is levelled
# well below the others, so that the words stand over it.
UNDER_VOICE = Group("effect under a voice", -30, 5)
BACKGROUND = Group("background", -24, 8)
TICK = Group("tick", -27, 5)


@dataclass(frozen=True)
class Clip:
    resource: str  # the path that the game asks for
    group: Group
    render: Callable[[Path], np.ndarray]  # given an empty scratch folder
    recipe: str  # everything that the sound depends on
    description: str
    loops: bool = False
    seconds: tuple[float, float] = (0.03, 8.0)  # the shortest and longest that the game can use
    said: str | None = None  # the words that a listener should hear
    language: str | None = None  # in which they are said
    heard_after: "Clip | None" = None  # the line that the game always plays just before this one

    @property
    def file(self):
        return RESOURCES / f"{self.resource}.ogg"

    @property
    def fingerprint(self):
        made_from = repr((self.recipe, self.group, self.loops)) + code_of("audio")
        return hashlib.sha256(made_from.encode()).hexdigest()[:16]


def code_of(*modules):
    """The text of studio modules, for the recipes of the clips that they shape."""
    return "".join(Path(__file__).with_name(f"{name}.py").read_text("utf-8") for name in modules)
