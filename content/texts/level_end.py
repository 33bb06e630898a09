"""The texts of the level's end and of its pause: the offer of more moves, the pause menu and the questions before a
started level is restarted or left."""

from kit.texts import texts

texts(
    "Ingame",
    ID_TXT_MINPOP_DESC_OUT_OF_MOVES="Need a few more moves?",
    ID_TXT_MINPOP_HEAD_LVL_RESTART="Start again?",
    ID_TXT_MINPOP_HEAD_LVL_EXIT="Leave the level?",
    ID_TXT_MINPOP_BODY_LVL_RESTART_OR_EXIT_LIFE="This costs [num] life.",
)

texts("Various", ID_TXT_MOVE="move", ID_TXT_MOVES="moves")

texts("OtherPopups", ID_TXT_POP_HEAD_PAUSE="Paused")

texts(
    "Options",
    ID_TXT_POP_OPT_BUTT_HELP="Help",
    ID_TXT_POP_OPT_BUTT_SOUND="Sounds",
    ID_TXT_POP_OPT_BUTT_MUSIC="Music",
)
