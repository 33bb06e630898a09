"""The version of the asset set, which the game reads at start-up; these assets need no downloaded additions."""

from kit.files import file

ASSET_VERSION = 1


@file("Common/AssetVersion.txt")
def asset_version():
    return f"{ASSET_VERSION}\n"
