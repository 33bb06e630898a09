"""Profile pictures with their frames and masks, and the rows of the friend list and the mailbox."""

from figures.heroes.cast import HAIR
from kit import faces, shapes
from kit.palette import BARK, CREAM, DUSK, GOLD, GREEN, LAVENDER, MIDNIGHT, MOON, NIGHT, RED, SKIN, TEAL, WHITE
from kit.picture import picture
from kit.texts import texts

ROUND = 36  # The round mask, and the default pictures that must cover it.

texts(
    "Mail",
    ID_TXT_MAIL_POP_BUTT_SEND="Send",
    ID_TXT_MAIL_ACCEPT="Accept",
    ID_TXT_MSG_BODY_REQUEST_LIVES="[name] is out of lives. Will you send one?",
    ID_TXT_MSG_BODY_CONFIRM_LIVES="[name] has sent you a life!",
    ID_TXT_MSG_BODY_FRIEND_FOUND_V2="[name] has joined the dream. Here is [num] gold!",
)


@picture("wren_avatar.png", ROUND, ROUND, sheet="Menu")
def heroine(c):
    c.background(DUSK)
    c.solid(shapes.ellipse(18, 38, 13, 10), TEAL, outline=0.8)
    c.solid(shapes.circle(18, 18, 12.5), HAIR, outline=0.8)
    c.solid(shapes.ellipse(18, 20.5, 10, 9), SKIN, outline=0.6, gloss=0.1)
    c.solid(shapes.path("M7 18 Q8 6 18 6.5 Q28 6 29 18 Q22 16 19 11.5 Q15 17 7 18 Z"), HAIR, outline=0.6)
    faces.face(c, 18, 21.5, 14)


@picture("gui_missing_player.png", ROUND, ROUND, sheet="Menu")
def stranger(c):
    c.background(DUSK)
    c.solid(shapes.ellipse(18, 35, 12, 11), LAVENDER, outline=0.8)
    c.solid(shapes.circle(18, 16, 8), LAVENDER, outline=0.8)
    for x in (14.8, 21.2):
        faces.closed_eye(c, x, 16.5, 1.8)


@picture("gui_facebook_frame.png", 48, 48, sheet="Menu")
def frame(c):
    """Its corner points at the level that the player stands on."""
    c.solid(shapes.union([shapes.rect(3, 3, 42, 42, 7), shapes.polygon([(34, 42), (47, 47), (42, 34)], 1)]), CREAM)
    window = shapes.rect(7, 7, 34, 34, 4)
    c.erase(window)
    c.stroke(window, BARK, 1)


@picture("gui_player_mask.png", ROUND, ROUND, sheet="Menu")
def round_mask(c):
    """As wide as the smallest picture that it cuts."""
    c.fill(shapes.circle(c.cx, c.cy, 14.2), WHITE)


@picture("gui_player_mask_shadow.png", 40, 40, sheet="Menu")
def round_rim(c):
    c.solid(shapes.ring(c.cx, c.cy, 17, 14), MOON, outline=0.8)


@picture("mailbox_avatar_mask.png", 26, 26, sheet="Menu")
def list_mask(c):
    c.fill(shapes.rect(1, 1, 24, 24, 7), WHITE)


@picture("gui_fb_star.png", 14, 14, sheet="Menu")
def result_star(c):
    c.solid(shapes.star(7, 7.3, 6.4), GOLD, outline=0.7)


@picture("socialButon.png", 30, 30, sheet="Menu")
@picture("gui_message_bg.png", 30, 30, sheet="Menu")
def card(c):
    c.fill(shapes.rect(0.5, 0.5, 29, 29, 7), LAVENDER.darker(0.2))
    c.fill(shapes.rect(1.5, 1.5, 27, 27, 6), NIGHT.mix(DUSK, 0.6))


@picture("socialCheckBack.png", 18, 18, sheet="Menu")
def check_box(c):
    c.solid(shapes.rect(2, 2, 14, 14, 4), MIDNIGHT, outline=1, gloss=0, edge=LAVENDER)


@picture("socialCheckFront.png", 18, 18, sheet="Menu")
def check_mark(c):
    c.limb(shapes.line((4.5, 9), (8, 12.5), (14.5, 4)), GREEN, 2.6, outline=0.7)


@picture("TODOClose.png", 16, 16, sheet="Menu")
def delete_mark(c):
    c.limb(shapes.union([shapes.line((4, 4), (12, 12)), shapes.line((12, 4), (4, 12))]), RED, 2.8, outline=0.7)
