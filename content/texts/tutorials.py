"""What the heroine says while a level teaches something. A message that stands beside the board while the player
moves keeps to one line, which fits between the heroine and the board; those that hold play may take two."""

from kit.texts import texts

texts(
    "Tutorial",
    ID_TXT_TUT_04="Slide to line up three alike!",
    ID_TXT_TUT_POWER_4="Match four for power!",
    ID_TXT_TUT_POWER_4_02="Now set off the power tile!",
    ID_TXT_TUT_TELEPORT="Tiles slide over flowers. Match beside one to pick it!",
    ID_TXT_TUT_GOO="Match on goo to clear it!",
    ID_TXT_TUT_GOO_02="Well done! Now the rest!",
    ID_TXT_TUT_ICE="Ice holds its line. Match on it to break it!",
    ID_TXT_TUT_BLACK="Skulls spread! Match beside them to break them.",
    ID_TXT_TUT_KEY="Match on stones for keys!",
    ID_TXT_TUT_BOMB_01="Bombs tick down every move. Defuse them in time!",
    ID_TXT_TUT_BOMB_02="Match a bomb to defuse it!",
    ID_TXT_TUT_BOMB_03="Defuse this one too!",
    ID_TXT_TUT_GEAR_01="Drop gears to the bottom!",
    ID_TXT_TUT_FLASK_01="Flasks fill the jar!",
    ID_TXT_TUT_FLASK_02="A full jar hits hard!",
    ID_TXT_TUT_JWL_07="Great! Tap it for one more!",
)
