"""The texts of the jewel dialog: collectibles to buy, a running upgrade to finish, a free or a finished upgrade."""

from kit.texts import texts

texts("Various", ID_TXT_BUTT_BUY="Buy")
texts(
    "OtherPopups",
    ID_TXT_POP_HEAD_FREE_UP="Ready to upgrade",
    ID_TXT_POP_BODY_FREE_UP="This jewel has all it needs. Upgrade it now!",
    ID_TXT_POP_BUTT_GO="Go",
    ID_TXT_POP_HEAD_DONE="Done!",
    ID_TXT_POP_BODY_UP_DONE="The upgrade is finished. Come and see your jewel shine!",
)
texts(
    "Jewels",
    ID_TXT_POP_HEAD_UP_BLOCK="Upgrading",
    ID_TXT_POP_BODY_UP_CURRENT="Finish the upgrade now, or let the jewel take its time.",
    ID_TXT_POP_BODY_UP_BLOCK="Another jewel is being upgraded. Finish it now to free the workbench.",
    ID_TXT_BUTT_FINISH="Finish",
    ID_TX_POP_BODY_NEED_MORE="Collect [num] more to upgrade this jewel, or buy them now.",
)

# What a jewel lacks, by colour and by monster; a colour by the shape that its tiles wear.
texts(
    "Jewels",
    ID_TX_POP_HEAD_NEED_PURPLE_STONES="Need pink hearts",
    ID_TX_POP_HEAD_NEED_GREEN_STONES="Need green leaves",
    ID_TX_POP_HEAD_NEED_BLUE_STONES="Need blue drops",
    ID_TX_POP_HEAD_NEED_YELLOW_STONES="Need yellow stars",
    ID_TX_POP_HEAD_NEED_RED_STONES="Need orange foxes",
    ID_TXT_POP_HEAD_NEED_TROPHY_SPIDERS="Beat more spiders",
    ID_TXT_POP_HEAD_NEED_TROPHY_WOLVES="Beat more wolves",
    ID_TXT_POP_HEAD_NEED_TROPHY_WASPS="Beat more wasps",
    ID_TXT_POP_HEAD_NEED_TROPHY_VULTURES="Beat more vultures",
    ID_TXT_POP_HEAD_NEED_TROPHY_FAUNS="Beat more fauns",
    ID_TXT_POP_HEAD_NEED_TROPHY_TROLLS="Beat more trolls",
    ID_TXT_POP_HEAD_NEED_TROPHY_SNAKES="Beat more snakes",
    ID_TXT_POP_HEAD_NEED_TROPHY_SCORPIONS="Beat more scorpions",
    ID_TXT_POP_HEAD_NEED_TROPHY_MUMMIES="Beat more mummies",
    ID_TXT_POP_HEAD_NEED_TROPHY_SHARKS="Beat more sharks",
    ID_TXT_POP_HEAD_NEED_TROPHY_JELLYS="Beat more jellyfish",
    ID_TXT_POP_HEAD_NEED_TROPHY_MERS="Beat more merfolk",
    ID_TXT_POP_HEAD_NEED_TROPHY_CLOWNS="Beat more clowns",
    ID_TXT_POP_HEAD_NEED_TROPHY_STEAMALOTS="Beat Sir Steamalot",
    ID_TXT_POP_HEAD_NEED_TROPHY_UBERSTAINS="Beat Dr. Uberstain",
)
