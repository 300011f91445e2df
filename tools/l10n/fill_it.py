#!/usr/bin/env python3
"""Fills the Italian translations that lupdate left unfinished from a table of pairs.

Usage: tools/l10n/fill_it.py PAIRS.tsv   (one "english<TAB>italian" pair per line)
Run the lupdate target first; texts already translated are left as they are.
"""
import html
import re
import sys

TS = "src/l10n/lunaroo_it.ts"


def main():
    pairs = {}
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                english, italian = line.split("\t")
                pairs[english] = italian
    text = open(TS, encoding="utf-8").read()
    missing = []

    def fill(match):
        source = html.unescape(match.group(1))
        if source not in pairs:
            missing.append(source)
            return match.group(0)
        italian = html.escape(pairs[source], quote=False).replace("'", "&apos;")
        return match.group(0).split("<translation")[0] + f"<translation>{italian}</translation>"

    text = re.sub(r'<source>([^<]*)</source>(?:\s*<(?:extra)?comment>[^<]*</(?:extra)?comment>)*\s*'
                  r'<translation type="unfinished">[^<]*</translation>', fill, text)
    open(TS, "w", encoding="utf-8").write(text)
    for source in missing:
        print("no Italian for:", source)


if __name__ == "__main__":
    main()
