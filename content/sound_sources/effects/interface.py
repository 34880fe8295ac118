"""Buttons, keys, rewards, and answers to a touch."""

from studio.clip import TICK, UNDER_VOICE
from studio.effects import effect
from studio.synth import (at, beep, bell, crackle, curve, decay, fade, horn, hz, knock, marimba, mix, notes, room,
                          series, shaped, tone, whoosh, wobble)


def bubble(pitch, seconds):
    return decay(tone(seconds, [pitch, pitch * 1.7, pitch * 2.3, pitch * 2.5]))


def chord(instrument, names, seconds):
    return notes(instrument, 0, names, seconds) / len(names.split()) ** 0.5


@effect("Button - Click", seconds=(0.03, 0.2))
def button_click():
    """a short, round click"""
    return mix(bubble(420, 0.09), 0.3 * knock(900, 0.04))


@effect("knopka 1")
def soft_click():
    """a soft wooden click"""
    return mix(knock(700, 0.08), at(0.045, 0.5 * knock(1050, 0.07)))


@effect("no")
def ok_button():
    """two neutral notes, for the OK button"""
    return notes(marimba, 0.12, "G5 D5", 0.35)


@effect("wrong")
def wrong():
    """a gentle, falling "uh-oh" buzz"""
    return mix(horn(hz("E4"), 0.17), at(0.2, horn(hz("C4"), 0.32)))


@effect("dial/dial_{}", UNDER_VOICE, variants=range(1, 7), seconds=(0.05, 0.25))
def dial_key(key):
    """a telephone key tone"""
    row, column = divmod(key - 1, 3)
    return mix(beep((697, 852)[row], 0.15), 0.6 * beep((1209, 1336, 1477)[column], 0.15))


@effect("terminal_button")
def terminal_key():
    """a card terminal's beep"""
    return mix(beep(hz("B5"), 0.11), 0.4 * knock(600, 0.03))


@effect("CheckoutBeep")
def barcode():
    """a barcode reader's beep"""
    return beep(hz("G6"), 0.17)


@effect("Pravilnaa posilka", UNDER_VOICE)
def right_parcel():
    """a bright success chime"""
    return room(notes(bell, 0.085, "G5 C6 E6 G6", 0.8))


@effect("PopUpMenuShowHide")
def panel_pop():
    """a soft, low pop"""
    return bubble(260, 0.16)


@effect("Win")
def win():
    """a short fanfare"""
    call = mix(notes(horn, 0.13, "G4 C5 E5", 0.12), at(0.39, horn(hz("G5"), 0.24)), at(0.65, horn(hz("E5"), 0.12)))
    return room(mix(call, at(0.78, chord(horn, "C4 G4 E5 G5", 0.9)), at(0.78, 0.5 * notes(bell, 0.07, "C6 E6 G6 C7", 1))))


@effect("Fanfare", seconds=(1, 4))
def fanfare():
    """a longer fanfare, for the end of a task"""
    steps = [(0, "F4 A4 C5", 0.14), (0.16, "F4 A4 C5", 0.14), (0.32, "F4 C5 F5", 0.4), (0.8, "F4 A#4 D5", 0.28),
             (1.12, "G4 C5 E5", 0.28), (1.44, "F3 A4 C5 F5", 1.1)]
    brass = mix(*(at(start, chord(horn, names, seconds)) for start, names, seconds in steps))
    return room(mix(brass, at(1.44, 0.5 * notes(bell, 0.08, "F5 A5 C6 F6 A6 C7", 1.1))), 0.9)


@effect("Pop")
def pop():
    """a bubble popping, for a touch"""
    return bubble(520, 0.11)


@effect("Sparkle")
def sparkle():
    """a quick glitter, for a touch"""
    return room(shaped(notes(bell, 0.05, "E6 A6 C#7 B6 E7", 0.45), [1, 0.6]), amount=0.3)


@effect("Boing")
def boing():
    """a spring, for a touch"""
    pitch = curve(0.7, [170, 300, 340, 360, 370]) * wobble(0.7, [16, 10], 0.14)
    return decay(tone(0.7, pitch, (1, 0.6, 0.3, 0.15)))


@effect("Throw", seconds=(0.1, 0.6))
def throw():
    """a short whoosh"""
    return whoosh(0.35, [450, 1500, 700])


@effect("Zvyk zaleta", UNDER_VOICE, seconds=(0.1, 0.7))
def fly_in():
    """a rising swish that ends in a pop"""
    return mix(whoosh(0.3, [500, 2400]), at(0.2, 0.6 * bubble(560, 0.14)))


@effect("feierverk")
def firework():
    """a small firework: a whistle, a puff and glitter"""
    whistle = shaped(tone(0.3, [800, 1700]), [0, 0.3, 0.2, 0])
    glitter = mix(shaped(crackle(0.8, 45, 3200), [0.7, 0]), 0.25 * notes(bell, 0.09, "G6 E6 C7 A6", 0.5))
    return room(mix(whistle, at(0.28, mix(knock(170, 0.25), 0.6 * whoosh(0.15, [1400, 500]))), at(0.36, glitter)))


@effect("CoinCollect")
def coin_collect():
    """a bright coin ding"""
    return mix(0.6 * bell(hz("D6"), 0.2), at(0.06, bell(hz("A6"), 0.6)))


@effect("EncirclePointComplete", TICK, seconds=(0.03, 0.2))
def point_joined():
    """a tiny chime that may be played every frame"""
    return fade(bell(hz("E6"), 0.14), 0.006, 0.03)


@effect("EncirclePointNote")
def point_note():
    """a plain bell note, for a source whose pitch climbs from one half"""
    return bell(hz("C6"), 0.5)


@effect("EncirclePuzzleComplete")
def constellation_done():
    """a sparkling flourish"""
    run = notes(bell, 0.06, "C5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.9)
    return room(mix(run, at(0.7, chord(bell, "C6 E6 G6", 1.4))), 1.0, 0.35)


@effect("Constructions{}", variants=range(1, 4))
def piece_snaps(variant):
    """a piece snapping into place"""
    pitches = ([620, 930], [1100, 1000, 740], [480, 1250])[variant - 1]
    return series(0.06, [knock(pitch, 0.09, seed) for seed, pitch in enumerate(pitches)])
