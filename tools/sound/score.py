"""Turns written music into a stereo loop.

A melody is bars between `|`; a note is its name and octave, with `:beats` unless it lasts one beat, and `-` is a rest.
Chords are one to a bar, such as `G Em Bb`.
"""

import numpy as np

from synth import chance, echo, samples

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ECHO_SECONDS = 2.0
ECHO_LEVEL = 0.38


def _semitone(name):
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def _hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def _key(note):
    return 12 * (int(note[-1]) + 1) + _semitone(note[:-1])


def pitch(note):
    return _hertz(_key(note))


def _chord_keys(chord, lowest):
    """Root, third and fifth over two octaves, from the first root at or above the lowest note."""
    root = _key(lowest) + (_semitone(chord) - _key(lowest)) % 12
    third = 3 if chord.endswith("m") else 4
    return [root + step for step in (0, third, 7, 12, 12 + third, 19)]


class Score:
    def __init__(self, tempo, beats_per_bar, bars):
        self._beat = 60 / tempo
        self._beats_per_bar = beats_per_bar
        self._track = np.zeros((samples(bars * beats_per_bar * self._beat), 2))

    def melody(self, first_bar, notes, instrument, level, pan=0.0, octave=0):
        for bar, text in enumerate(notes.split("|"), first_bar):
            beat = 0
            for word in text.split():
                note, _, length = word.partition(":")
                beats = float(length or 1)
                if note != "-":
                    self._add(bar, beat, instrument(pitch(note) * 2 ** octave, beats * self._beat), level, pan)
                beat += beats
            if beat != self._beats_per_bar:
                raise ValueError(f"{beat} beats in the bar '{text}'")

    def accompany(self, first_bar, chords, pattern, lowest, instrument, level, pan=0.0):
        """Divides each bar evenly among the pattern's words, whose digits are chord tones counted from the root."""
        steps = pattern.split()
        beats = self._beats_per_bar / len(steps)
        for bar, chord in enumerate(chords.split(), first_bar):
            keys = _chord_keys(chord, lowest)
            for step, digits in enumerate(steps):
                for digit in digits.strip("-"):
                    self._add(bar, step * beats, instrument(_hertz(keys[int(digit)]), beats * self._beat), level, pan)

    def drums(self, bars, pattern, instrument, level, pan=0.0):
        """Divides each bar evenly among the pattern's letters: X is an accent, x a light stroke."""
        for bar in bars:
            for step, stroke in enumerate(pattern):
                if stroke != ".":
                    strength = 1 if stroke == "X" else 0.45
                    self._add(bar, step * self._beats_per_bar / len(pattern), instrument(), level * strength, pan)

    def loop(self):
        room = np.stack([echo(channel, ECHO_SECONDS) for channel in self._track.T], axis=1)
        return self._track + ECHO_LEVEL * room

    def _add(self, bar, beat, sound, level, pan):
        # Players are never quite even, and a note that outlasts the piece rings on into its start.
        start = samples((bar * self._beats_per_bar + beat) * self._beat + chance(0.004, 0.014))
        angle = (pan + 1) * np.pi / 4
        stereo = np.outer(sound, [np.cos(angle), np.sin(angle)])
        self._track[(start + np.arange(len(sound))) % len(self._track)] += level * chance(0.88, 1) * stereo
