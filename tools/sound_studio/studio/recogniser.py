"""Has a speech recogniser listen to the lines, in English and in Russian. It is told only the language.

Whisper is downloaded from huggingface.co on first use, and kept in the usual Hugging Face cache. What it heard is
kept too, by the bytes of each file, so that a check of unchanged clips takes no time.
"""

import hashlib
import json
import os
import re
import threading
from pathlib import Path

import numpy as np

from . import audio

MODEL = "openai/whisper-small"
MODEL_REVISION = "973afd24965f72e36ca33b3055d56a652f456b4d"
MODEL_RATE = 16000
BATCH = 8
RUN_ON_GAP = 0.3  # seconds between a line and the one that runs on from it
LANGUAGE_CODES = {"English": "en", "Russian": "ru"}
# Of the words said, the shares that must be heard: all lines of a language together, and any one line.
LEAST_SHARE_HEARD = {"English": 0.95, "Russian": 0.90}
LEAST_LINE_SHARE_HEARD = 0.8
HEARD_CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "bluvo-post" / "heard.json"

ONES = {
    "English": "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
               "seventeen eighteen nineteen".split(),
    "Russian": "ноль один два три четыре пять шесть семь восемь девять десять одиннадцать двенадцать тринадцать "
               "четырнадцать пятнадцать шестнадцать семнадцать восемнадцать девятнадцать".split(),
}
TENS = {
    "English": [None, None, *"twenty thirty forty fifty sixty seventy eighty ninety".split()],
    "Russian": [None, None, *"двадцать тридцать сорок пятьдесят шестьдесят семьдесят восемьдесят девяносто".split()],
}

# Words that are written in more than one way, and the numbers that a listener cannot tell from other words: a child
# who hears "Two!" alone hears no spelling.
SPELLINGS = {"alright": ["all", "right"], "ok": ["okay"],
             "won": ["one"], "to": ["two"], "too": ["two"], "for": ["four"], "ate": ["eight"]}


def number_words(number, language):
    """A number below a hundred as it is said; any other stays in digits."""
    if number < 20:
        return [ONES[language][number]]
    if number < 100:
        tens, ones = divmod(number, 10)
        return [TENS[language][tens]] + ([ONES[language][ones]] if ones else [])
    return [str(number)]


def words(text, language="English"):
    """The words of a text, so that two ways of writing the same speech compare equal."""
    text = text.lower().replace("+", "").replace("ё", "е").replace("'", "").replace("’", "")
    found = []
    for word in re.findall(r"[^\W_]+", text):
        found += number_words(int(word), language) if word.isdigit() else SPELLINGS.get(word, [word])
    return found


def words_heard(said, heard, language="English"):
    """How many of the words said were heard, in their order."""
    heard = words(heard, language)
    best = [0] * (len(heard) + 1)
    for word in words(said, language):
        before = best.copy()
        for index, candidate in enumerate(heard):
            best[index + 1] = before[index] + 1 if word == candidate else max(before[index + 1], best[index])
    return best[-1]


_model = None
_model_lock = threading.Lock()


def model():
    global _model
    with _model_lock:
        if _model is None:
            import torch
            from transformers import WhisperForConditionalGeneration, WhisperProcessor
            from transformers.utils import logging

            logging.set_verbosity_error()
            logging.disable_progress_bar()
            torch.set_num_threads(min(8, os.cpu_count() or 1))
            _model = (WhisperProcessor.from_pretrained(MODEL, revision=MODEL_REVISION),
                      WhisperForConditionalGeneration.from_pretrained(MODEL, revision=MODEL_REVISION).eval())
        return _model


def transcribe(samples, language):
    import torch

    processor, whisper = model()
    features = processor(samples, sampling_rate=MODEL_RATE, return_tensors="pt", return_attention_mask=True)
    with torch.inference_mode():
        tokens = whisper.generate(features.input_features, attention_mask=features.get("attention_mask"),
                                  language=LANGUAGE_CODES[language], task="transcribe", num_beams=1, do_sample=False)
    return [text.strip() for text in processor.batch_decode(tokens, skip_special_tokens=True)]


def listen(files, language):
    """What is heard in each file. In place of a file may stand a list of them, heard one after another."""
    files = [file if isinstance(file, list) else [file] for file in files]
    cache = json.loads(HEARD_CACHE.read_text("utf-8")) if HEARD_CACHE.exists() else {}
    keys = [hashlib.sha256(f"{MODEL}@{MODEL_REVISION} {language} ".encode()
                           + b"".join(Path(file).read_bytes() for file in parts)).hexdigest() for parts in files]
    unheard = [index for index, key in enumerate(keys) if key not in cache]
    gap = np.zeros(round(RUN_ON_GAP * MODEL_RATE))
    for start in range(0, len(unheard), BATCH):
        batch = unheard[start:start + BATCH]
        samples = [np.concatenate([part for file in files[index]
                                   for part in (gap, audio.columns(audio.read(file, MODEL_RATE)).mean(axis=1))][1:])
                   for index in batch]
        for index, text in zip(batch, transcribe(samples, language), strict=True):
            cache[keys[index]] = text
        HEARD_CACHE.parent.mkdir(parents=True, exist_ok=True)
        HEARD_CACHE.write_text(json.dumps(cache, ensure_ascii=False, indent=0), "utf-8")
    return [cache[key] for key in keys]


def share_heard(said, heard, language, said_before=None):
    """The share of the words said that were heard. Words said before, which were heard first, do not count."""
    before = words_heard(said_before, heard, language) if said_before else 0
    combined = f"{said_before} {said}" if said_before else said
    return (words_heard(combined, heard, language) - before) / len(words(said, language))
