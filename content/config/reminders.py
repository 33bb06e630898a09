"""The local notifications that call the player back to the gold mine and the nightly challenge."""

from kit.texts import texts

texts(
    "Notifications",
    ID_TXT_MINE_LIMITED_TIME="The gold mine is open, but only until midnight!",
    ID_TXT_NOTIFY_N_CHALLENGE_READY="Dusk is falling. Tonight's challenge is ready!",
)
