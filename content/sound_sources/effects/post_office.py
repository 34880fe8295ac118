"""Parcels, paper, money and the machines indoors."""

from studio.clip import BACKGROUND, TICK, UNDER_VOICE
from studio.effects import effect
from studio.synth import (at, bell, buzz, crackle, decay, fade, hz, knock, looped, lowpass, metal, mix, noise, room,
                          series, shaped, steady_noise, thud, tone, whoosh, wobble)


def cardboard(seed=0):
    return mix(thud(150, 0.18), 0.9 * decay(noise(0.13, 480, 1.8, seed)), 0.5 * knock(290, 0.09))


def coin(pitch):
    return mix(*(at(start, size * metal(pitch, 0.25)) for start, size in [(0, 1), (0.09, 0.55), (0.15, 0.3), (0.19, 0.15)]))


@effect("korobka")
def box_put_down():
    """a cardboard thud"""
    return mix(cardboard(), at(0.09, 0.3 * cardboard(1)))


@effect("shtamp", seconds=(0.3, 0.7))
def stamp():
    """a rubber stamp pressed and lifted; it lasts as long as the press"""
    return mix(thud(125, 0.25), 0.8 * knock(330, 0.12), at(0.33, 0.3 * knock(760, 0.08)))


@effect("rospis", BACKGROUND, seconds=(0.3, 1.2))
def pen():
    """a pen scribbling"""
    strokes = [(0, 0.16, 2200), (0.14, 0.12, 3000), (0.25, 0.2, 2000), (0.44, 0.1, 3200), (0.53, 0.22, 2400)]
    return mix(*(at(start, whoosh(seconds, [pitch, pitch * 1.4], seed) * wobble(seconds, 70, 0.4))
                 for seed, (start, seconds, pitch) in enumerate(strokes)))


@effect("Pismo")
def letter():
    """a letter sliding into a box, and the flap closing"""
    return mix(0.6 * whoosh(0.24, [2800, 1500]), at(0.2, 0.7 * cardboard()), at(0.3, 0.4 * metal(520, 0.18)))


@effect("PageTear")
def page_tear():
    """a calendar sheet torn off"""
    return mix(shaped(crackle(0.4, 70, 2300), [0.4, 1, 0.7]), at(0.3, 0.6 * whoosh(0.35, [1800, 900])))


@effect("NoteRustle")
def note_rustle():
    """a banknote rustling"""
    return mix(fade(crackle(0.3, 30, 2800), 0.02, 0.1), 0.6 * whoosh(0.32, [2000, 3200]))


@effect("CoinClink")
def coin_clink():
    """a coin settling on the table"""
    return coin(1900)


@effect("CheckoutCasa")
def till():
    """a parcel put on the desk, and the till's rattle and bell"""
    rattle = series(0.04, [knock(pitch, 0.04) for pitch in (900, 1100, 950, 1200)])
    return mix(cardboard(), at(0.15, 0.4 * rattle), at(0.33, mix(0.4 * bell(hz("A6"), 0.55), 0.2 * coin(1700))))


@effect("DoorBell")
def door_bell():
    """a ding-dong, for a visitor"""
    return room(mix(bell(hz("E5"), 1.0), at(0.38, bell(hz("C5"), 1.4))))


@effect("телефон", seconds=(2, 3))
def telephone():
    """a desk telephone ringing twice"""
    ring = series(0.045, [mix(bell((1050, 1320)[strike % 2], 0.35), 0.15 * metal(1100, 0.1)) for strike in range(16)])
    return room(series(1.15, [ring, ring]))


@effect("telejka", BACKGROUND, loops=True)
def cart():
    """cart wheels rolling over a floor"""
    bumps = series(0.2, [size * knock(pitch, 0.08, seed) for seed, (size, pitch) in
                         enumerate([(0.6, 260), (0.3, 340), (0.45, 290), (0.25, 380)] * 3)])
    squeak = shaped(tone(0.16, [1150, 1400, 1300]), [0, 0.07, 0])
    rumble = steady_noise(2.4, 300, 1.8) * wobble(2.4, 5, 0.3)
    return 0.6 * rumble + looped(2.4, mix(at(0.1, bumps), at(0.5, squeak), at(1.7, squeak)))


@effect("Ekskalator", UNDER_VOICE, loops=True)
def belt():
    """a belt humming over its rollers"""
    hum = tone(2, 98, (0.7, 1, 0.6, 0.4, 0.15, 0.1)) * wobble(2, 2, 0.12)
    rollers = series(0.25, [knock((420, 360)[index % 2], 0.06, index) for index in range(8)])
    return 0.5 * hum + 0.3 * steady_noise(2, 600, 1.8) + 0.3 * looped(2, at(0.1, rollers))


@effect("Tikaut shasi", BACKGROUND, loops=True)
def wall_clock():
    """a wall clock's tick-tock"""
    return looped(2, at(0.02, room(series(0.5, [knock(pitch, 0.07) for pitch in (1150, 850) * 2]), 0.3)))


@effect("Timer", TICK, loops=True)
def timer():
    """fast ticking"""
    return looped(1, at(0.02, series(0.125, [knock(pitch, 0.05) for pitch in (1400, 1100) * 4])))


@effect("jalyzi")
def shutters():
    """roller shutters going up"""
    slats = series(0.055, [mix(knock(380 + 9 * slat, 0.07, slat), 0.3 * metal(700 + 11 * slat, 0.08)) for slat in range(25)])
    return room(mix(shaped(slats, [0.3, 0.8, 0.8, 0.6]), 0.3 * whoosh(1.5, [600, 1300]), at(1.4, knock(240, 0.2))))


@effect("lazer", seconds=(0.5, 0.7))
def scan():
    """a scanning beam's sweep"""
    return fade(tone(0.6, [500, 1300, 700], (1, 0.2)) * wobble(0.6, 28, 0.4), 0.05, 0.15)


@effect("TubeRotate")
def ratchet():
    """a short turn of a ratchet"""
    return series(0.045, [knock(pitch, 0.06, pitch) for pitch in (800, 880, 960, 1040, 620)])


@effect("DialTick", TICK)
def dial_tick():
    """one tooth of the capsule's winding wheel"""
    return knock(950, 0.06)


@effect("ElectricsBGMechanizm", BACKGROUND, loops=True, seconds=(2, 5))
def machine():
    """a friendly machine at work; it starts and ends quietly, so it can also be played once"""
    stroke = mix(thud(140, 0.2), at(0.2, 0.4 * metal(620, 0.15)), at(0.4, 0.5 * whoosh(0.28, [2200, 1200])),
                 at(0.6, 0.4 * knock(820)))
    hum = lowpass(buzz(3.2, 110), 700) * wobble(3.2, 2.5, 0.3)
    return looped(3.2, mix(at(0.03, series(0.8, [stroke] * 4)), 0.18 * fade(hum, 0.08, 0.08)))
