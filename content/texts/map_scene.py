"""The words of the world map itself: the prompt that the back key opens."""

from kit.texts import texts

texts(
    "OtherPopups",
    ID_TXT_POP_HEAD_ANDROID_BACK_MAP="Leaving already?",
    ID_TXT_POP_BODY_ANDROID_BACK_MAP="Do you want to close the game? Your progress is saved.",
)
