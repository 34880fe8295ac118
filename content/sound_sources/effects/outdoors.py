"""Animals, weather and vehicles."""

from studio.clip import BACKGROUND, TICK, UNDER_VOICE
from studio.effects import effect
from studio.synth import (at, beep, buzz, crackle, curve, decay, fade, highpass, horn, hz, knock, looped, lowpass,
                          metal, mix, noise, room, series, shaped, steady_noise, throat, thud, tone, whoosh, wobble)


def chirp(seconds, pitch):
    return fade(tone(seconds, pitch, (1, 0.05)), seconds / 3, seconds / 2)


@effect("Ptizu", UNDER_VOICE, seconds=(5, 9))
def birds():
    """morning birdsong"""
    tweets = series(0.17, [chirp(0.1, [2600, 3900, 3300])] * 3)
    trill = shaped(series(0.06, [chirp(0.045, [4000, 3000])] * 10), [0.3, 0.8, 0.4])
    call = mix(chirp(0.25, [2900, 3100, 3000]), at(0.3, chirp(0.32, [2450, 2350])))
    warble = series(0.11, [chirp(0.1, [pitch, pitch * 1.25, pitch * 0.9]) for pitch in (2100, 2700, 2300, 3100, 2500)])
    song = [(0, 1, tweets), (0.8, 0.5, call), (1.6, 0.8, trill), (2.5, 1, warble), (3.1, 0.4, tweets), (3.9, 0.8, call),
            (4.7, 0.5, warble), (5.3, 0.7, trill), (6.2, 0.6, tweets)]
    return room(mix(*(at(start, size * phrase) for start, size, phrase in song)), 0.9, 0.3)


@effect("petyx")
def rooster():
    """a rooster's cock-a-doodle-doo"""
    syllables = [(0, 0.16, [470, 600, 560]), (0.21, 0.14, [560, 680, 640]), (0.39, 0.26, [620, 790, 770, 680]),
                 (0.7, 1.0, [650, 810, 820, 810, 790, 730, 520])]
    return room(mix(*(at(start, fade(throat(seconds, pitch, [[1100, 1500, 1200], [2300, 2600, 2100]], 0.35),
                                     0.03, seconds / 3)) for start, seconds, pitch in syllables)), 0.8, 0.3)


# All that the night between two tasks holds, so levelled as an effect and not as a quiet tick.
@effect("zvuki-prirody-zvuk-sverchka 2", loops=True, seconds=(3, 8))
def crickets():
    """crickets at night"""

    def cricket(pitch, step, count):
        return series(step, [series(0.034, [chirp(0.028, [pitch, pitch * 0.97])] * 4)] * count)

    chorus = mix(at(0.05, cricket(3900, 0.6, 10)), at(0.3, 0.45 * cricket(3450, 0.75, 8)), 0.2 * cricket(4300, 0.4, 15))
    return looped(6, room(chorus, 0.8, 0.4)) + 0.03 * steady_noise(6, 400, 2)


@effect("Cat")
def cat():
    """a surprised meow"""
    return fade(throat(0.7, [520, 760, 820, 740, 600, 460], [[600, 1100, 1400, 1000, 650], [2700, 2400, 1900, 1300]], 0.05),
                0.08, 0.25)


@effect("DogWoof")
def dog():
    """a small dog's two woofs"""
    woof = fade(throat(0.17, [260, 420, 340, 220], [[450, 850, 500], [1000, 1500, 1000]], 0.8), 0.02, 0.1)
    return room(series(0.27, [woof, woof]), 0.4)


@effect("Spider", BACKGROUND)
def spider():
    """little legs scuttling"""
    return shaped(series(0.045, [knock(1300 + 170 * (leg * 3 % 5), 0.03, leg) for leg in range(16)]), [0.5, 1, 0.4])


@effect("Big_trash_mouse")
def bin_and_mouse():
    """a clattering bin, and a mouse's squeak"""
    clatter = mix(*(at(start, size * mix(metal(pitch, 0.35), 0.5 * knock(pitch / 2)))
                    for start, size, pitch in [(0, 1, 330), (0.16, 0.7, 450), (0.28, 0.5, 370), (0.36, 0.3, 480)]))
    return room(mix(clatter, at(0.6, 0.4 * series(0.14, [chirp(0.1, [2400, 3400, 2900])] * 2))))


@effect("TrafficLightBeep", TICK, loops=True)
def crossing():
    """a pedestrian crossing's pips"""
    return looped(1, at(0.02, series(0.5, [beep(hz("A5"), 0.12)] * 2)))


@effect("Mashina", BACKGROUND, seconds=(4, 8))
def car():
    """a small car starting and driving off"""
    starter = fade(lowpass(buzz(0.6, [130, 170]), 1100) * wobble(0.6, 9, 0.9), 0.04, 0.08)
    revs = curve(5.6, [34, 62, 44, 52, 66, 78, 60, 68, 74, 78, 80, 80])
    engine = highpass(lowpass(buzz(5.6, revs, 0.4), 900), 170) * 4 + 0.3 * noise(5.6, revs * 7, 1.6) * wobble(5.6, revs / 2, 0.8)
    return mix(0.35 * starter, at(0.5, fade(engine * wobble(5.6, revs / 4, 0.25), 0.1, 1.5)))


@effect("CarHorn")
def car_horn():
    """a friendly beep-beep"""
    return series(0.22, [mix(horn(hz("G4"), seconds), horn(hz("B4"), seconds)) for seconds in (0.14, 0.26)])


@effect("Motor", BACKGROUND, loops=True)
def motor():
    """a small engine purring, for the quadcopter and the moped"""
    harmonics = (1, 0.8, 0.6, 0.35, 0.2, 0.1)
    rotors = tone(2, 132, harmonics) + 0.4 * tone(2, 135, harmonics)
    return (rotors + 0.5 * steady_noise(2, 800, 1.8)) * wobble(2, 22, 0.45)


@effect("dver vagona", seconds=(1.0, 1.2))
def carriage_door():
    """a carriage door sliding to its stop"""
    roll = shaped(noise(0.9, [300, 520, 600], 1.8) * wobble(0.9, [12, 26], 0.4), [0.1, 0.8, 1, 0.7])
    return mix(0.5 * knock(620), 0.7 * fade(roll, 0.05, 0.05), at(0.86, mix(thud(140, 0.24), 0.4 * metal(390, 0.25))))


@effect("TrainWhistle")
def train_whistle():
    """a soft toot-toot"""

    def toot(seconds):
        pipes = [tone(seconds, hz(name) * curve(seconds, [0.96, 1, 1, 1, 0.99]), (1, 0.1, 0.15)) for name in ("D5", "F#5", "B5")]
        return fade(mix(*pipes, 0.5 * noise(seconds, 1500, 1.5)), 0.06, 0.12)

    return room(mix(toot(0.28), at(0.38, toot(0.75))), 0.9, 0.3)


@effect("Kanat", BACKGROUND)
def winch():
    """a rope creaking on its winch"""
    creak = fade(throat(0.38, [45, 80, 62], [[600, 800], [1400, 1700]], 0.3), 0.05, 0.1)
    return mix(series(0.42, [creak, 0.8 * creak]), 0.3 * series(0.105, [knock(700, 0.05)] * 8))


@effect("WindGust", BACKGROUND)
def gust():
    """a gust of wind through leaves"""
    return mix(fade(noise(2.2, [320, 620, 820, 520, 360], 0.6), 0.5, 1.0), at(0.4, 0.12 * fade(crackle(1.4, 70, 3000), 0.4, 0.6)))


@effect("CapsuleThruster", BACKGROUND, loops=True)
def thruster():
    """the hiss of the capsule's side flame"""
    return steady_noise(1.5, 900, 1.8) * wobble(1.5, 18, 0.2)


@effect("CapsuleLanding")
def landing():
    """a soft touch-down and a sigh of air"""
    return mix(thud(130, 0.3), 0.4 * metal(310, 0.3), at(0.12, 0.5 * decay(noise(0.9, [2200, 900], 1.4))),
               0.3 * whoosh(0.3, 500))
