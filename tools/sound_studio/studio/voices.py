"""Speaks the voice script. Each synthesiser is a function from a text and a cast entry to a WAV file."""

import json
import re
import tomllib
import wave
from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from . import audio, synth
from .clip import SOURCES, VOICE, Clip, code_of

LANGUAGES = ("English", "Russian")
LINE_RESOURCE = "Sounds/MultiLanguage/{language}/{id}"
SENTENCE_GAP = 0.3  # seconds: small children need a moment between two thoughts


def festival(setup, text, wav):
    script = wav.with_suffix(".scm")
    script.write_text(f'{setup}\n(utt.save.wave (utt.synth (Utterance Text "{text}")) "{wav}" \'riff)\n', "utf-8")
    audio.run("festival", "--batch", script)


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


PIPER_VOICES = "rhasspy/piper-voices"
PIPER_REVISION = "787e2bde51f316fdd6727dbe37b765f37c766413"
PIPER_SEED = 0
PIPER_THREADS = 2
SIBILANCE = 6000  # Hz


def piper_files(name):
    """The model and the settings of a Piper voice, such as en_US-ljspeech-medium, downloaded once and cached."""
    from huggingface_hub import hf_hub_download

    language, data_set, quality = name.split("-")
    path = f"{language.split('_')[0]}/{language}/{data_set}/{quality}/{name}.onnx"
    return [Path(hf_hub_download(PIPER_VOICES, file, revision=PIPER_REVISION)) for file in (path, path + ".json")]


def stress_marked(text):
    """Russian text with each + before a vowel turned into the combining acute accent after it, which espeak-ng takes
    for the stress."""
    return re.sub(r"\+(\w)", "\\1\u0301", text)


def speak_piper(text, wav, voice, speaker=None, pace=1.0, pitch=1.0, noise=None, rhythm=None, hiss=0.5):
    """A neural voice. `pitch` raises voice and throat together a little, by speaking slower and playing faster;
    `hiss` is what is left of the sound above SIBILANCE, where these voices hiss their s-sounds.

    The model draws random noise, so it is loaded anew and seeded alike for each sentence: the same text gives the
    same sound.
    """
    import onnxruntime
    from piper import PiperConfig, PiperVoice, SynthesisConfig

    model, settings = piper_files(voice)
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = PIPER_THREADS
    onnxruntime.set_seed(PIPER_SEED)
    session = onnxruntime.InferenceSession(model, sess_options=options, providers=["CPUExecutionProvider"])
    piper = PiperVoice(session=session, config=PiperConfig.from_dict(json.loads(settings.read_text("utf-8"))))
    config = SynthesisConfig(speaker_id=speaker, length_scale=pitch / pace, noise_scale=noise, noise_w_scale=rhythm,
                             normalize_audio=False)
    spoken = np.concatenate([chunk.audio_float_array for chunk in piper.synthesize(stress_marked(text), config)])
    above = signal.butter(4, SIBILANCE, "highpass", fs=piper.config.sample_rate, output="sos")
    spoken = spoken - (1 - hiss) * signal.sosfiltfilt(above, spoken)
    spoken *= 0.9 / max(np.abs(spoken).max(), 1e-6)
    with wave.open(str(wav), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(round(piper.config.sample_rate * pitch))
        file.writeframes(audio.pcm(spoken))


SYNTHESISERS = {"piper": speak_piper, "russian": speak_russian}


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
    made = {}
    for line_id, line in script["lines"].items():
        for language in LANGUAGES:
            text = line[language]
            spoken = line.get("spoken", {}).get(language, text)
            settings = script["cast"][line["speaker"]][language] | line.get("delivery", {}).get(language, {})
            synthesiser = settings.pop("synthesiser")
            made[line_id, language] = Clip(
                resource=line.get("resource", LINE_RESOURCE).format(language=language, id=line_id),
                group=VOICE,
                render=partial(render, spoken, synthesiser, settings),
                recipe=repr((spoken, synthesiser, settings)) + code,
                description=f"{line['speaker']}: {text.replace('+', '')}",
                seconds=tuple(line.get("seconds", (0.2, 7.0))),
                said=text,
                language=language,
                heard_after=made[line["after"], language] if "after" in line else None,
            )
    return list(made.values())
