"""The texts of the diamond shop and of asking friends for lives."""

from kit.texts import texts

texts("HardShop", ID_TXT_SHOP_CAPTION="Diamond shop")
texts(
    "Various",
    ID_TXT_MINPOP_BODY_NO_DIAMONDS="You need [num] more diamonds.",
    ID_TXT_MINPOP_BODY_NO_DIAMOND_2="You need [num] more diamond.",
)
texts(
    "Mail",
    ID_TXT_MAIL_POP_HEAD_ASK_FOR_LIVES="Ask for lives",
    ID_TXT_MAIL_POP_CHECK_SELECT_ALL="Select all",
)
