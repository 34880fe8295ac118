"""The rocket's flight, and the jigsaw pictures that come to life."""

from studio.clip import BACKGROUND
from studio.effects import effect
from studio.synth import (at, beep, bell, buzz, curve, fade, highpass, hz, knock, lowpass, metal, mix, noise, notes,
                          room, series, shaped, steady_noise, throat, tone, whoosh, wobble)

PICTURE_SECONDS = (1, 3)


def blast(seconds):
    roar = noise(seconds, [160, 300, 600, 1100], 2) * wobble(seconds, 17, 0.2)
    return fade(mix(roar, 0.12 * tone(seconds, [110, 200, 520], (1, 0.4))), seconds / 5, seconds / 2)


def fly_by(pitch, seed):
    engine = tone(1.9, [pitch, pitch, pitch * 0.95, pitch * 0.65, pitch * 0.6], (1, 0.4, 0.2))
    return shaped(mix(noise(1.9, [pitch * 2, pitch * 4, pitch], 1.4, seed), 0.3 * engine), [0, 0.35, 1, 0.45, 0.12, 0])


def whirr(seconds, pitch):
    return fade(lowpass(buzz(seconds, pitch), 1600) * wobble(seconds, 31, 0.3), 0.05, 0.08)


def saucer(pitch, rate):
    return room(fade(tone(2, curve(2, pitch) * wobble(2, rate, 0.08), (1, 0.15, 0.1)), 0.2, 0.6), amount=0.3)


@effect("EngineExhaust", BACKGROUND, loops=True)
def exhaust():
    """a steady, soft rocket roar"""
    return (steady_noise(3, 240, 2) + 0.25 * steady_noise(3, 900, 1.5, 1)) * wobble(3, 13, 0.12)


@effect("LiftOff", seconds=(3, 4))
def lift_off():
    """ignition and a rising whoosh"""
    return mix(0.5 * whoosh(0.5, [900, 250]), at(0.1, blast(3.6)))


@effect("CanHit{}", variants=range(1, 6), seconds=(0.1, 0.6))
def can_hit(variant):
    """a tin-can bonk"""
    pitch = (330, 392, 440, 294, 523)[variant - 1]
    return mix(metal(pitch, 0.32), 0.6 * knock(pitch * 0.7, 0.1, variant))


@effect("Rocket", seconds=PICTURE_SECONDS)
def rocket():
    """a rocket's blast"""
    return blast(2)


@effect("Satelite", seconds=PICTURE_SECONDS)
def satellite():
    """a satellite's echoing beeps"""
    ping = notes(beep, 0.13, "E6 E6 B5", 0.08)
    return room(series(0.6, [ping, 0.7 * ping, 0.4 * ping]), 0.9, 0.4)


@effect("MoonWalker", seconds=PICTURE_SECONDS)
def rover():
    """a rover whirring over stones"""
    stones = series(0.19, [knock(300 + 60 * (stone % 3), 0.07, stone) for stone in range(8)])
    return mix(whirr(1.7, [90, 170, 150, 190, 110]), at(0.1, 0.5 * stones), at(1.75, 0.4 * notes(beep, 0.12, "C6 G6", 0.09)))


@effect("Antena", seconds=PICTURE_SECONDS)
def antenna():
    """a radio sweeping for a station"""
    sweep = mix(0.6 * tone(1.5, [500, 1500, 700, 1800, 900, 1050]), 0.4 * noise(1.5, [900, 2200, 1200], 1))
    return mix(fade(sweep, 0.15, 0.3), at(1.45, 0.5 * notes(beep, 0.12, "C6 C6 C6", 0.07)))


@effect("BlueShuttle", seconds=PICTURE_SECONDS)
def blue_shuttle():
    """a low fly-by"""
    return fly_by(300, 1)


@effect("WhiteShuttle", seconds=PICTURE_SECONDS)
def white_shuttle():
    """a high fly-by"""
    return fly_by(520, 2)


@effect("Astronaut", seconds=PICTURE_SECONDS)
def astronaut():
    """cheerful radio chatter between two pips"""
    vowels = [(190, 700, 1200), (230, 400, 2100), (210, 550, 900), (180, 700, 1500), (240, 350, 2200), (270, 600, 1000)]
    chatter = series(0.19, [fade(throat(0.17, [pitch, pitch * 1.12, pitch], [[350, low, low], [1400, high]], 0.1), 0.03, 0.06)
                            for pitch, low, high in vowels])
    radio = mix(highpass(chatter, 450), 0.07 * fade(noise(1.2, 1800, 1.5), 0.03, 0.03))
    return mix(0.25 * beep(1500), at(0.18, radio), at(1.45, 0.25 * beep(1400)))


@effect("Teleskop", seconds=PICTURE_SECONDS)
def telescope():
    """a lens whirring into focus, and a twinkle"""
    return mix(whirr(0.5, [240, 340]), at(0.6, whirr(0.35, [330, 260])), at(0.97, 0.6 * knock(1000)),
               at(1.1, 0.6 * bell(hz("G6"), 0.8)))


@effect("NLO", seconds=PICTURE_SECONDS)
def flying_saucer():
    """a low, wobbling hum"""
    return saucer([300, 460, 380, 520], 7)


@effect("NLOpink", seconds=PICTURE_SECONDS)
def pink_saucer():
    """a high, wobbling hum"""
    return saucer([780, 560, 840, 700, 1000], 10)


@effect("Robot", seconds=PICTURE_SECONDS)
def robot():
    """a robot's bleeps"""
    return mix(notes(beep, 0.11, "C5 G5 E5 C6 A4 F5", 0.09), at(0.7, 0.8 * whirr(0.35, [150, 260])),
               at(1.1, beep([500, 620, 1100], 0.28)))
