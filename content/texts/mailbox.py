"""The texts of the friends' mailbox."""

from kit.texts import texts

texts(
    "Mail",
    ID_TXT_POP_HEAD_MAILBOX="Mailbox",
    ID_TXT_POP_BODY_MAILBOX_EMPTY="No messages yet.\nLives and gifts from your\nfriends arrive here.",
)
