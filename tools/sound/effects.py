"""Clicks, skills, impacts and deaths."""

import numpy as np

from instruments import chime, harp, horn
from score import pitch
from synth import chance, echo, faded, glide, mix, noise, ringing, struck, swelling, times

FRAME = 1 / 30

# A skill's sound starts with its sequence, so it waits for the frame at which the figure fires, throws or strikes.
ACTION_FRAMES = {
    "shoot": 13, "bayonet": 15, "torch": 11, "grenade": 19, "pistol": 14, "rally": 17, "shell": 13, "barrage": 13,
    "burst": 10, "stomp": 21, "cannon": 12, "ram": 23, "cleave": 18, "scatter": 12, "net": 23, "hammer": 24,
    "firebomb": 22,
}


def knock(hertz):
    return ringing(0.12, hertz, [(1, 1, 0.022), (2.4, 0.45, 0.012), (4.1, 0.2, 0.006)])


def clank(hertz, life=0.12):
    modes = [(1, 0.6), (1.52, 0.4), (2.33, 0.35), (3.17, 0.2), (4.6, 0.1)]
    return ringing(5 * life, hertz, [(ratio, level, life / ratio ** 0.5) for ratio, level in modes])


def thud(hertz, seconds=0.25):
    return mix((0, 1, struck(glide(seconds, hertz, hertz / 2.5, (1, 0.35)))), (0, 0.7, struck(noise(0.12, 150, 1200))))


def whoosh(seconds, hertz=900):
    return swelling(noise(seconds, hertz / 2, hertz * 1.6), crest=0.75)


def steam(seconds):
    return swelling(noise(seconds, 2200, 6000), crest=0.15)


def report(hertz, seconds):
    """A gun: the crack, the body of the shot and its push of air."""
    return mix((0, 0.8, struck(noise(0.06, 900, 5500), attack=0.001)),
               (0, 1.2, struck(noise(seconds, hertz / 2, hertz * 7))),
               (0, 0.6, struck(glide(seconds / 2, hertz, hertz / 3, (1, 0.3)))))


def scattered(count, seconds, make):
    """Debris: ever fainter sounds at uneven times."""
    return mix(*(((n + chance(0, 0.8)) * seconds / count, 1 - 0.8 * n / count, make()) for n in range(count)))


def pebbles(seconds):
    return scattered(9, seconds, lambda: knock(chance(500, 1500)))


def fire(seconds):
    crackle = scattered(14, seconds, lambda: struck(noise(0.025, 1500, 5000)))
    return mix((0, 1, swelling(noise(seconds, 110, 950), crest=0.2)), (0.04, 0.25, crackle))


def blast(seconds):
    return mix((0, 0.7, thud(120, 0.5)), (0, 1, struck(noise(seconds, 50, 520), attack=0.006)),
               (0, 0.6, struck(noise(0.35, 300, 2400))), (0.15, 0.08, pebbles(0.6)))


def rattle(seconds, start, end):
    """An engine whose strokes per second run from start to end."""
    strokes = np.abs(glide(seconds, start / 2, end / 2)) ** 6
    return faded(noise(seconds, 110, 1100) * strokes, 0.05, 0.08)


def notes(instrument, names, step, length):
    return mix(*((n * step, 1, instrument(pitch(name), length)) for n, name in enumerate(names.split())))


def swing(at, hertz):
    """A swish that is loudest just before the blow lands."""
    return (max(at - 0.22, 0), 0.6, whoosh(0.26, hertz))


def cocking(hertz):
    return (0.04, 0.14, mix((0, 1, clank(hertz, 0.012)), (0.07, 1, clank(hertz * 0.8, 0.016))))


# The layers of each skill, given the time of its action.
SKILLS = {
    "shoot": lambda at: [cocking(1700), (at, 1, report(260, 0.35))],
    "bayonet": lambda at: [(0.02, 0.1, clank(2100, 0.06)), swing(at, 2000)],
    "torch": lambda at: [cocking(1200), (0.1, 0.1, steam(at)), (at - 0.05, 1, fire(1.0))],
    "grenade": lambda at: [(0.03, 0.2, clank(2400, 0.04)), (0.08, 0.1, steam(at)), swing(at, 800)],
    "pistol": lambda at: [cocking(2300), (at, 1, report(380, 0.22))],
    "rally": lambda at: [(at - 0.32, 0.8, notes(horn, "A3 D4", 0.16, 0.13)), (at, 1, horn(pitch("A4"), 0.55))],
    "shell": lambda at: [cocking(600), (at, 1, report(120, 0.7))],
    "barrage": lambda at: [cocking(600), *((at + 7 * FRAME * n, 1, report(130 - 8 * n, 0.5)) for n in range(3))],
    "burst": lambda at: [(0, 0.3, rattle(at, 12, 40)), *((at + 4 * FRAME * n, 1, report(300, 0.18)) for n in range(5))],
    "stomp": lambda at: [(0, 0.25, steam(at)), (at, 1, thud(130)), (at, 0.35, clank(210))],
    "cannon": lambda at: [(0, 0.25, rattle(at, 20, 20)), (at, 1, report(90, 0.9)), (at + 0.35, 0.1, clank(420))],
    "ram": lambda at: [(0, 1, rattle(at + 0.1, 8, 26)), (0, 0.15, steam(0.3)), (at, 0.7, clank(150, 0.16))],
    "cleave": lambda at: [(0.03, 0.25, thud(200, 0.1)), swing(at, 1200)],
    "scatter": lambda at: [cocking(1100), (at, 1, report(170, 0.5)), (at + 0.04, 0.12, pebbles(0.2))],
    "net": lambda at: [(at * n / 4, 0.2 * n, whoosh(0.17, 400 + 200 * n)) for n in range(1, 5)],
    "hammer": lambda at: [(0, 0.2, steam(at)), swing(at, 450), (at, 0.6, clank(290, 0.18))],
    "firebomb": lambda at: [(0, 0.5, fire(at + 0.2)), (0.03, 0.3, knock(240)), swing(at, 550)],
}

OTHERS = {
    "ui/click": lambda: [(0, 1, knock(880)), (0.012, 0.4, knock(1320))],
    "impacts/hit": lambda: [(0, 1, thud(210, 0.18))],
    "impacts/bullet": lambda: [(0, 0.8, thud(320, 0.08)), (0.02, 0.12, struck(glide(0.3, 2800, 1300)))],
    "impacts/stab": lambda: [(0, 0.8, struck(noise(0.14, 1400, 5000))), (0, 0.2, clank(1900, 0.05)),
                             (0, 0.6, thud(240))],
    "impacts/crush": lambda: [(0, 1, thud(140, 0.45)), (0.06, 0.2, pebbles(0.4))],
    "impacts/explosion": lambda: [(0, 1, blast(1.1))],
    "impacts/flame": lambda: [(0, 1, fire(0.7))],
    "impacts/net": lambda: [(0, 0.7, whoosh(0.14, 1500)),
                            (0.12, 0.6, scattered(4, 0.22, lambda: knock(chance(220, 330))))],
    "impacts/rally": lambda: [(0, 1, notes(chime, "D5 A5 D6 E6", 0.07, 0))],
    "hurt/person": lambda: [(0, 1, thud(260, 0.12))],
    "hurt/machine": lambda: [(0, 1, clank(480, 0.08))],
    "hurt/wood": lambda: [(0, 1, knock(250)), (0.06, 0.5, knock(340))],
    "deaths/person": lambda: [(0, 0.3, notes(harp, "A4 F4 D4", 0.07, 0)), (0.18, 1, thud(150)),
                              (0.2, 0.3, whoosh(0.3))],
    "deaths/machine": lambda: [(0, 1, blast(0.8)), (0.2, 0.15, steam(0.9)),
                               (0.1, 0.35, scattered(7, 0.8, lambda: clank(chance(350, 1300), 0.07)))],
    "deaths/wood": lambda: [(0, 0.8, thud(180)), (0.03, 0.8, scattered(9, 0.55, lambda: knock(chance(200, 560))))],
    "deaths/baron": lambda: [(0, 1, thud(110, 0.5)), (0, 0.5, clank(240, 0.2)),
                             (0.2, 0.5, notes(horn, "F3 E3 Eb3", 0.2, 0.17)), (0.8, 0.5, horn(pitch("D3"), 0.6))],
}


def _outdoors(layers):
    """Mixes the layers, adds a little air and cuts the tail where it can no longer be heard."""
    dry = np.concatenate([mix(*layers), np.zeros_like(times(0.5))])
    sound = dry + 0.14 * echo(dry, 0.5)
    last = np.flatnonzero(np.abs(sound) > 0.004 * np.abs(sound).max())[-1]
    return faded(sound[:last], attack=0.0005)


EFFECTS = {
    **{f"skills/{name}": lambda name=name: _outdoors(SKILLS[name](ACTION_FRAMES[name] * FRAME)) for name in SKILLS},
    **{name: lambda name=name: _outdoors(OTHERS[name]()) for name in OTHERS},
}
