"""The tutorials of the magic box, the jewels and the boosters, and the moves that the lessons force."""

from config import shape
from config.enums import Booster, Reward
from config.jewels import JEWEL_ID
from kit.texts import texts
from levels.lessons import FORCED_MOVES

texts(
    "Tutorial",
    ID_TXT_BOX_WON="You earned a token! Tap beside the bed, and let's try it in the magic box.",
    ID_TXT_BOX_FIRST="Drop a token in and see what comes out!",
    ID_TXT_BOX_SECOND="Tokens before this spin: [num]. Win three stars to earn more!",
    ID_TXT_NECKLACE_GIFT="This jewel is for you. Let's put it on your necklace! Tap to go on.",
    ID_TXT_NECKLACE_FIRST="Jewels make your matches hit harder. Tap to go on.",
    ID_TXT_NECKLACE_UPGRADE="This one is full of magic. Tap to upgrade it!",
    ID_TXT_NECKLACE_HASTEN="Upgrades take a while. Let me hurry this one along.",
    ID_TXT_NECKLACE_END="Lovely! Win levels to fill your jewels again. Tap to go on.",
    ID_TXT_HAMMER_MAP="A hammer! Let's try it in the next dream. Tap to go on.",
    ID_TXT_HAMMER_DETAIL="The hammer breaks any one tile.",
    ID_TXT_HAMMER_LEVEL="Use the hammer on a tile!",
    ID_TXT_WAND_MAP="A power charm! Let's try it in the next dream. Tap to go on.",
    ID_TXT_WAND_DETAIL="The charm turns a tile into a power tile.",
    ID_TXT_WAND_LEVEL="Use the charm on a tile!",
)


def _booster_tutorial(booster, level, name):
    return {
        "IntroduceLevel": level,
        "BonusType": booster,
        "MapScreenText": f"Tutorial.ID_TXT_{name}_MAP",
        "JewelDetailText": f"Tutorial.ID_TXT_{name}_DETAIL",
        "InGameText": f"Tutorial.ID_TXT_{name}_LEVEL",
        "InGameTile": "4,4",
    }


SECTIONS = {
    "Tutorials": {
        "MagicBox": {
            "IntroduceLevel": shape.MAGIC_BOX_LEVEL,
            "WinScreenText": "Tutorial.ID_TXT_BOX_WON",
            "MagicBoxScreenTextFirst": "Tutorial.ID_TXT_BOX_FIRST",
            "MagicBoxScreenTextSecond": "Tutorial.ID_TXT_BOX_SECOND",
            "MagicBoxDropFirst": {"Type": Reward.GOLD, "Value": 50},
            "MagicBoxDropSecond": {"Type": Reward.JEWEL, "Value": JEWEL_ID["blue"]},
        },
        "JewelPassive": {
            "IntroduceLevel": shape.JEWEL_LEVEL,
            "TutorialJewel": JEWEL_ID["pink"],
            "DuvGivingText": "Tutorial.ID_TXT_NECKLACE_GIFT",
            "JewelScreenFirstText": "Tutorial.ID_TXT_NECKLACE_FIRST",
            "JewelScreenUpgradeText": "Tutorial.ID_TXT_NECKLACE_UPGRADE",
            "JewelScreenHastenText": "Tutorial.ID_TXT_NECKLACE_HASTEN",
            "JewelScreenEndText": "Tutorial.ID_TXT_NECKLACE_END",
        },
        "JewelActive": _booster_tutorial(Booster.HAMMER, shape.HAMMER_LEVEL, "HAMMER"),
        "JewelActiveSpawnPower": _booster_tutorial(Booster.SPAWN_POWER, shape.SPAWN_POWER_LEVEL, "WAND"),
        "Forced": FORCED_MOVES,
    }
}
