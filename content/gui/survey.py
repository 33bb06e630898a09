"""The map's survey button: a clipboard with ticked lines, beside the diamonds that answering it pays."""

from kit import shapes
from kit.palette import CREAM, GREEN, INK, WOOD
from kit.picture import picture
from kit.texts import texts

texts("HardShop", ID_TXT_SHOP_STAMP_FREE="Free")


@picture("SurveyIcon.png", 24, 26, sheet="Menu")
def survey(c):
    c.solid(shapes.rect(3, 3, 18, 21, 3), WOOD, outline=1.2)
    c.fill(shapes.rect(5.5, 6.5, 13, 15, 1.5), CREAM)
    c.solid(shapes.rect(8, 1.5, 8, 4, 1.5), WOOD.lighter(0.3), outline=0.8)
    for row in range(3):
        y = 9.5 + row * 4.5
        c.stroke(shapes.line((7.5, y), (9, y + 1.3), (11.5, y - 1.5)), GREEN.darker(0.2), 1.2)
        c.stroke(shapes.line((13, y), (17, y)), INK.alpha(0.6), 0.9)
