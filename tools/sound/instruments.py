"""The band. A pitched instrument takes a pitch in hertz and the note's length in seconds."""

import numpy as np

from synth import faded, glide, mix, noise, ringing, struck, times, tone


def _vibrato(hertz, seconds, depth):
    t = times(seconds)
    onset = np.clip((t - 0.15) / 0.4, 0, 1)
    return hertz * (1 + depth * onset * np.sin(2 * np.pi * 5.1 * t))


def flute(hertz, seconds):
    seconds += 0.06
    voice = tone(_vibrato(hertz, seconds, 0.005), (1, 0.25, 0.1, 0.025))
    breath = noise(seconds, hertz, 4 * hertz) * (0.04 + 0.15 * np.exp(-times(seconds) / 0.05))
    return faded((voice + breath) * np.exp(-times(seconds) / 3), 0.05, 0.13)


def clarinet(hertz, seconds):
    voice = tone(_vibrato(hertz, seconds + 0.05, 0.002), (1, 0.05, 0.42, 0.04, 0.15, 0.02, 0.04))
    return faded(voice, 0.05, 0.13)


def horn(hertz, seconds):
    seconds += 0.04
    t = times(seconds)
    pitch = _vibrato(hertz, seconds, 0.003) * (1 - 0.012 * np.exp(-t / 0.025))
    # Brass grows brighter as the breath takes hold, then mellows.
    bloom = (1 - np.exp(-t / 0.04)) * (0.55 + 0.45 * np.exp(-t / 0.35))
    voice = tone(pitch, (1, 0.4, 0.12)) + bloom * tone(pitch, (0, 0.3, 0.4, 0.3, 0.17, 0.09, 0.04))
    return faded(0.7 * voice, 0.03, 0.1)


def strings(hertz, seconds):
    harmonics = [0.75 ** n / n for n in range(1, 9)]
    players = (tone(_vibrato(hertz * detune, seconds + 0.35, 0.002), harmonics) for detune in (0.9965, 1, 1.003))
    return faded(sum(players) / 2, 0.35, 0.5)


def harp(hertz, seconds):
    return ringing(seconds + 1.6, hertz, [(n, 1 / n ** 1.9, 0.55 / n ** 0.7) for n in range(1, 8)])


def pizzicato(hertz, seconds):
    return ringing(seconds + 0.4, hertz, [(n, 1 / n ** 1.3, 0.15 / n ** 0.6) for n in range(1, 9)])


def bass(hertz, seconds):
    string = ringing(seconds + 0.15, hertz, [(1, 1, 0.7), (2, 0.6, 0.45), (3, 0.25, 0.3), (4, 0.1, 0.2)])
    return faded(string, 0.01, 0.15)


def chime(hertz, seconds):
    return ringing(seconds + 1.6, hertz, [(1, 1, 0.5), (2, 0.12, 0.25), (4.01, 0.08, 0.1)])


def drum():
    return mix((0, 1, struck(glide(0.5, 105, 52, (1, 0.3)))), (0, 0.3, struck(noise(0.1, 120, 900))))


def snare():
    return mix((0, 1, struck(noise(0.2, 900, 5000))), (0, 0.4, struck(glide(0.1, 220, 170))))


def shaker():
    return struck(noise(0.11, 4000, 8000), attack=0.015)
