"""The texts of the help for a player who keeps losing a level."""

from kit.texts import texts

texts(
    "OtherPopups",
    ID_TXT_POP_HEAD_NEED_HELP="Need a hand?",
    ID_TXT_POP_BODY_NEED_HELP="This level is a tough one!\nA booster might just turn the tide.",
    ID_TXT_POP_BUTT_GET_HAMMER="Get a hammer",
    ID_TXT_POP_BUTT_GET_POWER="Get a power tile",
    ID_TXT_POP_BUTT_HOW_WIN="How do I win?",
)

# The hint over the booster shop's offers.
texts(
    "Tutorial",
    ID_TXT_TUT_JWL_06="A hammer breaks any one tile you tap.",
    ID_TXT_TUT_JWL_08="A power tile sets off a blast of its colour.",
)
