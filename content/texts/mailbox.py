"""The texts of the friends' mailbox."""

from kit.texts import texts

texts("Mail", ID_TXT_POP_HEAD_MAILBOX="Mailbox")
