#!/usr/bin/env python3
"""Print how espeak-ng reads every item word, per voice, to find the misread ones.

For Italian and each target variant, the text the app gives the voice (the
item's spoken form "say" where it has one, else its word, looked up as the
app does) is read by espeak-ng and printed with its phonemes. Lines marked
"*" are read through a spoken form; the word shown stays beside it.

    python3 tools/content/voice-check.py [--code pt-PT] [--ipa] [item id ...]

Needs: python3, espeak-ng.
"""
import argparse
import json
import pathlib
import subprocess

ITEMS = pathlib.Path(__file__).resolve().parents[2] / "assets/content/items.json"
VOICES = {"it": "it", "en-GB": "en-gb", "en-US": "en-us", "es-ES": "es",
          "es-419": "es-419", "pt-PT": "pt", "pt-BR": "pt-br"}


def looked_up(texts, code):
    return texts.get(code) or texts.get(code.split("-")[0])


def spoken(item, code):
    # A regional word of its own is never read through the base's spoken form.
    say, word = item.get("say", {}), item["word"]
    return say.get(code) or word.get(code) or say.get(code.split("-")[0]) \
        or word.get(code.split("-")[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--code", choices=VOICES, action="append")
    parser.add_argument("--ipa", action="store_true", help="IPA instead of espeak's mnemonics")
    parser.add_argument("ids", nargs="*")
    args = parser.parse_args()
    items = json.loads(ITEMS.read_text(encoding="utf-8"))["items"]
    if args.ids:
        items = [item for item in items if item["id"] in args.ids]
    for code in args.code or VOICES:
        rows = [(item, looked_up(item["word"], code), spoken(item, code)) for item in items]
        rows = [row for row in rows if row[2]]
        texts = "\n".join(text for _, _, text in rows) + "\n"
        flag = "--ipa" if args.ipa else "-x"
        read = subprocess.run(["espeak-ng", "-q", flag, "-v", VOICES[code]], input=texts,
                              capture_output=True, text=True, check=True).stdout.splitlines()
        for (item, shown, said), phonemes in zip(rows, read):
            mark = "*" if said != shown else " "
            print(f"{code:7}{mark} {item['id']:16} {shown:24} {said:24} {phonemes.strip()}")


if __name__ == "__main__":
    main()
