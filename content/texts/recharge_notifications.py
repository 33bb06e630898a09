"""The local notifications that tell of lives, cool-downs and jewel upgrades."""

from kit.texts import texts

texts(
    "Notifications",
    ID_TXT_NOTIFY_FULL_HP="All your lives are back. Wren is ready to dream again!",
    ID_TXT_NOTIFY_ADS_LIFE="A free life is waiting for you.",
    ID_TXT_NOTIFY_ADS_MOVE="You can get free extra moves again.",
    ID_TXT_NOTIFY_ADS_TOKEN="A free token for the magic box is waiting for you.",
    ID_TXT_NOTIFY_JWL_UP_DONE="Your jewel's upgrade is done. Come and see it shine!",
)
