"""The three pieces. Each opens on the Company's call: a rising fourth, then a step."""

from instruments import bass, chime, clarinet, drum, flute, harp, horn, pizzicato, shaker, snare, strings
from score import Score


def land():
    """A slow waltz in G: the tune, its answer, a middle in E minor, the answer again, and a rest for the ear."""
    tune = "D5 G5:1.5 A5:.5 | B5:2 G5 | E5 G5:1.5 E5:.5 | D5:3 | C5 E5 A5 | G5:1.5 F#5:.5 E5 | E5 D5 C5 | A4:2 -"
    answer = "D5 G5:1.5 A5:.5 | B5:2 D6 | C6:1.5 B5:.5 A5:.5 G5:.5 | B5:2 G5 | E5 A5 C6 | A5:1.5 G5:.5 F#5 | G5:3 | -:3"
    middle = "B4:2 G4 | F#4:1.5 G4:.5 A4:.5 B4:.5 | C5:2 E5 | D5:2 B4 | C5:1.5 B4:.5 A4 | G4 B4 E5 | E5:2 C#5 | D5:2 -"
    second_voice = "B3:3 | D4:2 F#4 | E4:3 | G4:2 D4 | C4:2 E4 | F#4 E4 D4 | B3:3 | D4 C4 B3"
    sparkle = "G5:2 E5 | D5:3 | E5 A5 C6 | B5:3 | G5:2 E5 | D5 G5 B5 | A5:3 | F#5:2 -"
    answer_chords = "G Bm C G Am D G G"
    middle_chords = "Em Bm C G Am Em A D"
    chords = f"G Em C G Am Em C D {answer_chords} {middle_chords} {answer_chords} C G Am Em C G D D"

    score = Score(tempo=100, beats_per_bar=3, bars=40)
    score.accompany(0, chords, "0 2 3 4 3 2", "C3", harp, 0.3, pan=-0.35)
    score.accompany(0, chords, "0", "E2", bass, 0.3)
    score.accompany(8, f"{answer_chords} {middle_chords} {answer_chords}", "124", "E3", strings, 0.085, pan=0.3)
    score.accompany(24, answer_chords, "- 12 12", "G3", pizzicato, 0.1, pan=0.5)
    score.melody(0, f"{tune} | {answer}", flute, 0.25, pan=0.15)
    score.melody(16, middle, clarinet, 0.23, pan=-0.1)
    score.melody(24, answer, flute, 0.25, pan=0.15)
    score.melody(24, second_voice, clarinet, 0.13, pan=-0.3)
    score.melody(32, sparkle, chime, 0.24, pan=0.3)
    score.drums(range(16, 32), "..XxX.", shaker, 0.05, pan=0.5)
    return score.loop()


def muster():
    """Waiting for the battle: a far horn in D minor over a slow drum, and a clarinet that replies."""
    call = "A3 D4:1.5 E4:.5 F4 | D4:3 - | F4 Bb4:1.5 A4:.5 F4 | G4:3 -"
    reply = "A4 D5:1.5 E5:.5 F5 | D5:2 Bb4:2 | G4 Bb4 D5:1.5 E5:.5 | C#5:3 -"
    chords = "Dm Dm Bb C Dm Bb Gm A Dm Bb Gm A"

    score = Score(tempo=88, beats_per_bar=4, bars=12)
    score.accompany(0, chords, "024", "F2", strings, 0.13, pan=-0.2)
    score.accompany(0, chords, "0 - 2 - 3 - 2 2", "F3", pizzicato, 0.17, pan=0.4)
    score.accompany(0, chords, "0 0", "D2", bass, 0.25)
    score.accompany(8, "Dm Bb Gm A", "0 1 2 3 4 3 2 1", "F3", harp, 0.2, pan=-0.4)
    score.melody(0, call, horn, 0.26, pan=-0.15)
    score.melody(4, reply, clarinet, 0.17, pan=0.2)
    score.drums(range(12), "X......x", drum, 0.35)
    score.drums(range(1, 12, 2), "........x.xxX...", snare, 0.13, pan=0.25)
    return score.loop()


def battle():
    """A quick march in D minor: horns, horns and fife, a brighter strain in F, and a lull that builds again."""
    opening = "A3 D4:.75 E4:.25 F4 D4 | A4:1.5 G4:.5 F4 E4:.5 D4:.5 | F4 Bb4:.75 A4:.25 Bb4 F4 | G4:1.5 E4:.5 C4 -"
    half_close = "A3 D4:.75 E4:.25 F4 A4 | Bb4:1.5 A4:.5 G4 D4 | F4:.5 G4:.5 F4:.5 E4:.5 D4 F4 | E4:3 -"
    full_close = "A4 D5:.75 C5:.25 A4 F4 | G4:.5 A4:.5 Bb4 D5 Bb4 | A4:1.5 G4:.5 E4 C#4 | D4:3 -"
    bright = ("C5 F5:.75 G5:.25 A5:2 | G5:.5 A5:.5 G5:.5 F5:.5 E5 C5 | D5 F5 A5:1.5 G5:.5 | E5:3 - |"
              "D5 F5:.75 G5:.25 Bb5:2 | A5:.5 Bb5:.5 A5:.5 G5:.5 F5 C5 | D5 G5 Bb5 G5 | A5:3 -")
    under_bright = "A3:2 C4:2 | E4:2 G4:2 | F4:2 D4:2 | C4:4 | D4:2 F4:2 | F4:2 A4:2 | G4:2 D4:2 | E4:2 C#4:2"
    lull = ("D4:.5 -:.5 F4:.5 -:.5 A4 - | -:2 G4:.5 F4:.5 E4 | D4:.5 -:.5 F4:.5 -:.5 Bb4 - | -:2 A4:.5 G4:.5 F4 |"
            "G4:2 Bb4:2 | D5:2 Bb4:2 | C#5:2 E5:2 | A4:3 -")
    chords = ("Dm Dm Bb C Dm Gm Bb A  Dm Dm Bb C Dm Gm A Dm  F C Dm Am Bb F Gm A  Dm Dm Bb Bb Gm Gm A A")

    score = Score(tempo=124, beats_per_bar=4, bars=32)
    score.accompany(0, chords, "0 2 0 2", "D2", bass, 0.28)
    score.accompany(0, chords, "0 12 0 12 0 12 3 12", "F3", pizzicato, 0.13, pan=0.4)
    score.accompany(0, chords, "024", "C3", strings, 0.08, pan=-0.35)
    score.melody(0, f"{opening} | {half_close} | {opening} | {full_close}", horn, 0.32, pan=-0.1)
    score.melody(8, f"{opening} | {full_close}", flute, 0.13, pan=0.25, octave=1)
    score.melody(16, bright, flute, 0.24, pan=0.2)
    score.melody(16, bright, chime, 0.06, pan=0.4)
    score.melody(16, under_bright, horn, 0.17, pan=-0.3)
    score.melody(24, lull, clarinet, 0.2, pan=0.1)
    score.drums(range(32), "X...X..x", drum, 0.38)
    score.drums([bar for bar in range(24) if bar % 4 != 3], "x...X.xxx...X.x.", snare, 0.2, pan=0.2)
    score.drums([*range(3, 24, 4), 30, 31], "x.xxX.xxxxxxX.X.", snare, 0.2, pan=0.2)
    score.drums(range(16, 30), "xXxXxXxX", shaker, 0.07, pan=-0.5)
    return score.loop()


PIECES = {"music/land": land, "music/muster": muster, "music/battle": battle}
