#!/usr/bin/env python3
"""Packs the generated assets for the web page into two packages.

menu.pack holds what the menu needs before it shows: the fonts, the menu's own pictures in full, every
slice index, the first bytes (signature and size header) of every other picture, so that the game
knows every sprite's size at start, and the menu's sounds. tables.pack holds the rest: the tables'
pictures in full (written over their headers) and their sounds. Each package has an index,
<name>.json: {"bytes": N, "files": [{"path": ..., "start": ..., "end": ...}]}.
The sounds go as the generator wrote them (Ogg Vorbis).
"""
import argparse
import json
import os
import re
import sys

PNG_HEADER_BYTES = 33  # signature (8) + IHDR chunk (25): the picture's size
MENU_PICTURES = re.compile(r"^(menu.*|logo)\.png$")
MENU_SOUNDS = re.compile(r"^menu_")


def sounds(assets):
    folder = os.path.join(assets, "sounds")
    return [os.path.join(folder, n) for n in sorted(os.listdir(folder)) if n.endswith((".ogg", ".wav"))]


def write_package(out_dir, name, entries):
    """entries: (path in the page's file system, bytes)."""
    index = []
    offset = 0
    with open(os.path.join(out_dir, name + ".pack.part"), "wb") as pack:
        for path, data in entries:
            pack.write(data)
            index.append({"path": path, "start": offset, "end": offset + len(data)})
            offset += len(data)
    with open(os.path.join(out_dir, name + ".json.part"), "w") as f:
        json.dump({"bytes": offset, "files": index}, f, separators=(",", ":"))
    os.replace(os.path.join(out_dir, name + ".pack.part"), os.path.join(out_dir, name + ".pack"))
    os.replace(os.path.join(out_dir, name + ".json.part"), os.path.join(out_dir, name + ".json"))
    return offset


def read(path, limit=None):
    with open(path, "rb") as f:
        return f.read() if limit is None else f.read(limit)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", required=True, help="the generated asset folder (sprites/, sounds/)")
    ap.add_argument("--font", nargs="+", default=[], help="the font files for fonts/dejavu/")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    menu = []
    tables = []
    for font in args.font:
        menu.append(("/assets/fonts/dejavu/" + os.path.basename(font), read(font)))
    sprites = os.path.join(args.assets, "sprites")
    for name in sorted(os.listdir(sprites)):
        path = os.path.join(sprites, name)
        target = "/assets/sprites/" + name
        if not name.endswith(".png") or MENU_PICTURES.match(name):
            menu.append((target, read(path)))
        else:
            menu.append((target, read(path, PNG_HEADER_BYTES)))
            tables.append((target, read(path)))
    for clip in sounds(args.assets):
        name = os.path.basename(clip)
        if MENU_SOUNDS.match(name):
            menu.append(("/assets/sounds/" + name, read(clip)))
        else:
            tables.append(("/more/sounds/" + name, read(clip)))
    os.makedirs(args.out, exist_ok=True)
    m = write_package(args.out, "menu", menu)
    t = write_package(args.out, "tables", tables)
    print(f"web packages: menu {m / 1e6:.1f} MB ({len(menu)} files), tables {t / 1e6:.1f} MB ({len(tables)} files)")


if __name__ == "__main__":
    sys.exit(main())
