"""MapDefinition.dat: the chapters of the main map with their levels, pieces, gates and decorations."""

from config.shape import CHAPTER_LEVELS, THEMES
from kit.files import as_plist, file
from levels import backgrounds
from map import layout

PIECE, GATE = 1, 2
# Where the heroine and the monster stand, as shares of the screen's width. On the tallest screens the level fits its
# background to the height, which draws the battle larger against the width: the biggest monsters then just fit
# between the companion and the right edge.
HEROINE_PLACE, MONSTER_PLACE = 0.3, 0.73

# Skeleton kinds (E_SPINE_ANIMATION). The parallel worlds repeat the scenery, but not the creatures.
SCENERY = {
    "Forest": (21, 22, 23, 24, 75, 76),
    "Mountains": (19, 20),
    "Desert": (16, 17, 18),
    "Sea": range(68, 73),
    "Circus": range(77, 83),
    "Clockwork": range(84, 89),
    "Science": range(90, 95),
}
GOAT_THING, SCORPION, SNAKE, SPIDER, TROLL, VULTURE, WASP, WOLF, MUMMY = 50, 51, 55, 56, 57, 58, 59, 60, 61
BAT, EAGLE, SCARAB, YETI_HAND = 52, 53, 54, 63
CREATURES = {
    "Forest": (SPIDER, WASP, WOLF),
    "Mountains": (VULTURE, GOAT_THING, TROLL, YETI_HAND),
    "Desert": (SNAKE, SCORPION, MUMMY, SCARAB),
}
CREATURE_PAUSE = {"MinLoopAnimationDelay": 2.0, "MaxLoopAnimationDelay": 6.0}
# They have no place: they cross whatever part of the map is on screen.
FLYERS = (
    # kind, seconds between flights, seconds of a flight
    (BAT, (15.0, 40.0), (3.0, 4.5)),
    (EAGLE, (25.0, 60.0), (5.0, 7.0)),
)

FIREFLIES, CAMP_FIRE = 2, 18  # E_PARTICLE_TYPE


def world(chapter, theme):
    first = chapter * CHAPTER_LEVELS + 1
    return {
        "World": chapter + 1,
        "MusicMap": f"Music_Map_{chapter + 1}",
        "Music": [f"Music_Level_{chapter + 1}"],
        "Cache": [f"{backgrounds.sheet_name(theme)}.plist"],
        "Background": {"Game": backgrounds.frame_name(theme), "QuestRecap": backgrounds.recap_name(theme), "Items": []},
        "PlayerPosX": HEROINE_PLACE,
        "PlayerPosY": backgrounds.STAGE,
        "EnemyPosX": MONSTER_PLACE,
        "EnemyPosY": backgrounds.STAGE,
        "Levels": [
            {"Level": number, "MapPosX": x, "MapPosY": float(y)}
            for number, (x, y) in enumerate(layout.level_places(chapter), first)
        ],
    }


def part(name, height, kind, particles=()):
    return {
        "FileName": f"{name}.pvr.ccz",
        "Type": kind,
        "Width": float(layout.WIDTH),
        "Height": float(height),
        "Particles": list(particles),
    }


def piece_particles(chapter, theme, index):
    if theme.name == "Forest":
        return [{"Type": FIREFLIES, "PosX": layout.WIDTH / 2, "PosY": layout.PIECE_HEIGHT / 2}]
    if theme.name == "Desert" and index == layout.CHAPTER_PIECES - 1:
        x, y = layout.clearings(chapter)[-1]
        return [{"Type": CAMP_FIRE, "PosX": x, "PosY": round(y % layout.PIECE_HEIGHT, 1)}]
    return []


def parts():
    for chapter, theme in enumerate(THEMES):
        for index in range(layout.CHAPTER_PIECES):
            particles = piece_particles(chapter, theme, index)
            yield part(layout.piece_name(theme, index), layout.PIECE_HEIGHT, PIECE, particles)
        yield part(layout.gate_name(theme), layout.GATE_HEIGHT, GATE)
    yield part(layout.TOP_PIECE, layout.TOP_HEIGHT, PIECE)


def decorations(chapter, theme):
    """The creatures take every other clearing, the scenery spreads over the rest."""
    clearings = [[{"X": x, "Y": y}] for x, y in layout.clearings(chapter)]
    haunts = list(zip(CREATURES.get(theme.name, ()), clearings[1::2]))
    for kind, place in haunts:
        yield {"Type": kind, "Positions": place, **CREATURE_PAUSE}
    others = [place for place in clearings if all(place is not taken for _, taken in haunts)]
    scenery = SCENERY[theme.name]
    for i, kind in enumerate(scenery):
        yield {"Type": kind, "Positions": others[i * len(others) // len(scenery)]}


def animations():
    for chapter, theme in enumerate(THEMES):
        yield from decorations(chapter, theme)
    for kind, pause, flight in FLYERS:
        yield {
            "Type": kind,
            "MinLoopAnimationDelay": pause[0],
            "MaxLoopAnimationDelay": pause[1],
            "MinAnimationDuration": flight[0],
            "MaxAnimationDuration": flight[1],
        }


@file("Common/LevelPacks/Map/MapDefinition.dat")
def definition():
    return as_plist(
        {
            "Worlds": [world(*chapter) for chapter in enumerate(THEMES)],
            "MapParts": list(parts()),
            "MapAnimations": list(animations()),
        }
    )
