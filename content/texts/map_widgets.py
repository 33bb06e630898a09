"""The words on the world map's gates and buttons."""

from kit.texts import texts

texts("Various", ID_TXT_COMING_SOON="Coming soon")
