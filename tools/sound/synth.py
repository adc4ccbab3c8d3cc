"""Building blocks of all sounds. A sound is an array of samples; a stereo one has two columns."""

import numpy as np

RATE = 44100

_random = np.random.default_rng()


def reseed(name):
    """Makes the noise of one sound independent of which others were made before it."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def chance(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def scaled(sound, peak=1.0):
    return sound * (peak / np.abs(sound).max())


def faded(sound, attack=0.002, release=0.02):
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def struck(sound, attack=0.002):
    """Lets a sound die away over its length."""
    return faded(sound * np.exp(np.linspace(0, -6, len(sound))), attack)


def swelling(sound, crest=0.5):
    """Lets a sound rise until the given share of its length, then fall."""
    return sound * np.sin(np.interp(np.linspace(0, 1, len(sound)), [0, crest, 1], [0, np.pi / 2, np.pi])) ** 2


def band(sound, low, high):
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1)
    gain = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high):
    return scaled(band(_random.standard_normal(samples(seconds)), low, high))


def tone(hertz, harmonics=(1,)):
    """Follows a pitch given for each sample, with the given strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1) if n * hertz.max() < RATE / 2)


def glide(seconds, start, end, harmonics=(1,)):
    return tone(np.geomspace(start, end, samples(seconds)), harmonics)


def ringing(seconds, hertz, modes):
    """A struck body. Each mode is (ratio to the pitch, strength, seconds in which it falls to a third)."""
    t = times(seconds)
    return faded(sum(level * np.sin(2 * np.pi * hertz * ratio * t) * np.exp(-t / life) for ratio, level, life in modes))


def mix(*layers):
    """Adds up layers of (start in seconds, level, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        result[samples(start):samples(start) + len(sound)] += level * sound
    return result


def echo(sound, seconds):
    """The reverberation of a sound. What rings past its end comes round to its start, as a loop needs."""
    room = struck(noise(seconds, 180, 3200), attack=0.03)
    room /= np.linalg.norm(room)
    return np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(room, len(sound)), len(sound))
