#!/usr/bin/env python3
"""Fills one seed folder for each fuzz target, from the sample content and from a few small files made here."""

import argparse
import io
import json
import shutil
import struct
import zipfile
import zlib
from pathlib import Path

# Seeds larger than this slow every run of the fuzzer more than they add to what it reaches.
LARGEST_SEED = 64 * 1024
SEEDS_PER_KIND = 40
LEVELS_PER_PACK = 8


def small_files(content: Path, pattern: str) -> list[Path]:
    files = sorted(f for f in content.rglob(pattern) if f.stat().st_size <= LARGEST_SEED)
    return files[:SEEDS_PER_KIND]


def write(folder: Path, name: str, data: bytes) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def copy_all(folder: Path, files: list[Path]) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for index, file in enumerate(files):
        shutil.copyfile(file, folder / f"{index:03}-{file.name}")


def pvr_v3(width: int, height: int) -> bytes:
    header = struct.pack("<4sI8sIIIIIIIII", b"PVR\x03", 0, b"rgba\x08\x08\x08\x08", 0, 0, height, width, 1, 1, 1, 1, 0)
    return header + bytes(range(width * height * 4))


def pvr_v2(width: int, height: int) -> bytes:
    size = width * height * 2
    header = struct.pack("<IIIIIIIIIIII4sI", 52, height, width, 0, 0x10, size, 16, 0, 0, 0, 0xF000, 0, b"PVR!", 1)
    return header + bytes(size)


def ccz(data: bytes) -> bytes:
    return b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(data)) + zlib.compress(data)


def zip_of(entries: dict[str, bytes]) -> bytes:
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in entries.items():
            archive.writestr(name, data)
    return buffer.getvalue()


def level_texts(content: Path) -> list[tuple[str, bytes]]:
    texts = []
    for pack in sorted(content.glob("Common/LevelPacks/*/LevelPack_*.dat")):
        with zipfile.ZipFile(pack) as archive:
            for name in sorted(archive.namelist())[:LEVELS_PER_PACK]:
                texts.append((f"{pack.parent.name}-{name}", archive.read(name)))
    return texts


def map_definitions(content: Path) -> list[tuple[str, bytes]]:
    """The main map's definition, which is a bare property list in spite of its extension."""
    definitions = []
    for file in sorted(content.glob("Common/LevelPacks/*/MapDefinition.dat")):
        text = file.read_bytes()
        definitions.append((f"{file.parent.name}.plist", text))
    return definitions


def backend_answers() -> dict[str, bytes]:
    # The members and fields that the game reads, so that the merges are reached from the start.
    upload = {
        "DataVersion": 7,
        "Data": {
            "MagicBoxState": {"Value": json.dumps({"Int32": 5})},
            "TokensClaimed": json.dumps({"Bool": True}),
            "LevelsMap": {
                "Value": json.dumps([{"Level": 1, "State": 3, "Score": 500}, {"Level": 2, "State": 4, "Score": 900}])
            },
            "SubLevelsMap": json.dumps(
                [{"ID": "LevelsParallelSea", "LevelsMap": [{"Level": 1, "State": 5, "Score": 300}]}]
            ),
            "OpenedCrates": json.dumps([{"ID": 2}]),
            "JewelSystem": json.dumps(
                [{"ID": 1, "Level": 2, "Collected": 14, "TimeStart": 1500000000, "TimeEnd": 1500003600}]
            ),
            "RetentionOffers": "[1, 6]",
            "DeleteMessages": json.dumps([{"ID": "m1", "FriendsRewardIDs": ["1001"]}]),
        },
    }
    leaderboards = {"L1": [{"PlayFabID": "1001", "Score": 300}], "LevelsParallelSea3": [{"PlayFabID": "1002"}]}
    answers = {
        "upload.json": upload,
        "revision-only.json": {"DataVersion": 3},
        "leaderboards.json": leaderboards,
        "error.json": {"ErrorCode": 1001, "ErrorMessage": "The request is malformed"},
        "login.json": {"Ticket": "ticket-1", "PlayFabId": "1001", "NewlyCreated": False},
        "account.json": {"AccountInfo": {"FacebookInfo": {"FacebookId": "1001"}}},
        "friends.json": {"Friends": [{"FriendPlayFabId": "P1001", "FacebookInfo": {"FacebookId": "1001"}}]},
        "inventory.json": {"VirtualCurrency": {"GD": 120, "DM": 7, "TK": 1, "BH": 2, "BP": 0, "XX": 5}},
        "balance.json": {"VirtualCurrency": "GD", "Balance": 120},
        "script.json": {"FunctionResult": upload, "Error": {"Error": "Failed", "Message": "As scripted"}},
        "numbers.json": [1, -1, 2147483648, 1.5e308, "text", None, True, {"": {}}],
    }
    return {name: json.dumps(answer).encode() for name, answer in answers.items()}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True, help="the generated sample content")
    parser.add_argument("--output", type=Path, required=True, help="gets one folder for each fuzz target")
    arguments = parser.parse_args()
    content, output = arguments.content, arguments.output
    if output.exists():
        shutil.rmtree(output)

    copy_all(output / "property_list", small_files(content, "*.plist"))
    copy_all(output / "texture", small_files(content, "*.png") + small_files(content, "*.ccz"))
    for name, data in {"v3.pvr": pvr_v3(4, 3), "v2.pvr": pvr_v2(3, 2), "v3.pvr.ccz": ccz(pvr_v3(2, 2))}.items():
        write(output / "texture", name, data)
    copy_all(output / "font", small_files(content, "*.fnt"))
    copy_all(output / "skeleton", small_files(content, "*.skel") + small_files(content, "*.atlas"))

    levels = level_texts(content)
    for name, data in levels:
        write(output / "level", name, data)
    copy_all(output / "zip", small_files(content, "LevelPack_*.dat"))
    first_level = levels[0][1] if levels else b"{}"
    for name, entries in {
        "small.zip": {"level1.txt": first_level, "sub/": b"", "sub/level2.txt": b"{}"},
        "outside.zip": {"../level1.txt": first_level},
    }.items():
        write(output / "zip", name, zip_of(entries))

    write(output / "config", "GameConfig.json", (content / "Common/GameConfig.json").read_bytes())
    for name, data in map_definitions(content):
        write(output / "map", name, data)
    for name, data in backend_answers().items():
        write(output / "backend", name, data)


if __name__ == "__main__":
    main()
