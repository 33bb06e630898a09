"""The texts of the dialogs that give lives: the refill and the first time all lives are gone."""

from kit.texts import texts

texts(
    "Lives",
    # The refill for diamonds is only open to a player without lives, so the heading says so.
    ID_TXT_POP_HEAD_LIFES="More lives\nRefill at 0 lives",
    ID_TXT_POP_BODY_FULL="Lives all full!\nGo and dream!",
    ID_TXT_MINPOP_BODY_LIVES_FRIENDS="Or ask your friends\nto send you some.",
)
texts(
    "LvlPopups",
    ID_TXT_MINPOP_HEAD_OUT_OF_LIVES_SINGLE="Only [num] life left",
    ID_TXT_MINPOP_HEAD_OUT_OF_LIVES_MULTI="[num] lives left",
)
texts("Mail", ID_TXT_MAIL_POP_BUTT_ASK_FRIENDS="Ask friends")
texts(
    "OtherPopups",
    ID_TXT_POP_HEAD_LOS_LIVES="Out of lives!",
    ID_TXT_POP_BODY_LOS_LIVES="Wren is too tired to dream on.\nThis once, a full set of lives\nis our gift to you.",
)
