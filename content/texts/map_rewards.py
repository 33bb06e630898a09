"""The companion's words when she hands over a reward on the world map."""

from kit.texts import texts

texts(
    "Tutorial",
    ID_TXT_TUT_JWL_04="Look what I found for you!\nIt is yours. Tap to go on.",
)
