"""The texts of the invitation, the share prompt for a won hard level and the request to allow notifications."""

from kit.texts import texts

texts(
    "OtherPopups",
    ID_TXT_POP_HEAD_INVITE_FRIENDS="Invite friends",
    ID_TXT_POP_BODY_INVITE_FRIENDS="Every friend who joins the dream brings you gold:",
    ID_TXT_POP_BUTTON_INVITE="Invite",
    ID_TXT_POP_HEAD_SHARE_MSG="Tell your friends",
    ID_TXT_POP_BODY_INVITE_MSG="Come and guard the dreams with me in Dozy Wren! Match the stones and chase the nightmares away.",
    ID_TXT_POP_BODY_SHARE_MSG="I beat the hard level [lvl] with [scr] points! Can you do better?",
    ID_TXT_POP_BUTT_SHARE="Share",
    ID_TXT_POP_HEAD_NOTIFY="Stay in the dream",
    ID_TXT_POP_BODY_NOTIFY="May we tell you when your lives are full and a new challenge is waiting? We never send anything else.",
)
