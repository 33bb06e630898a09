"""The texts of the level screen's own dialogs: the goals before play, the cheer of a won level, the lost challenge."""

from kit.texts import texts

texts(
    "Ingame",
    ID_TXT_QUEST="Your goal",
    ID_TXT_QUESTS="Your goals",
    ID_TXT_CHEER_LVL_WON="Dream saved!",
    ID_TXT_MINPOP_HEAD_OUT_OF_MOVES="Out of moves",
)

texts("Various", ID_TXT_POP_BODY_CHALLENGE_TRY_AGAIN="Tonight's challenge is still waiting.\nTry it again, for free!")
