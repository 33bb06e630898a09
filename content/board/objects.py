"""The special tiles, the objects on and under the cells, and the cells themselves."""

from board import things
from board.frames import CELL, FRAME, GLOW_FRAME, SHEET, centred
from kit import shapes
from kit.palette import MINT, WHITE
from kit.picture import picture

GOO_FRAMES = 4
GOO_SCALE = 1.3  # By which the board enlarges goo.


def flask_glow(c):
    c.halo(things.FLASK, MINT, blur=3, grow=4.5)
    c.halo(things.FLASK, WHITE, blur=0.9, grow=2.6)


centred("skull.png", FRAME, things.skull)
centred("tile_gear.png", FRAME, things.gear)
centred("tiles_flask.png", FRAME, things.flask)
centred("tiles_flask_glow.png", GLOW_FRAME, flask_glow)
centred("tiles_delivery_place.png", FRAME, things.delivery_place)

for _strength in (1, 2, 3):
    centred(f"tiles_ice_lvl{_strength}.png", FRAME, things.ice, _strength)
    centred(f"flower_{4 - _strength}.png", FRAME, things.flower, _strength)
    centred(f"obstruction_stone_lvl{_strength}.png", FRAME, things.stone, _strength)
    for _i in range(GOO_FRAMES):
        centred(f"goo_lvl{_strength}_{_i + 1}.png", FRAME, things.goo, _strength, _i / GOO_FRAMES, scale=1 / GOO_SCALE)


@picture("hidden_object_key.png", 72, 108, sheet=SHEET)
def hidden_key(c):
    """Stretched over blocks of up to two cells by three."""
    with c.at(c.cx, c.cy, scale=(2.6, 2.25)):
        things.key(c)


@picture("visible_grid.png", CELL, CELL, sheet=SHEET)
def cell_background(c):
    c.fill(shapes.rect(0, 0, CELL, CELL, 5), WHITE)
