"""Has a speech recogniser listen to the English lines. It is told nothing about the script."""

import re
import tempfile
from pathlib import Path

import numpy as np

from . import audio

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
MODEL_RATE = 16000
LEAST_SHARE_HEARD = 0.8


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def words_heard(said, heard):
    """How many of the words said were heard, in their order."""
    best = [0] * (len(words(heard)) + 1)
    for word in words(said):
        before = best.copy()
        for index, candidate in enumerate(words(heard)):
            best[index + 1] = before[index] + 1 if word == candidate else max(before[index + 1], best[index])
    return best[-1]


def listen(files):
    """What is heard in each file."""
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        for index, file in enumerate(files):
            padded = np.pad(audio.read(file, MODEL_RATE), MODEL_RATE // 4)
            # The model has never met digital silence, and hears words in it.
            room_tone = np.random.RandomState(0).normal(0, 0.0002, len(padded))
            (scratch / f"{index}.raw").write_bytes(audio.pcm(padded + room_tone))
        (scratch / "list").write_text("".join(f"{index}\n" for index in range(len(files))))
        audio.run("pocketsphinx_batch", "-adcin", "yes", "-cepdir", scratch, "-cepext", ".raw",
                  "-remove_noise", "no", "-remove_silence", "no",
                  "-ctl", scratch / "list", "-hyp", scratch / "heard", "-hmm", MODEL / "en-us",
                  "-lm", MODEL / "en-us.lm.bin", "-dict", MODEL / "cmudict-en-us.dict")
        return [line.rpartition("(")[0].strip() for line in (scratch / "heard").read_text().splitlines()]
