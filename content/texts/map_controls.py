"""The words of the world map's own messages: a failed sign-in and the download tutorial."""

from kit.texts import texts

texts(
    "Various",
    ID_TXT_MINPOP_BODY_FBLOGIN_FAIL="Signing in did not work. Please try again later.",
    ID_TXT_MINPOP_BODY_TUT_DOWNL="New levels are waiting. Tap here to download them.",
)
