"""The sounds of level play. Each material keeps its voice: ice is glass, flowers are a harp, skulls a low buzz."""

from kit.sound import bell, coin, echo, flute, harp, hertz, looped, marimba, mix, music_box, pad, puff, reed, run
from kit.sound import scatter, slide, sound, thump, whoosh


def bubble(pitch, seconds=0.1):
    return slide(pitch, hertz(pitch) * 1.9, seconds * 0.6)


def tick(pitch):
    return mix(marimba(pitch, 0.06), 0.6 * puff(3500, 0.02))


def tile_pop(note):
    return mix(0.7 * bubble(hertz(note, -12)), (0.02, marimba(note, 0.3)), 0.4 * puff(2400, 0.08))


def power_tile_creation(notes):
    return mix(0.6 * whoosh(700, 4000, 0.3), (0.1, echo(run(music_box, notes, 0.05, seconds=0.4), 0.09)))


def rune(note):
    return echo(mix(bell(note, 0.5), 0.6 * pad(hertz(note, -12), 0.45)), 0.1)


def token_gain(notes):
    return mix(run(coin, notes, 0.07), (0.14, 0.3 * scatter(bell, "C7", "C8", 4, 0.25)))


QUIET = {
    "PossibleMatch_Loop_01": lambda: looped(mix(run(music_box, "G6 D6 B6 D6", 0.3), 0.7 * pad("G5", 1.5)), 1.2),
    "Counter_Loop_01": lambda: looped(run(marimba, "C6 E6 " * 8, 0.06, seconds=0.06), 0.96),
    "Stones_FallintoPlace_01": lambda: mix(run(thump, "A3 F3 G3", 0.045, seconds=0.08), 0.4 * puff(900, 0.08)),
    "Clock_tick": lambda: tick("E6"),
    "Clock_tick_normal": lambda: run(tick, "C6 G5", 0.24),
    "Ice_Blocked_01": lambda: run(coin, "F6 F6", 0.07, seconds=0.07),
}

BOARD = {
    "Flower_Lose_Rank_v1": lambda: mix(0.7 * puff(3200, 0.16), harp("E5", 0.25)),
    "Flower_Remove": lambda: mix(0.7 * puff(3800, 0.3), run(harp, "E5 A5 C#6 E6", 0.04)),
    "Flower_Spawn": lambda: mix(0.5 * slide("A3", "A4", 0.22), (0.14, harp("A4"))),
    "Ice_LoseRank_01": lambda: mix(puff(5000, 0.06), 0.5 * scatter(coin, 2400, 3600, 3, 0.08)),
    "Ice_Broken_01": lambda: mix(puff(4200, 0.22), 0.6 * scatter(coin, 2000, 5200, 11, 0.35, seed=1)),
    "Ice_Spawn_01": lambda: mix(whoosh(2500, 7000, 0.4), (0.25, 0.5 * bell("B6", 0.4))),
    "Teleport_LoseRank_01": lambda: slide(760, 520, 0.22, warble=26),
    "Teleport_BreakUp_01": lambda: echo(mix(slide(1100, 170, 0.4, warble=22), 0.6 * puff(1800, 0.2)), 0.08),
    "Teleport_Spawn_01": lambda: echo(slide(220, 980, 0.38, warble=18), 0.08),
    "Skull_Multiply_01": lambda: mix(slide(140, 190, 0.16, buzz=0.7), (0.14, slide(165, 120, 0.24, buzz=0.7))),
    "Skull_Remove_01": lambda: mix(puff(700, 0.25), 0.7 * scatter(marimba, 280, 620, 6, 0.22)),
    "Skull_Spawn_01": lambda: mix(slide(90, 150, 0.4, warble=9, buzz=0.8), whoosh(250, 600, 0.4)),
    "GoldTile_Spawn_01": lambda: mix(0.6 * bubble("G4"), (0.05, coin("G5"))),
    "GoldTile_Matched_01": lambda: run(coin, "G5 B5 D6 G6", 0.045),
    "DiamondTile_Spawn_01": lambda: mix(0.6 * bubble("D5"), (0.05, bell("D7", 0.4))),
    "DiamondTile_Matched_01": lambda: run(bell, "D7 A6 F#7 D7 A7", 0.04, seconds=0.35),
    "TokenTile_Spawn_01": lambda: mix(0.6 * bubble("Bb4"), (0.05, music_box("Bb5", 0.35))),
    "TokenTile_Matched_01": lambda: run(music_box, "Bb5 F6 D6 Bb6", 0.06, seconds=0.35),
    "Counter_End_01": lambda: mix(marimba("C6"), (0.04, bell("C7", 0.6))),
    "Clock_spawn": lambda: run(tick, "C5 D5 E5 G5 A5 C6", 0.045),
    "Clock_remove": lambda: mix(slide(520, 260, 0.35, warble=30, buzz=0.3), 0.6 * scatter(coin, 900, 2200, 5, 0.3)),
    "Clock_ring": lambda: run(coin, "A6 F6 " * 8, 0.045, seconds=0.2),
    "Clock_tick_urgent_1": lambda: run(tick, "E6 B5 E6 B5", 0.15),
    "Clock_tick_urgent_2": lambda: run(tick, "A6 Eb6 " * 3, 0.09),
    "Flask_Spawn": lambda: mix(coin("C6", 0.15), (0.06, run(bubble, "C4 G4", 0.08))),
    "Flask_Destroy": lambda: mix(0.6 * scatter(coin, 1500, 3200, 5, 0.12), (0.06, scatter(bubble, 300, 800, 6, 0.3))),
    "BigFlask_Pour": lambda: mix(scatter(bubble, 200, 620, 20, 1.1, seed=3), 0.4 * whoosh(700, 1400, 1.2)),
}

EVENTS = {
    "Dream_Saved_01": lambda: echo(
        mix(run(harp, "C5 E5 G5 C6 . G5 C6", 0.12), (0.84, 0.6 * run(bell, "C5 G5 E6 C7", 0.03, seconds=1.2)))
    ),
    "Quest_Finished_01": lambda: echo(run(bell, "G5 C6 E6 G6", 0.08)),
    "Star_Reached_A_01": lambda: mix(0.4 * slide("E5", "E6", 0.16), (0.12, echo(run(bell, "E6 B6", 0.02)))),
    "Out_of_Moves_Enter_01": lambda: run(reed, "G4 F#4 F4 E4", 0.2, seconds=0.32),
    "Out_of_Moves_Exit_01": lambda: mix(whoosh(1400, 300, 0.45), 0.5 * run(reed, "E4 C4", 0.16)),
    "Purchase_More_Moves_01": lambda: run(marimba, "C5 D5 E5 G5 A5 C6 . C6", 0.065, seconds=0.35),
    "Wren_Lose_01": lambda: echo(mix(run(flute, "E5 C5 B4 A4", 0.28, seconds=0.55), 0.5 * pad("A3", 1.5))),
    "Thunder_01": lambda: mix(0.6 * puff(900, 0.35), echo(puff(130, 1.4), 0.23, 0.6, 2)),
    "PowerTile_Detonate_BlueBeam_01": lambda: mix(whoosh(3200, 600, 0.6), 0.5 * scatter(bubble, 400, 1100, 8, 0.45)),
    "PowerTile_Detonate_YellowBeam_01": lambda: echo(slide(2100, 320, 0.35, warble=45, buzz=0.4), 0.07),
    "PowerTile_Detonate_Orange_01": lambda: mix(thump(85, 0.4), puff(600, 0.6), scatter(puff, 2000, 5000, 8, 0.5) / 3),
    "PowerTile_Detonate_Green_01": lambda: mix(whoosh(1200, 4200, 0.45), 0.5 * run(harp, "D4 G4 A4 D5 G5 A5", 0.045)),
    "PowerTile_Detonate_PurpleCircle_01": lambda: mix(thump(70, 0.5), 0.35 * run(bell, "Eb4 Bb4 G5 D6", 0.015)),
}

for loudness, recipes in ((0.22, QUIET), (0.42, BOARD), (0.55, EVENTS)):
    for name, recipe in recipes.items():
        sound(name, loudness)(recipe)

# These families climb a scale, so that a run of them sounds like a success.
for suffix, note in {"A_01": "C5", "A_02": "D5", "B_01": "E5", "B_02": "G5", "C_01": "C6"}.items():
    sound(f"Tile_Detonate_Generic_{suffix}", 0.42, args=(note,))(tile_pop)
for letter, notes in zip("ABCDE", ["C5 E5 G5", "D5 G5 B5", "E5 A5 C6", "G5 C6 E6", "C6 E6 G6 C7"]):
    sound(f"PowerTile_Creation_{letter}_01", args=(notes,))(power_tile_creation)
for letter, note in zip("ABCDE", ["A4", "C5", "D5", "E5", "A5"]):
    sound(f"Runes_Appear_{letter}_01", 0.35, args=(note,))(rune)
for letter, notes in zip("ABC", ["C5 G5", "E5 C6", "G5 C6 E6"]):
    sound(f"Star_Creates_Token_Gain_{letter}_01", args=(notes,))(token_gain)
