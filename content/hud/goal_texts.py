"""What the goals of a level say. Some keys do not say what their names say: the game picks them as they stand."""

from kit.texts import texts

texts(
    "LvlPopups",
    ID_TXT_QUEST_REPEL_MONSTER_MULTI="Chase the nightmares away",
    ID_TXT_QUEST_REPEL_MONSTER_SINGLE="Chase the nightmare away",
    ID_TXT_QUEST_BREAK_ICE_MULTI="Break the ice",
    ID_TXT_QUEST_BREAK_ICE_SINGLE="Break the last ice",
    ID_TXT_QUEST_CLEAR_GOO_MULTI="Clear the goo",
    ID_TXT_QUEST_CLEAR_GOO_SINGLE="Clear the last goo",
    ID_TXT_QUEST_REMOVE_SKULLS_MULTI="Remove the skulls",
    ID_TXT_QUEST_REMOVE_SKULL_SINGLE="Remove the skull",
    ID_TXT_QUEST_BREAK_VOIDS_MULTI="Break the flowers",
    ID_TXT_QUEST_BREAK_VOID_MULTI="Break the flower",
    ID_TXT_QUEST_FIND_KEYS_MULTI="Find the keys",
    ID_TXT_QUEST_FIND_KEY_SINGLE="Find the key",
    # The bomb goal's texts stand under each other's names.
    ID_TXT_QUEST_REMOVE_ALARM_MULTI="Stop the alarm clock",
    ID_TXT_QUEST_REMOVE_ALARMS_SINGLE="Stop the alarm clocks",
    ID_TXT_QUEST_COLLECT_GEARS_MULTI="Collect the gears",
    ID_TXT_QUEST_COLLECT_GEAR_SINGLE="Collect the gear",
    ID_TXT_QUEST_COLLECT_FLASKS_MULTI="Collect the flasks",
    ID_TXT_QUEST_COLLECT_FLASK_SINGLE="Collect the flask",
    # Each colour by the shape that its tiles wear; "PURPLE" is the pink heart and "RED" the orange fox.
    ID_TXT_QUEST_COLLECT_PURPLE_TILES="Collect pink hearts",
    ID_TXT_QUEST_COLLECT_GREEN_TILES="Collect green leaves",
    ID_TXT_QUEST_COLLECT_BLUE_TILES="Collect blue drops",
    ID_TXT_QUEST_COLLECT_YELLOW_TILES="Collect yellow stars",
    ID_TXT_QUEST_COLLECT_RED_TILES="Collect orange foxes",
)
texts("Ingame", ID_TXT_TURNS="Turns")
texts("Various", ID_TXT_POP_LVL_QUEST_ALL="All")
