"""The texts of the jewel screen's panels: the upgrade button and what each jewel does, below and at its top level."""

from kit.texts import texts

texts("Jewels", ID_TXT_BUTT_UPGRADE_NOW="Upgrade now")

# By the colour's word in the text names, named by the shape that its tiles wear; "PURPLE" is the pink heart and
# "RED" the orange fox.
COLOURS = {"PURPLE": "pink hearts", "GREEN": "green leaves", "BLUE": "blue drops", "YELLOW": "yellow stars",
           "RED": "orange foxes"}
texts("Jewels", **{f"ID_TXT_BONUS_DES_COLOR_{word}": f"Matched {tiles} hit harder."
                   for word, tiles in COLOURS.items()})
texts("Jewels", **{f"ID_TXT_BONUS_DES_COLOR_MAX_{word}": f"Matched {tiles} hit as hard as they can."
                   for word, tiles in COLOURS.items()})

# By the monster's word in the text names.
MONSTERS = {
    "SPIDERS": "spiders", "WOLVES": "wolves", "WASPS": "wasps", "VULTURES": "vultures", "FAUNS": "fauns",
    "TROLLS": "trolls", "SNAKES": "snakes", "SCORPIONS": "scorpions", "MUMMIES": "mummies", "SHARK": "sharks",
    "JELLY": "jellyfish", "MER": "merfolk", "CLOWN": "clowns", "STEAMALOT": "Sir Steamalot",
    "UBERSTAIN": "Dr Uberstain",
}
PLURALS = {
    "SPIDERS": "spiders", "WOLVES": "wolves", "WASPS": "wasps", "VULTURES": "vultures", "FAUNS": "fauns",
    "TROLLS": "trolls", "SNAKES": "snakes", "SCORPIONS": "scorpions", "MUMMIES": "mummies", "SHARKS": "sharks",
    "JELLYS": "jellyfish", "MERS": "merfolk", "CLOWNS": "clowns", "STEAMALOTS": "Sir Steamalot",
    "UBERSTAINS": "Dr Uberstain",
}
texts("Jewels", **{f"ID_TXT_BONUS_DES_MONSTER_{word}": f"Every hit on {name} does more damage."
                   for word, name in MONSTERS.items()})
texts("Jewels", **{f"ID_TXT_BONUS_DES_MONSTER_MAX_{word}": f"Every hit on {name} does the most damage it can."
                   for word, name in PLURALS.items()})
