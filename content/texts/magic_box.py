"""The texts of the magic-box screen."""

from kit.texts import texts

texts(
    "MagicBox",
    ID_TXT_BUTT_OPEN_BOX="Open",
    ID_TXT_CHANCE_LOWER_SINGLE="[num] reward",
    ID_TXT_CHANCE_HIGHER_MULTI="Up to [num] rewards",
    ID_TXT_CHANCE_DREAM="Dream Prize chance!",
)
