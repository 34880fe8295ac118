"""Speaks the voice script. Each synthesiser is a function from a text and a cast entry to a WAV file."""

import re
import tomllib
from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage

from . import audio, synth
from .clip import SOURCES, VOICE, Clip, code_of

LANGUAGES = ("English", "Russian")
LINE_RESOURCE = "Sounds/MultiLanguage/{language}/{id}"
SENTENCE_GAP = 0.3  # seconds: small children need a moment between two thoughts

HTS_MODEL = Path("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice")
HTS_MODEL_PITCH = 173  # Hz
# Words that Festival's dictionary lacks, or says with a stiff "t".
PRONUNCIATIONS = """(lex.add.entry '("tavi" nil (((t aa) 1) ((v iy) 0))))
                    (lex.add.entry '("letter" nil (((l eh d) 1) ((er) 0))))
                    (lex.add.entry '("letters" nil (((l eh d) 1) ((er z) 0))))
                    (lex.add.entry '("button" nil (((b ah t) 1) ((ax n) 0))))
                    (lex.add.entry '("buttons" nil (((b ah t) 1) ((ax n z) 0))))"""


def recast_hts_model(pitch, melody, warp):
    """The bytes of the English voice model with another pitch, pitch range and throat size.

    Festival ignores the vocoder's own pitch option, and shifting finished speech garbles it,
    so the model's statistics of log pitch are changed instead.
    """
    header, marker, body = HTS_MODEL.read_bytes().partition(b"[DATA]\n")
    body = bytearray(body)

    def table(name, counts, width):
        first, last = map(int, re.search(re.escape(name) + rb":(\d+)-(\d+)", header).groups())
        first += 4 * counts
        return np.frombuffer(body, "<f4", (last + 1 - first) // 4, first).reshape(-1, width)

    # A row: the means of log pitch and of its two derivatives, their variances, the chance of voicing.
    states = table(b"STREAM_PDF[LF0]", counts=5, width=7)
    states[:, 0] = np.log(pitch) + melody * (states[:, 0] - np.log(HTS_MODEL_PITCH))
    states[:, 1:3] *= melody
    states[:, 3:6] *= melody**2
    # A row: the mean and the variance of a sentence's pitch variance.
    table(b"GV_PDF[LF0]", counts=1, width=2)[:] *= (melody**2, melody**4)
    return re.sub(rb"ALPHA=[\d.]+", f"ALPHA={warp}".encode(), header) + marker + body


def festival(setup, text, wav):
    script = wav.with_suffix(".scm")
    script.write_text(f'{setup}\n(utt.save.wave (utt.synth (Utterance Text "{text}")) "{wav}" \'riff)\n', "utf-8")
    audio.run("festival", "--batch", script)


def speak_hts(text, wav, pitch, melody, warp, pace):
    model = wav.with_suffix(".htsvoice")
    model.write_bytes(recast_hts_model(pitch, melody, warp))
    festival(f"""(voice_cmu_us_slt_arctic_hts)
                 {PRONUNCIATIONS}
                 (set! hts_engine_params '(("-m" "{model}") ("-r" {pace}) ("-b" 0.1) ("-u" 0.5)))""", text, wav)


def speak_flite(text, wav, voice, pace):
    audio.run("flite", "-voice", voice, "--setf", f"duration_stretch={1 / pace}", "-t", text, "-o", wav)


def speak_russian(text, wav, pitch=None, formants=1.0, pace=1.0):
    """The one Russian voice is a man's; given a pitch, Praat turns it into somebody else's."""
    festival("(voice_msu_ru_nsh_clunits)", text, wav)
    if pitch:
        script = wav.with_suffix(".praat")
        script.write_text(f"""random_initializeWithSeedUnsafelyButPredictably: 1
                              Read from file: "{wav}"
                              Resample: {audio.RATE}, 50
                              Change gender: 70, 300, {formants}, {pitch}, 0.9, {1 / pace}
                              Scale peak: 0.9
                              Save as WAV file: "{wav}"
                           """, "utf-8")
        audio.run("praat_nogui", "--no-pref-files", "--run", script)


SYNTHESISERS = {"hts": speak_hts, "flite": speak_flite, "russian": speak_russian}


def even_out(speech):
    """Holds back the loudest vowels, so that the small words between them carry over the music."""
    level = np.sqrt(ndimage.gaussian_filter1d(speech**2, audio.frames(0.012)))
    return speech / np.maximum(level / (level.max() * audio.gain(-14)), 1) ** 0.25


def render(text, synthesiser, settings, scratch):
    """Speaks sentence by sentence, so that each gets a whole tune of its own and a pause after it."""
    wav = scratch / "sentence.wav"
    parts = []
    for sentence in re.split(r"(?<=[.!?])\s+", text):
        SYNTHESISERS[synthesiser](sentence, wav, **settings)
        spoken = audio.trim(even_out(synth.highpass(audio.read(wav), 70)))
        parts += [spoken * audio.gain(-audio.loudness(spoken)), np.zeros(audio.frames(SENTENCE_GAP))]
    return np.concatenate(parts[:-1])


def clips():
    script = tomllib.loads((SOURCES / "voices.toml").read_text("utf-8"))
    code = code_of("voices", "synth")
    for line_id, line in script["lines"].items():
        for language in LANGUAGES:
            text = line[language]
            settings = script["cast"][line["speaker"]][language] | line.get("delivery", {}).get(language, {})
            synthesiser = settings.pop("synthesiser")
            yield Clip(
                resource=line.get("resource", LINE_RESOURCE).format(language=language, id=line_id),
                group=VOICE,
                render=partial(render, text, synthesiser, settings),
                recipe=repr((text, synthesiser, settings)) + code,
                description=f"{line['speaker']}: {text.replace('+', '')}",
                seconds=tuple(line.get("seconds", (0.2, 7.0))),
                english=text if language == "English" else None,
            )
