#!/usr/bin/env python3
"""Assembles the web page folder: the page's own files, the icons, and the service worker with the
build's version (a hash of every file it keeps) and its file list."""
import argparse
import hashlib
import json
import os
import shutil
import sys


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--page-src", required=True, help="src/web/page")
    ap.add_argument("--icons", required=True, help="the generated hicolor icon tree")
    ap.add_argument("--out", required=True, help="the page folder (holds reelhouse.js/.wasm and the packages)")
    args = ap.parse_args()

    for name in ("index.html", "loader.js", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(args.page_src, name), os.path.join(args.out, name))
    os.makedirs(os.path.join(args.out, "icons"), exist_ok=True)
    for size in (256, 512):
        shutil.copyfile(os.path.join(args.icons, "hicolor", f"{size}x{size}", "apps", "reelhouse.png"),
                        os.path.join(args.out, "icons", f"icon-{size}.png"))

    files = ["index.html", "loader.js", "manifest.webmanifest", "reelhouse.js", "reelhouse.wasm",
             "menu.json", "menu.pack", "tables.json", "tables.pack", "icons/icon-256.png", "icons/icon-512.png"]
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(args.out, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    with open(os.path.join(args.page_src, "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(args.out, "sw.js"), "w") as f:
        f.write(worker)
    total = sum(os.path.getsize(os.path.join(args.out, n)) for n in files)
    print(f"web page: {args.out} (version {version}, {total / 1e6:.1f} MB)")


if __name__ == "__main__":
    sys.exit(main())
