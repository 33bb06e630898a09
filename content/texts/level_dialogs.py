"""The texts of the level dialog: the level's number before play, the won and lost titles, the nightly challenge."""

from kit.texts import texts

texts(
    "LvlPopups",
    ID_TXT_POP_HEAD_LVL="Level [num]",
    ID_TXT_FACEBOOK_BUTTON="Play with friends",
)

texts(
    "Ingame",
    ID_TXT_MINPOP_HEAD_LVL_WIN="Sweet dreams!",
    ID_TXT_MINPOP_HEAD_LVL_LOST="Restless night",
)

texts(
    "Various",
    ID_TXT_BUTT_CHALLENGE="Nightly challenge",
    ID_TXT_POP_BODY_CHALLENGE_CAN_WIN="Win tonight:",
)
