"""The texts of the promo-code dialog and of the map's prompts to rate the game and to sign in."""

from kit.texts import texts

texts(
    "Various",
    ID_TXT_BUTT_OPTION_PROMO="Promo code",
    ID_TXT_POP_FILL_PROMO="Type your code here",
    ID_TXT_BUTT_REDEEM="Redeem",
    ID_TXT_POP_BODY_SUCCESS_PROMO="It worked! Your gifts are in.\nTap outside to close.",
    ID_TXT_POP_BODY_FAIL_PROMO="This code gives nothing.\nTap outside to close, then try again.",
    ID_TXT_POP_BODY_FAIL_PROMO_NET="The code could not be checked.\nTap outside to close and try again later.",
)

texts(
    "OtherPopups",
    ID_TXT_POP_BODY_RATE_LIKE="Do you like it?",
    ID_TXT_POP_BODY_DESC_RATE_LIKE="A few stars in the store\nhelp Duv guard more dreams.",
    ID_TXT_POP_BUTT_RATE_RATE="Rate now",
    ID_TXT_POP_BODY_SIGN_FRIENDS="Play with friends",
    ID_TXT_POP_BODY_SIGN_DIAMONDS="Sign in and get diamonds",
    ID_TXT_POP_BODY_SIGN_SPAM="We never post without asking you.",
    ID_TXT_POP_BODY_DESC_SIGN_FRIENDS="Sign in to meet your friends\non the map, send them lives\nand keep your progress safe.",
)
