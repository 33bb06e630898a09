"""What is for sale: diamond packs, baskets and boosters; and the gifts for coming back."""

from config.enums import Booster, Currency, Reward, ShopItem
from config.shape import CHAPTER_LEVELS, HAMMER_LEVEL, SPAWN_POWER_LEVEL
from kit.texts import texts

DAY = 24 * 3600
POPULAR = "HardShop.ID_TXT_SHOP_STAMP_POPULAR"
BEST_VALUE = "HardShop.ID_TXT_SHOP_STAMP_VALUE"

# The picture of pack n is "shop_diamonds_<n>.png".
DIAMOND_PACKS = (
    # title, diamonds, dollars, stamp
    ("Pinch", 20, 0.99, ""),
    ("Handful", 110, 4.99, POPULAR),
    ("Pouch", 240, 9.99, ""),
    ("Casket", 520, 19.99, ""),
    ("Mountain", 1400, 49.99, BEST_VALUE),
)

# The picture of a basket in the shop is "shop_basket_<kind>.png", as in "shop_basket_welcome.png".
BASKETS = (
    # section, kind, dollars, from level, hours on sale, diamonds, gold, one more reward
    ("WelcomeBasket", ShopItem.WELCOME, 1.99, 15, 72, 100, 500, (Reward.HAMMER, 3)),
    ("DreamBasket", ShopItem.DREAM, 4.99, 25, 48, 200, 1000, (Reward.TOKENS, 10)),
    ("HeroBasket", ShopItem.HERO, 9.99, 55, 48, 450, 2000, (Reward.SPAWN_POWER, 8)),
    ("LoyaltyBasket", ShopItem.LOYALTY, 2.99, 100, 48, 150, 800, (Reward.TOKENS, 6)),
    ("WorldBasketMountains", ShopItem.MOUNTAINS, 2.99, 1 * CHAPTER_LEVELS, 24, 120, 600, (Reward.HAMMER, 3)),
    ("WorldBasketDesert", ShopItem.DESERT, 2.99, 2 * CHAPTER_LEVELS, 24, 120, 600, (Reward.SPAWN_POWER, 3)),
    ("WorldBasketSea", ShopItem.SEA, 3.99, 3 * CHAPTER_LEVELS, 24, 160, 800, (Reward.HAMMER, 4)),
    ("WorldBasketCircus", ShopItem.CIRCUS, 3.99, 4 * CHAPTER_LEVELS, 24, 160, 800, (Reward.SPAWN_POWER, 4)),
    ("WorldBasketClockworld", ShopItem.CLOCKWORLD, 4.99, 5 * CHAPTER_LEVELS, 24, 200, 1000, (Reward.HAMMER, 5)),
    ("WorldBasketScience", ShopItem.SCIENCE, 4.99, 6 * CHAPTER_LEVELS, 24, 200, 1000, (Reward.SPAWN_POWER, 5)),
)
HOURS_BETWEEN_SALES = 7 * 24

# The exchange's rates (GameConfig's "ExchangeAndCurrency").
GOLD_FOR_A_DIAMOND = 20
GOLD_FOR_A_TOKEN = 50

NO_STAMP, POPULAR_STAMP, VALUE_STAMP = range(3)
BOOSTER_OFFERS = (
    # boosters, gold, diamonds, stamp
    (1, 120, 0, NO_STAMP),
    (3, 0, 16, NO_STAMP),
    (8, 0, 38, POPULAR_STAMP),
    (20, 0, 80, VALUE_STAMP),
)

GIFTS = (
    # days after the first start, currency, amount, notification
    (1, Currency.GOLD, 100, "A bag of gold is waiting for you in the shop!"),
    (3, Currency.TOKENS, 3, "Three tokens for the magic box, on the house!"),
    (7, Currency.DIAMONDS, 15, "A whole week of dreams! Come and get your diamonds."),
)

texts(
    "HardShop",
    **{f"ID_TXT_PACK_{n}": f"{pack[0]} of Diamonds" for n, pack in enumerate(DIAMOND_PACKS, 1)},
    **{f"ID_TXT_PACK_{kind.name}": f"{kind.name.title()} Basket" for _, kind, *_ in BASKETS},
)
texts("Notifications", **{f"ID_TXT_GIFT_{n}": gift[-1] for n, gift in enumerate(GIFTS, 1)})


def _item(kind, name, text, icon, dollars):
    return {
        "Type": kind,
        "ItemID": f"org.dozywren.{name}",
        "Name": name,
        "NameLocal": f"HardShop.ID_TXT_PACK_{text}",
        "Icon": f"shop_{icon}.png",
        "PriceInUSD": dollars,
        "Price": f"{dollars}$",
    }


def _diamond_pack(n, _title, diamonds, dollars, stamp):
    item = _item(ShopItem.DIAMONDS, f"diamonds_{diamonds}", n, f"diamonds_{n}", dollars)
    return item | {"Count": diamonds, "Stamp": stamp}


def _basket_item(kind, dollars):
    name = f"basket_{kind.name.lower()}"
    # The button writes its countdown under the middle of the picture, so the picture stands above it.
    return _item(kind, name, kind.name, name, dollars) | {"BackgroundGreen": True, "IconOffsetX": 14, "IconOffsetY": 13}


def _in_diamonds(reward, amount):
    """What the reward costs in diamonds where the shop sells it cheapest."""
    if reward == Reward.DIAMONDS:
        return amount
    if reward == Reward.GOLD:
        return amount / GOLD_FOR_A_DIAMOND
    if reward == Reward.TOKENS:
        return amount * GOLD_FOR_A_TOKEN / GOLD_FOR_A_DIAMOND
    return amount * min((diamonds or gold / GOLD_FOR_A_DIAMOND) / boosters
                        for boosters, gold, diamonds, _ in BOOSTER_OFFERS)


def times_its_worth(dollars, rewards):
    """How many times its price the basket holds, in whole times, by what the diamonds in it cost in the smallest pack
    and what the rest costs in the shop. The basket says "Worth [num] times the price!"."""
    _, smallest_pack, smallest_price, _ = DIAMOND_PACKS[0]
    worth = sum(_in_diamonds(reward, amount) for reward, amount in rewards) * smallest_price / smallest_pack
    return int(worth / dollars)


def _basket(kind, dollars, level, hours, diamonds, gold, extra):
    rewards = ((Reward.DIAMONDS, diamonds), (Reward.GOLD, gold), extra)
    return {
        "CurrencyPack": _basket_item(kind, dollars)["ItemID"],
        "Value": times_its_worth(dollars, rewards),
        "AvailableFromLevel": level,
        "ActiveDuration": hours,
        "NextAttemptTime": HOURS_BETWEEN_SALES,
        "Reward": [{"Type": reward, "Value": amount} for reward, amount in rewards],
    }


def shop_items():
    items = [_basket_item(kind, dollars) for _, kind, dollars, *_ in BASKETS]
    items += [_diamond_pack(n, *pack) for n, pack in enumerate(DIAMOND_PACKS, 1)]
    return [{"Order": order} | item for order, item in enumerate(items)]


SECTIONS = {
    "ShopBonusItems": [
        {
            "Type": booster,
            "AmountGet": amount,
            "CostSoft": gold,
            "CostHard": diamonds,
            "Discount": stamp,
            "UnlockInLevel": level,
        }
        for booster, level in ((Booster.HAMMER, HAMMER_LEVEL), (Booster.SPAWN_POWER, SPAWN_POWER_LEVEL))
        for amount, gold, diamonds, stamp in BOOSTER_OFFERS
    ],
    "RetentionOffers": [
        {
            "ID": n,
            "Enabled": True,
            "SecondsFromFirstStart": days * DAY,
            "RewardType": currency,
            "RewardAmount": amount,
            "TextKey": f"Notifications.ID_TXT_GIFT_{n}",
        }
        for n, (days, currency, amount, _) in enumerate(GIFTS, 1)
    ],
    **{section: _basket(*row) for section, *row in BASKETS},
    "PromoSettings": {"Version": 1, "ShopVariants": [{"ID": 1, "ShopItems": shop_items()}]},
}
