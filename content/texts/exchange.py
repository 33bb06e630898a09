"""The texts of the currency exchange, the free gift of the shop and the offer baskets."""

from kit.texts import texts

texts(
    "Various",
    ID_TXT_POP_HEAD_WANT_CURR_GOLD="More gold",
    ID_TXT_POP_BODY_WANT_CURR_MULTI_GOLD="Trade diamonds for [num] gold coins.",
    ID_TXT_POP_BODY_WANT_CURR_SINGLE_GOLD="Trade diamonds for [num] gold coin.",
    ID_TXT_POP_HEAD_NEED_GOLD="Not enough gold",
    ID_TXT_POP_BODY_NEED_CURR_MULTI_GOLD="You need [num] more gold coins.",
    ID_TXT_POP_BODY_NEED_CURR_SINGLE_GOLD="You need [num] more gold coin.",
    ID_TXT_POP_HEAD_WANT_CURR_TOKENS="More tokens",
    ID_TXT_POP_BODY_WANT_CURR_MULTI_TOKES="Trade gold for [num] tokens.",
    ID_TXT_POP_BODY_WANT_CURR_SINGLE_TOKEN="Trade gold for [num] token.",
    ID_TXT_BUTT_BUY_FOR="Buy for",
)
texts(
    "OtherPopups",
    ID_TXT_POP_HEAD_FREE_GIFT="A gift for you!",
    ID_TXT_POP_BUTT_FREE_GIFT_CLAIM="Claim",
    ID_TXT_HEAD_WELCOME_OFFER_01="Welcome Basket",
    ID_TXT_HEAD_DEAM_OFFER_01="Dream Basket",
    ID_TXT_HEAD_HARD_LVL_OFFER_01="Hero Basket",
    ID_TXT_HEAD_LOYALTY_OFFER_01="Loyalty Basket",
    ID_TXT_HEAD_MOUNTAIN_WORLD_OFFER="High Peaks Basket",
    ID_TXT_HEAD_DESERT_WORLD_OFFER="Far Desert Basket",
    ID_TXT_HEAD_SEA_WORLD_OFFER="Sunken Sea Basket",
    ID_TXT_HEAD_CIRCUS_WORLD_OFFER="Night Circus Basket",
    ID_TXT_HEAD_CLOCK_WORLD_OFFER="Clock Town Basket",
    ID_TXT_HEAD_SCIENCE_WORLD_OFFER="Secret Lab Basket",
    ID_TXT_LIMITED_TIME_OFFER="Only for a short time:",
    ID_TXT_NUM_X_VALUE="Worth [num] times the price!",
)
