"""The texts of the options, about, privacy and enable-ads dialogs."""

from kit.texts import texts

texts(
    "Options",
    ID_TXT_POP_HEAD_OPTIONS="Options",
    ID_TXT_POP_OPT_BUTT_FBLOGIN="Sign in",
    ID_TXT_POP_OPT_BUTT_FBLOGOUT="Sign out",
    ID_TXT_POP_OPT_BUTT_INVITE_FRIENDS="Invite friends",
    ID_TXT_POP_OPT_BUTT_ABOUT="About",
    ID_TXT_POP_OPT_BUTT_STONE_TILES="Stone tiles",
    ID_TXT_POP_OPT_BUTT_RUROVAR_TILES="Bright tiles",
    ID_TXT_POP_HEAD_ABOUT="About",
    ID_TXT_POP_BODY_ABOUT_VERSION="Version",
    ID_TXT_POP_BUTT_ABOUT_TERMS="Terms of use",
    ID_TXT_POP_BUTT_ABOUT_PRIVACY="Privacy statement",
    ID_TXT_POP_BODY_ABOUT_SUPPORT="Support",
    ID_TXT_POP_HEAD_PRIVACY="Privacy",
    ID_TXT_POP_BUTT_ENABLE_ADS="Videos",
    ID_TXT_POP_BUTT_ENABLE_PUSH="Reminders",
    ID_TXT_POP_BUTT_ENABLE_SERVER="Online play",
    ID_TXT_POP_BUTT_ENABLE="Allow",
)

texts("OtherPopups", ID_TXT_POP_OPT_BUTT_PRIVACY="Privacy")

texts(
    "Various",
    ID_TXT_MINPOP_HEAD_ENABLE_ADS_DIALOGUE="Allow videos?",
    ID_TXT_MINPOP_BODY_ENABLE_ADS_DIALOGUE=(
        "Short videos earn you lives,\nmoves and tokens.\nThey need your consent to ads.\nTap outside to say no."
    ),
)
