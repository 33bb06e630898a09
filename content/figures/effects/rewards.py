"""Rewards on show, the stars of the win screen, and the chests and the gold mine of the map."""

from functools import partial

from figures.effects import art
from figures.rigging import motions, rigs
from figures.rigging.animation import hops, ramp, shake, wave
from figures.rigging.figure import Figure
from kit import shapes
from kit.palette import BARK, GOLD, INK, MOON, MOSS, NIGHT, RED, SILVER, STONE, WOOD
from kit.sound import bell, coin, echo, mix, run, scatter, slide, sound, thump, whoosh


def reward_icons():
    f = Figure("magic box effects", "Others", reach=60)
    icons = {
        "diamond effect": art.diamond,
        "gold effect": art.coin,
        "recharge effect": lambda c, scale: c.solid(shapes.heart(0, 0, 15 * scale), RED, outline=2),
        "token effect": art.token,
        "hammer effect": art.hammer,
        "power tile effect rotate": art.power_tile,
    }
    jackpot = {"GOLDEN BONE": art.coin, "DIAMOND BONE": art.diamond, "HAMMER BONE": art.hammer,
               "POWER BONE": art.power_tile}
    rigs.burst(f, 7, art.spark, 6, z=1, hidden=True)

    def bob(a):
        a.show(a.name)
        a.move(a.name, y=wave(2.5))
        a.turn(a.name, ramp(0, 90) if a.name.endswith("rotate") else wave(5, phase=0.25))
        art.glitter(a, 40)

    for name, draw in icons.items():
        f.part(name, "root", (0, 0), 1.9, hidden=True)(draw)
        f.animate(name, 2.4, bob)

    # The amounts are labels that hang from the jackpot's bones.
    for i, (label_bone, draw) in enumerate(jackpot.items()):
        x = 56 * (i - 1.5)
        f.part(f"prize {i}", "root", (x, -42), 1.15, hidden=True)(draw)
        f.bone(label_bone, at=(x, -20))

    @f.animate("ALL IN ONE", 2.4)
    def all_in_one(a):
        a.show("prize *")
        for i, prize in enumerate(a.each("prize *")):
            a.move(prize, y=wave(2.5, phase=i / 4))
        a.move("spark *", y=-42)
        art.glitter(a, 115, height=24)


def stars():
    f = Figure("star effects", "Others", reach=60)
    f.part("spin rays", "root", (0, 0), 46, hidden=True, additive=True)(art.rays)
    f.part("star", "root", (0, 0), 26, hidden=True)(art.star)
    f.part("token", hidden=True)(art.token)
    rigs.burst(f, 9, art.spark, hidden=True)

    @f.part("arrow", at=(3, 32), hidden=True)
    def arrow(c):
        c.solid(shapes.polygon([(-9, -3), (1, -3), (1, -8), (10, 0), (1, 8), (1, 3), (-9, 3)], 1), MOON)

    @f.animate("star comming", 0.7)
    def arrive(a):
        a.show("star")
        a.scale("star", {0: 3, 0.45: 0.85, 0.7: 1.1, 1: 1})
        a.turn("star", {0: -160, 0.45: 0})
        a.fade("star", {0: 0, 0.25: 1})
        art.scatter_sparks(a.during(0.4, 1), 50)

    @f.animate("star idle", 4, motions.stir)
    def shine(a):
        a.show("star")
        a.show("spin rays")
        a.fade("spin rays", 0.5)
        a.scale("star", wave(0.04, 2, around=1))
        art.glitter(a, 30)

    @f.animate("token creation", 1)
    def mint(a):
        a.show("star")
        a.scale("star", [1, -1, 1, -1, 1, 1], 1)
        a.during(0.5, 1).show("token")
        a.scale("token", {0.5: 0, 0.8: 1.25, 1: 1})
        art.scatter_sparks(a.during(0.45, 1), 44)

    @f.animate("magic box tutorial", 2)
    def explain(a):
        for bone in ("star", "arrow", "token"):
            a.show(bone)
        a.move("star", -30, 32)
        a.scale("star", [0.7, 0.82, 0.7, 0.7, 0.7])
        a.move("arrow", x=wave(2, 2))
        a.move("token", 36, 32)
        a.scale("token", [1, 1, 1, 1.2, 1])

    for letter, notes in zip("ABC", ("C5 G5 C6", "E5 B5 E6", "G5 D6 G6 B6")):
        sound(f"Star_Gained_EndScreen_{letter}_01", args=(notes,))(
            lambda notes: mix(0.5 * whoosh(600, 3000, 0.3), (0.28, thump(140)), (0.3, echo(run(bell, notes, 0.04))))
        )
    sound("Star_Creates_Token_Spin_01")(lambda: mix(0.6 * slide(500, 1600, 0.6, warble=14), (0.55, coin("A6"))))


def chest():
    f = Figure("chest", "Others", scale=art.CHEST_SIZE, reach=60, zoom=1.5)

    def banded(c, shape):
        c.solid(shape, WOOD)
        with c.clipped(shape):
            for x in (-12, 12):
                c.limb(shapes.line((x, -30), (x, 5)), GOLD, 3.5, outline=0.5)

    rigs.prop(f, banded, shapes.rect(-18, -16, 36, 16, 2), shadow=23)
    f.part("lid", "body", (0, -15), shapes.path("M -19 0 C -21 -18 21 -18 19 0 Z"), z=-1)(banded)
    f.part("light", "body", (0, -18), 36, z=-0.5, hidden=True, additive=True)(art.rays)
    f.part("hoard", "body", (0, -16), z=-0.4, hidden=True)(lambda c: c.solid(shapes.cloud(0, -1, 32), GOLD))
    rigs.burst(f, 7, art.spark, 4, at=(0, -18), z=2, hidden=True)

    @f.on("body")
    def lock(c):
        c.solid(shapes.rect(-4, -19, 8, 10, 2.5), GOLD, outline=0.7)
        c.fill(shapes.circle(0, -14, 1.4), INK)

    def rattle(a):
        a.during(0.1, 0.6).turn("trunk", shake(7))
        a.during(0.1, 0.5).move("lid", y=hops(-3, 3))

    f.animate("chest idle v.1", 3, partial(art.glitter, radius=22))
    f.animate("chest idle v.2", 2, rattle)

    @f.animate("chest open v.1", 2.4, rattle)
    def burst_open(a):
        opening = a.during(0.42, 1)
        opening.move("lid", y={0: 0, 0.2: -13, 0.35: -8})
        opening.turn("lid", {0: 0, 0.2: -16})
        opening.show("hoard")
        opening.show("light")
        opening.turn("light", ramp(0, 70))
        opening.scale("light", [0, 1.2, 1, 0])
        art.scatter_sparks(opening, 38)

    sound("Chest_Open_v1")(
        lambda: mix(echo(thump(150, 0.1), 0.2, 0.9, 2), (0.85, run(bell, "C5 G5 E6")),
                    (1, scatter(coin, 1800, 3600, 9, 0.7)))
    )


def gold_mine():
    f = Figure("gold_mine", "Others")

    @f.on("root")
    def mountain(c):
        c.solid(shapes.polygon([(-72, 22), (-42, -42), (-24, -34), (2, -72), (34, -34), (46, -40), (72, 22)], 9), STONE)
        c.solid(shapes.cloud(-52, 16, 42) + shapes.cloud(54, 16, 38), MOSS)
        c.fill(shapes.rect(-24, -26, 48, 48, 6), INK)
        c.solid(shapes.rect(-29, -28, 7, 50, 1) + shapes.rect(22, -28, 7, 50, 1) + shapes.rect(-34, -33, 68, 9, 2),
                WOOD)
        for x, y in ((-44, -14), (8, -50), (47, -10), (-8, -43)):
            c.solid(shapes.regular(x, y, 4.5, 5, 1).rotated(x), GOLD, outline=0.7)

    f.part("glow gold")(lambda c: c.glow(0, -2, 36, GOLD.alpha(0.8)))

    @f.part("cart", at=(0, 18))
    def cart(c):
        for x, y in ((-10, -22), (10, -22), (0, -27)):
            with c.at(x, y):
                art.coin(c, 0.5)
        c.solid(shapes.polygon([(-19, -20), (19, -20), (15, -2), (-15, -2)], 2), BARK.lighter(0.25))
        c.solid(shapes.circle(-9, -1, 4.5) + shapes.circle(9, -1, 4.5), SILVER)

    # The reward and the time left are written on it.
    f.part("plaque", hidden=True)(lambda c: c.solid(shapes.rect(-54, 24, 108, 46, 10), NIGHT, outline=2, gloss=0.1,
                                                    edge=GOLD))
    rigs.burst(f, 7, art.spark, at=(0, -22), hidden=True)

    def work(a):
        motions.stir(a)
        a.move("cart", x=wave(4), y=hops(-1, 6))
        art.glitter(a, 52, height=36)

    f.animate("golden_mine_animation", 3, work)
    f.animate("golden_mine_button", 3, work, lambda a: a.show("plaque"))


for declare in (reward_icons, stars, chest, gold_mine):
    declare()
