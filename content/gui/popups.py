"""The frame of the dialogs, and the texts of the message boxes that every scene shares."""

from kit import shapes
from kit.palette import COPPER, DUSK, GOLD, INK, LAVENDER, MOON, NIGHT
from kit.picture import picture
from kit.texts import texts

PANEL = NIGHT.mix(DUSK, 0.55)
MARGIN = 3  # From a piece's edge to the panel's; the glow lies there.
CORNER = 11
FAR = 200  # Beyond any piece, so that its cut edges show no rim.
# The rim from the outside in: the colour of each band, and how far in it starts.
BANDS = ((INK, 0), (COPPER, 1), (GOLD, 1.5), (INK.mix(DUSK, 0.3), 3), (PANEL, 4))


def panel(c, left, top, right, bottom):
    """Flat inside, because all but the corners are stretched."""
    c.halo(shapes.rect(left, top, right - left, bottom - top, CORNER), LAVENDER.alpha(0.6), blur=1.2)
    for color, inset in BANDS:
        width, height = right - left - 2 * inset, bottom - top - 2 * inset
        c.fill(shapes.rect(left + inset, top + inset, width, height, CORNER - inset), color)


@picture("bg_side.png", 17, 89, sheet="Menu")
def side(c):
    panel(c, MARGIN, MARGIN, FAR, c.height - MARGIN)


@picture("bg_bottom.png", 4, 27, sheet="Menu")
def bottom(c):
    panel(c, -FAR, -FAR, FAR, c.height - MARGIN)


@picture("bg_top.png", 131, 110, sheet="Menu")
def top(c):
    """Its lowest 63 points continue the sides. The companion's round window covers the inside of the ring, which
    stands low enough in the piece that the mailbox's tall frame leaves the lives countdown of the top bar clear."""
    panel(c, -FAR, c.height - 63 + MARGIN, FAR, FAR)
    x, y = 65, 58
    c.shadow(shapes.circle(x, y, 46), drop=2.5, blur=2)
    c.solid(shapes.circle(x, y, 46.5), GOLD, outline=1, edge=INK)
    c.fill(shapes.circle(x, y, 43), INK)
    c.fill(shapes.circle(x, y, 42), NIGHT)


@picture("popup_stars_left.png", 36, 36, sheet="Menu", args=(1,))
@picture("popup_stars_right.png", 36, 36, sheet="Menu", args=(-1,))
def stars(c, facing):
    with c.at(c.cx - facing * c.cx, 0, scale=(facing, 1)):
        for x, y, radius, tilt, color in ((5, 14, 3.6, 20, MOON), (22, 31.5, 3.6, -10, MOON), (9, 27, 7.5, -14, GOLD)):
            c.solid(shapes.star(x, y, radius).rotated(tilt), color, outline=0.8)
        c.twinkle(5, 5, 2.6, MOON)


@picture("arrow_tutorial.png", 40, 32, sheet="Menu")
def arrow(c):
    """Unturned, it stands to the right of what it points at."""
    outline = [(37, 22), (20, 22), (20, 31), (1, 16), (20, 1), (20, 10), (37, 10)]
    c.solid(shapes.polygon(outline, 2.5), GOLD, outline=1.4)


@picture("gui_badge_bg.png", 6, 6, sheet="Menu")
def scroll_bar(c):
    c.fill(shapes.rect(0.5, 0.5, 5, 5, 1.5), MOON)


texts(
    "Various",
    ID_TXT_MINPOP_HEAD_SUCCESS="Hooray!",
    ID_TXT_MINPOP_BODY_FBLOGIN_SUCCESS="You are signed in.",
    ID_TXT_MINPOP_HEAD_FBLOGIN_FAIL="Oh dear!",
    ID_TXT_MINPOP_BODY_COMM_FAIL="The video could not be played. Please try again later.",
    ID_TXT_MINPOP_BODY_COMM_FAIL_2="There is no video to watch just now.",
    ID_TXT_MINPOP_HEAD_FBLOGOUT_DIALOGUE="Sign out?",
    ID_TXT_MINPOP_BODY_FBLOGOUT_DIALOGUE=(
        "This device will start again at the first level, without your friends. Sign in to get your progress back."
    ),
    ID_TXT_MINPOP_HEAD_DISABLE_SERVER_DIALOGUE="Play offline?",
    ID_TXT_MINPOP_HEAD_DISABLE_ADS_DIALOGUE="Turn videos off?",
    ID_TXT_MINPOP_BODY_DISABLE_ADS_DIALOGUE="You will no longer earn lives, moves or tokens by watching them.",
    ID_TXT_MINPOP_HEAD_ADS_ENABLED="Videos are on",
    ID_TXT_MINPOP_BODY_ADS_ENABLED="Tap a video button to watch one and earn its reward.",
    ID_TXT_MINPOP_HEAD_DISABLE_PUSH_DIALOGUE="Turn reminders off?",
    ID_TXT_MINPOP_BODY_DISABLE_PUSH_DIALOGUE="Duv will no longer tell you when your lives are back.",
    ID_TXT_MINPOP_HEAD_NOTIFICATION_ALLOWED="Thank you!",
    ID_TXT_MINPOP_BODY_NOTIFICATION_ALLOWED="Duv will keep you posted.",
    ID_TXT_MINPOP_HEAD_NOTIFICATION_REFUSED="No reminders",
    ID_TXT_MINPOP_BODY_NOTIFICATION_REFUSED="You can allow them in your device's settings.",
    ID_TXT_MINPOP_HEAD_NET_FAIL="No connection",
    ID_TXT_MINPOP_BODY_NET_FAIL="The connection is lost. Please check your network and try again later.",
    ID_TXT_MINPOP_BODY_CONNECTING="Connecting...",
    ID_TXT_MINPOP_HEAD_NOT_SAVED="Not saved",
    ID_TXT_MINPOP_BODY_NOT_SAVED="Your progress cannot be saved on this device right now. The game keeps trying.",
)
texts("Lives", ID_TXT_MINPOP_BODY_REQUEST_SEND="Request sent!")
