"""The notice of a newly opened world and the list of worlds."""

from kit.texts import texts

texts(
    "OtherPopups",
    ID_TXT_POP_BODY_NEW_WORLD="A new world is open!",
    ID_TXT_POP_BUTT_NEW_WORLD="Travel there",
    ID_TXT_POP_CHANGE_WORLD="Worlds",
)
