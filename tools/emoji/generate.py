#!/usr/bin/env python3
"""Render the emoji artwork set shipped under assets/emoji/.

Every emoji named by the content files (items, theme and song icons,
cosmetics, commands, tags, missions) and every emoji listed in
interface-emoji.txt becomes assets/emoji/{code}.webp, 256x256, drawn from
the Fluent Emoji "Color" SVG of the npm package fluentui-emoji (the
package calls that style "modern").

{code} is the artwork code: the code points in lowercase hex, U+FE0F
dropped, joined by "-".

Steps: install the package into a temporary folder with npm (or use
--package-dir), map each emoji to its SVG (names.txt first, then the
Unicode character name, then the "-default" skin-tone variant), render
with rsvg-convert, encode with cwebp. Artwork files that no list names
any more are deleted, so the folder always equals the emoji lists.

Needs: python3, npm, rsvg-convert (librsvg2-bin), cwebp (webp).

    python3 tools/emoji/generate.py                 # full run
    python3 tools/emoji/generate.py --list          # print the emoji set only
    python3 tools/emoji/generate.py --package-dir /tmp/x/node_modules/fluentui-emoji
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata

PACKAGE = "fluentui-emoji"
VERSION = "1.3.0"
STYLE_DIR = "icons/modern"  # the package's name for the Fluent "Color" style
SIZE = 256
DEFAULT_QUALITY = 90

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "assets", "content")
OUT_DIR = os.path.join(ROOT, "assets", "emoji")
LICENSE_OUT = os.path.join(ROOT, "assets", "licenses", "fluent-emoji-LICENSE.txt")
INTERFACE_LIST = os.path.join(HERE, "interface-emoji.txt")
NAMES_FILE = os.path.join(HERE, "names.txt")


def art_code(text):
    return "-".join("%x" % ord(c) for c in text if c != "\ufe0f")


def read_list(path):
    """Lines of an emoji list: first token of each line, '#' starts a comment."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                out.append(line.split()[0])
    return out


def read_names(path):
    names = {}
    if not os.path.exists(path):
        return names
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            emoji, name = line.split()[:2]
            names[art_code(emoji)] = name
    return names


def load_json(rel):
    with open(os.path.join(CONTENT, rel), encoding="utf-8") as f:
        return json.load(f)


def content_emoji():
    """(emoji, where) for every emoji field of the content files."""
    found = []

    def add(e, where):
        if isinstance(e, str) and e:
            found.append((e, where))

    for it in load_json("items.json").get("items", []):
        add(it.get("emoji"), "item " + str(it.get("id")))
    for tid in load_json("themes_index.json").get("themes", []):
        add(load_json("themes/%s.json" % tid).get("icon"), "theme " + tid)
    for sid in load_json("songs_index.json").get("songs", []):
        add(load_json("songs/%s.json" % sid).get("icon"), "song " + sid)
    cos = load_json("cosmetics.json")
    for kind in ("avatars", "cardBackColors", "cardBackSymbols",
                 "cardBackPatterns", "backgrounds", "cursors"):
        for c in cos.get(kind) or []:
            add(c.get("asset"), "%s %s" % (kind, c.get("id")))
    for c in load_json("commands.json").get("commands", []):
        add(c.get("emoji"), "command " + str(c.get("id")))
    for t in load_json("tags.json").get("tags", []):
        add(t.get("icon"), "tag " + str(t.get("id")))
    for cycle in ("cycleA", "cycleB"):
        if not os.path.exists(os.path.join(CONTENT, "missions", cycle + ".json")):
            continue
        for m in load_json("missions/" + cycle + ".json").get("missions", []):
            add(m.get("icon"), "mission " + str(m.get("id")))
    return found


def emoji_set():
    """Ordered map artwork code -> one emoji text for it."""
    seen = {}
    for e in read_list(INTERFACE_LIST):
        seen.setdefault(art_code(e), e)
    for e, _ in content_emoji():
        seen.setdefault(art_code(e), e)
    return seen


def slug(name):
    s = name.lower().replace("'", "").replace("\u2019", "")
    for ch in " _:,.":
        s = s.replace(ch, "-")
    while "--" in s:
        s = s.replace("--", "-")
    return s.strip("-")


def candidates(code, emoji, names):
    if code in names:
        yield names[code]
        return
    cps = [c for c in emoji if c != "\ufe0f"]
    if len(cps) == 2 and cps[1] == "\u20e3":
        yield "keycap-" + cps[0]
        return
    if len(cps) == 1:
        try:
            base = slug(unicodedata.name(cps[0]))
        except ValueError:
            return
        yield base
        yield base + "-default"


def install_package(tmp):
    subprocess.run(
        ["npm", "install", "--no-save", "--ignore-scripts", "--no-audit",
         "--no-fund", "--prefix", tmp, "%s@%s" % (PACKAGE, VERSION)],
        check=True, stdout=subprocess.DEVNULL)
    return os.path.join(tmp, "node_modules", PACKAGE)


def write_license(pkg_dir):
    with open(os.path.join(pkg_dir, "LICENSE"), encoding="utf-8") as f:
        pkg_license = f.read().strip()
    text = (
        "The emoji pictures in assets/emoji/ are Microsoft Fluent Emoji\n"
        "(\"Color\" style), rendered to WebP from the SVG files of the npm\n"
        "package %s %s.\n\n"
        "Fluent Emoji are released by Microsoft Corporation under the MIT\n"
        "License (Copyright (c) Microsoft Corporation). The licence text of\n"
        "the npm package follows; its terms are those of the MIT License.\n\n"
        "%s\n" % (PACKAGE, VERSION, pkg_license))
    os.makedirs(os.path.dirname(LICENSE_OUT), exist_ok=True)
    with open(LICENSE_OUT, "w", encoding="utf-8") as f:
        f.write(text)


def render(svg, out, quality, tmp):
    png = os.path.join(tmp, "render.png")
    subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE),
                    "-f", "png", "-o", png, svg], check=True)
    subprocess.run(["cwebp", "-quiet", "-q", str(quality), "-m", "6",
                    "-alpha_q", "90", png, "-o", out], check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--package-dir", help="an unpacked %s package" % PACKAGE)
    ap.add_argument("--quality", type=int, default=DEFAULT_QUALITY)
    ap.add_argument("--list", action="store_true",
                    help="print the emoji set and exit")
    args = ap.parse_args()

    wanted = emoji_set()
    if args.list:
        for code, e in wanted.items():
            print(code, e)
        return 0

    for tool in ("rsvg-convert", "cwebp"):
        if not shutil.which(tool):
            sys.exit("%s not found: apt-get install -y librsvg2-bin webp" % tool)

    names = read_names(NAMES_FILE)
    with tempfile.TemporaryDirectory() as tmp:
        pkg = args.package_dir or install_package(tmp)
        svg_dir = os.path.join(pkg, STYLE_DIR)
        write_license(pkg)
        os.makedirs(OUT_DIR, exist_ok=True)
        missing = []
        for code, e in wanted.items():
            svg = None
            for name in candidates(code, e, names):
                p = os.path.join(svg_dir, name + ".svg")
                if os.path.exists(p):
                    svg = p
                    break
            if svg is None:
                missing.append((code, e))
                continue
            render(svg, os.path.join(OUT_DIR, code + ".webp"), args.quality, tmp)

    keep = {c + ".webp" for c in wanted} - {c + ".webp" for c, _ in missing}
    for f in sorted(os.listdir(OUT_DIR)):
        if f.endswith(".webp") and f not in keep:
            os.remove(os.path.join(OUT_DIR, f))

    total = sum(os.path.getsize(os.path.join(OUT_DIR, f)) for f in keep)
    print("%d artwork files, %.2f MB" % (len(keep), total / 1e6))
    for code, e in missing:
        print("no artwork for %s (%s): add it to names.txt or avoid it" % (e, code))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
