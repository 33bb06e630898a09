"""The sounds of the menus, the map and the jewel screens."""

from kit.sound import bell, coin, echo, flute, harp, looped, marimba, mix, music_box, noise, pad, puff, reed, run
from kit.sound import scatter, slide, sound, thump, whoosh

SOFT = {
    "Button_Press_Generic_01": lambda: mix(marimba("A5", 0.1), 0.5 * slide(300, 620, 0.05)),
    "Popup_open_01": lambda: mix(whoosh(500, 2200, 0.22), (0.08, 0.6 * run(harp, "G4 D5", 0.06, seconds=0.25))),
    "Popup_close_01": lambda: mix(whoosh(2000, 450, 0.2), (0.04, 0.6 * run(harp, "D5 G4", 0.06, seconds=0.2))),
    "Wren_TextBubble_Open_01": lambda: mix(slide(380, 900, 0.09), (0.08, 0.6 * slide(700, 1400, 0.07))),
    "Wren_TextBubble_Close_01": lambda: slide(950, 330, 0.12),
    "Necklace_pickup_01": lambda: run(coin, "E6 G6 B6", 0.035, seconds=0.15),
    "Necklace_putdown_01": lambda: mix(run(coin, "B6 E6", 0.04, seconds=0.15), (0.07, thump(170, 0.12))),
    "Duv_Forge_Furnace_Loop": lambda: looped(mix(noise(2, 160), 0.4 * scatter(puff, 1200, 4200, 13, 2)), 2),
    "Quest_Item_Land": lambda: mix(0.7 * thump(220, 0.1), music_box("G6", 0.25)),
}

CLEAR = {
    "PressPlay_WrenSleeps_01": lambda: echo(mix(run(music_box, "C6 A5 F5 D5 C5", 0.16), 0.5 * pad("F4", 1.3))),
    "NewLife_Gained_01": lambda: mix(echo(thump(95), 0.17, 0.8, 1), (0.2, 0.7 * run(flute, "E5 A5 C#6", 0.1))),
    "MagicBox_JewelDescend_01": lambda: echo(run(bell, "E7 C7 A6 G6 E6 C6 A5 G5", 0.09)),
    "Coin_Spend_01": lambda: run(coin, "D6 B5 D6 G5", 0.055),
    "Diamond_Spend_01": lambda: run(bell, "F#7 D7 A6", 0.06, seconds=0.4),
    "Diamond_Gain_01": lambda: echo(run(bell, "A6 D7 F#7 A7", 0.055, seconds=0.4)),
    "Not_enough_currency_01": lambda: run(reed, "Eb4 Bb3", 0.17, seconds=0.22),
    "Map_LevelUnlocked_01": lambda: mix(puff(2500, 0.04), (0.08, echo(run(harp, "G4 B4 D5 G5 B5", 0.06)))),
    "Purchase_Success_03": lambda: mix(run(coin, "C6 G6", 0.07), (0.2, run(bell, "C6 E6 G6 C7", 0.02))),
    "Jewel_Charm_Gain_01": lambda: mix(run(music_box, "D6 F#6 A6 E7", 0.09), 0.4 * pad("D5", 0.9)),
    "Jewel_Equip_01": lambda: mix(puff(3000, 0.03), (0.03, run(bell, "A5 E6", 0.08, seconds=0.4))),
    "Jewel_UnEquip_01": lambda: mix(run(bell, "E6 A5", 0.08, seconds=0.25), (0.16, puff(1800, 0.04))),
    "Map_Popup_Upgrade": lambda: mix(run(coin, "A5 . A5", 0.1), 0.6 * run(thump, "D3 . D3", 0.1)),
    "Map_Popup_Upgrade_Done": lambda: mix(coin("A5"), (0.15, echo(run(flute, "D5 F#5 A5 D6", 0.09)))),
    "Necklace_Popup_Upgrade": lambda: mix(0.5 * slide("A4", "A5", 0.4), (0.25, run(music_box, "A5 C#6 E6 A6", 0.05))),
}

for loudness, recipes in ((0.35, SOFT), (0.5, CLEAR)):
    for name, recipe in recipes.items():
        sound(name, loudness)(recipe)
