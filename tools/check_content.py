#!/usr/bin/env python3
"""Validate the built-in content under assets/content/ and the emoji artwork.

Reads the files the way the app does (required keys and JSON types), then
checks every cross-reference and authoring rule: ids, theme sizes,
languages, basket criteria per target language, song ranges, curriculum
weeks and missions, cosmetics, and that the artwork folder holds exactly
the emoji that the content and the interface use.

    python3 tools/check_content.py [--root DIR]

Exit status 0 when clean, 1 when any problem is found (each is printed).
"""

import argparse
import json
import os
import re
import struct
import sys

BASE_LANGS = ("it", "en", "es", "pt")
REGIONAL = {"en-US": "en", "es-419": "es", "pt-BR": "pt"}
ALLOWED_KEYS = set(BASE_LANGS) | set(REGIONAL)
TARGET_CODES = ("en-GB", "en-US", "es-ES", "es-419", "pt-PT", "pt-BR")
REQUIRED_THEMES = ("animals", "sea", "nature", "numbers", "colors", "home",
                   "food", "clothes", "toys", "family", "body")
NO_BASKET_THEMES = ("numbers", "family")
CARD_COLORS = {"berry", "sky", "sun", "leaf", "lilac", "tangerine"}
CARD_SYMBOLS = {"flower", "star", "heart", "paw", "moon", "balloon", "ladybug", "question"}
CARD_PATTERNS = {"plain", "dots", "stripes", "checks", "hearts"}
BACKGROUNDS = {"meadow", "sea", "space", "sunset", "strawberry", "forest",
               "candy", "aurora", "desert", "snow"}
DEFAULTS = {"avatars": "🧒", "cardBackColors": "berry", "cardBackSymbols": "flower",
            "cardBackPatterns": "plain", "backgrounds": "meadow", "cursors": "paw"}
COSMETIC_KINDS = ("avatars", "cardBackColors", "cardBackSymbols",
                  "cardBackPatterns", "backgrounds", "cursors")
AGE_BANDS = {"2-3", "4-5", "6-7"}
LICENSE = "Public domain (traditional)"
ART_SIZE = 256
ART_BUDGET = 6 * 1024 * 1024
# Words are stored bare: a leading article would break "{word}" prompts.
ARTICLES = {
    "it": ("il ", "lo ", "la ", "l'", "i ", "gli ", "le ", "un ", "uno ", "una ", "un'"),
    "en": ("the ", "a ", "an "),
    "es": ("el ", "la ", "los ", "las ", "un ", "una "),
    "pt": ("o ", "a ", "os ", "as ", "um ", "uma "),
}


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []
        self.checks = 0

    def fail(self, msg):
        self.problems.append(msg)

    def expect(self, cond, msg):
        self.checks += 1
        if not cond:
            self.fail(msg)
        return cond

    # ---- reading -------------------------------------------------------

    def load(self, rel):
        path = os.path.join(self.root, "assets", "content", rel)
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            self.fail("%s: cannot read (%s)" % (rel, e))
            return None
        if not self.expect(isinstance(data, dict), "%s: not a JSON object" % rel):
            return None
        return data

    def req(self, obj, key, typ, where):
        v = obj.get(key) if isinstance(obj, dict) else None
        ok = v is not None and isinstance(v, typ) and not (typ in (int, float) and isinstance(v, bool))
        self.expect(ok, "%s: required key %r missing or not %s" % (where, key, _tname(typ)))
        return v if ok else None

    def text_map(self, obj, key, where, required=True, langs=BASE_LANGS):
        v = obj.get(key) if isinstance(obj, dict) else None
        if v is None and not required:
            return {}
        if not self.expect(isinstance(v, dict), "%s: %r is not a text map" % (where, key)):
            return {}
        for k, s in v.items():
            self.expect(isinstance(s, str), "%s: %r[%s] is not a string" % (where, key, k))
            self.expect(k in ALLOWED_KEYS, "%s: %r has unexpected language key %r" % (where, key, k))
            if isinstance(s, str):
                self.expect(s == s.strip() and s, "%s: %r[%s] is empty or padded" % (where, key, k))
        for lang in langs:
            self.expect(isinstance(v.get(lang), str) and v.get(lang),
                        "%s: %r has no %r entry" % (where, key, lang))
        for reg, base in REGIONAL.items():
            if reg in v:
                self.expect(v[reg] != v.get(base),
                            "%s: %r[%s] repeats %r; drop it" % (where, key, reg, base))
        return {k: s for k, s in v.items() if isinstance(s, str)}

    def str_list(self, obj, key, where, required=True):
        v = obj.get(key) if isinstance(obj, dict) else None
        if v is None and not required:
            return []
        if not self.expect(isinstance(v, list) and all(isinstance(x, str) for x in v),
                           "%s: %r is not a list of strings" % (where, key)):
            return []
        return v

    def obj_list(self, data, key, where):
        v = data.get(key) if isinstance(data, dict) else None
        if not self.expect(isinstance(v, list) and all(isinstance(x, dict) for x in v),
                           "%s: %r is not a list of objects" % (where, key)):
            return []
        return v

    def unique(self, ids, what):
        seen = set()
        for i in ids:
            self.expect(i not in seen, "duplicate %s id %r" % (what, i))
            seen.add(i)

    # ---- content ------------------------------------------------------

    def run(self):
        items = self.check_items()
        tags = self.check_tags(items)
        themes = self.check_themes(items)
        self.check_basket(themes, items, tags)
        songs = self.check_songs()
        self.check_cosmetics()
        self.check_commands()
        self.check_animals(items)
        weeks = self.check_weeks(themes, songs)
        self.check_missions(weeks)
        self.check_prompts()
        self.check_artwork()

    def check_items(self):
        data = self.load("items.json") or {}
        items = {}
        for n, it in enumerate(self.obj_list(data, "items", "items.json")):
            iid = self.req(it, "id", str, "items.json #%d" % n) or "#%d" % n
            where = "item %s" % iid
            self.req(it, "emoji", str, where)
            word = self.text_map(it, "word", where)
            tags = self.str_list(it, "tags", where, required=False)
            for lang, w in word.items():
                for art in ARTICLES.get(REGIONAL.get(lang, lang), ()):
                    self.expect(not w.lower().startswith(art),
                                "%s: word %r (%s) starts with an article" % (where, w, lang))
            self.expect(iid not in items, "duplicate item id %r" % iid)
            items[iid] = {"emoji": it.get("emoji"), "word": word, "tags": tags}
        self.expect(len(items) >= 200, "only %d items (need at least 200)" % len(items))
        # Two words with one picture cannot be told apart in the mixed theme.
        by_art = {}
        for iid, it in items.items():
            if isinstance(it["emoji"], str):
                by_art.setdefault(it["emoji"].replace("\ufe0f", ""), []).append(iid)
        for ids in by_art.values():
            self.expect(len(ids) == 1, "items %s share one picture" % ", ".join(ids))
        return items

    def check_tags(self, items):
        data = self.load("tags.json") or {}
        tags = []
        for t in self.obj_list(data, "tags", "tags.json"):
            tid = self.req(t, "id", str, "tag") or "?"
            self.req(t, "icon", str, "tag " + tid)
            tags.append((tid, self.text_map(t, "label", "tag " + tid)))
        self.unique([t for t, _ in tags], "tag")
        self.expect(len(tags) >= 10, "only %d tags (need at least 10)" % len(tags))
        known = {t for t, _ in tags}
        for iid, it in items.items():
            for t in it["tags"]:
                self.expect(t in known, "item %s: unknown tag %r" % (iid, t))
        used = {t for it in items.values() for t in it["tags"]}
        for t in known - used:
            self.fail("tag %r is carried by no item" % t)
        prompt = self.text_map(data, "prompt", "tags.json")
        for lang, p in prompt.items():
            self.expect("{what}" in p, "tags.json: prompt[%s] lacks {what}" % lang)
        return tags

    def check_themes(self, items):
        data = self.load("themes_index.json") or {}
        ids = self.str_list(data, "themes", "themes_index.json")
        self.unique(ids, "theme")
        themes = {}
        for tid in ids:
            t = self.load("themes/%s.json" % tid)
            if t is None:
                continue
            where = "theme %s" % tid
            self.expect(self.req(t, "id", str, where) == tid, "%s: id differs from file name" % where)
            self.req(t, "icon", str, where)
            self.text_map(t, "label", where)
            members = self.str_list(t, "itemIds", where)
            self.unique(members, "item in " + where)
            for iid in members:
                self.expect(iid in items, "%s: item %r does not exist" % (where, iid))
            self.expect(14 <= len(members) <= 20,
                        "%s: %d items (need 14 to 20)" % (where, len(members)))
            themes[tid] = [i for i in members if i in items]
        self.expect(len(themes) >= 12, "only %d themes (need at least 12)" % len(themes))
        for tid in REQUIRED_THEMES:
            self.expect(tid in themes, "required theme %r missing" % tid)
        self.expect("mix" not in themes, "theme id 'mix' is reserved for the generated theme")
        in_theme = {i for m in themes.values() for i in m}
        for iid in items:
            self.expect(iid in in_theme, "item %s belongs to no theme" % iid)
        return themes

    def check_basket(self, themes, items, tags):
        for tid, members in themes.items():
            if tid in NO_BASKET_THEMES:
                continue
            for code in TARGET_CODES:
                crit = basket_criteria(members, items, tags, code)
                self.expect(len(crit) >= 2, "theme %s: %d basket criteria for %s (need 2)"
                            % (tid, len(crit), code))

    def check_songs(self):
        data = self.load("songs_index.json") or {}
        ids = self.str_list(data, "songs", "songs_index.json")
        self.unique(ids, "song")
        self.expect(len(ids) >= 10, "only %d songs (need at least 10)" % len(ids))
        for sid in ids:
            s = self.load("songs/%s.json" % sid)
            if s is None:
                continue
            where = "song %s" % sid
            self.expect(self.req(s, "id", str, where) == sid, "%s: id differs from file name" % where)
            self.req(s, "icon", str, where)
            self.text_map(s, "title", where)
            bpm = self.req(s, "bpm", (int, float), where)
            self.expect(bpm is None or 40 <= bpm <= 200, "%s: bpm %r out of 40..200" % (where, bpm))
            self.expect(s.get("license") == LICENSE, "%s: license is not %r" % (where, LICENSE))
            notes = self.obj_list(s, "notes", where)
            self.expect(len(notes) > 0, "%s: no notes" % where)
            for n, note in enumerate(notes):
                m = self.req(note, "midi", (int, float), "%s note %d" % (where, n))
                b = self.req(note, "beats", (int, float), "%s note %d" % (where, n))
                self.expect(m is None or (m == int(m) and 48 <= m <= 84),
                            "%s note %d: midi %r outside 48..84" % (where, n, m))
                self.expect(b is None or b > 0, "%s note %d: beats %r not positive" % (where, n, b))
            lyrics = s.get("lyrics")
            if lyrics is not None and self.expect(isinstance(lyrics, dict), "%s: lyrics not an object" % where):
                for lang, lines in lyrics.items():
                    for ly in lines if isinstance(lines, list) else []:
                        i = ly.get("noteIndex") if isinstance(ly, dict) else None
                        self.expect(isinstance(ly, dict) and isinstance(ly.get("text"), str)
                                    and isinstance(i, int) and 0 <= i < len(notes),
                                    "%s: bad lyric in %s" % (where, lang))
        return set(ids)

    def check_cosmetics(self):
        data = self.load("cosmetics.json") or {}
        kinds = {}
        for kind in COSMETIC_KINDS:
            lst = self.obj_list(data, kind, "cosmetics.json")
            entries = []
            for c in lst:
                cid = self.req(c, "id", str, kind) or "?"
                asset = self.req(c, "asset", str, "%s %s" % (kind, cid))
                stars = c.get("starsRequired", 0)
                self.expect(isinstance(stars, (int, float)) and not isinstance(stars, bool) and stars >= 0,
                            "%s %s: starsRequired must be a number >= 0" % (kind, cid))
                entries.append((cid, asset, stars if isinstance(stars, (int, float)) else 0))
            self.unique([e[0] for e in entries], kind)
            kinds[kind] = entries
            default = DEFAULTS[kind]
            for cid, asset, stars in entries:
                is_default = default in (cid, asset)
                if is_default:
                    self.expect(stars == 0, "%s default %r must need no stars" % (kind, default))
            self.expect(any(default in (e[0], e[1]) for e in entries),
                        "%s: default %r missing" % (kind, default))
            locked = sorted(s for _, _, s in entries if s > 0)
            if locked:
                self.expect(locked[0] >= 5 and locked[-1] <= 250,
                            "%s: unlock thresholds %s outside 5..250" % (kind, locked))
        self.expect(len(kinds["avatars"]) >= 16, "only %d avatars (need 16)" % len(kinds["avatars"]))
        self.expect(len(kinds["cursors"]) >= 5, "only %d cursors (need 5)" % len(kinds["cursors"]))
        for kind, need, exact in (("cardBackColors", CARD_COLORS, True),
                                  ("cardBackSymbols", CARD_SYMBOLS, True),
                                  ("cardBackPatterns", CARD_PATTERNS, False),
                                  ("backgrounds", BACKGROUNDS, True)):
            have = {e[0] for e in kinds[kind]}
            self.expect(need <= have, "%s: missing %s" % (kind, sorted(need - have)))
            if exact:
                self.expect(have <= need, "%s: unknown ids %s" % (kind, sorted(have - need)))
        all_stars = sorted(s for e in kinds.values() for _, _, s in e if s > 0)
        self.expect(all_stars and all_stars[-1] >= 150,
                    "cosmetic thresholds should reach about 200 stars")

    def check_commands(self):
        data = self.load("commands.json") or {}
        cmds = self.obj_list(data, "commands", "commands.json")
        ids = []
        for c in cmds:
            cid = self.req(c, "id", str, "command") or "?"
            self.req(c, "emoji", str, "command " + cid)
            self.text_map(c, "text", "command " + cid)
            ids.append(cid)
        self.unique(ids, "command")
        self.expect(len(ids) >= 20, "only %d commands (need 20)" % len(ids))

    def check_animals(self, items):
        data = self.load("animal_sounds.json") or {}
        animals = self.obj_list(data, "animals", "animal_sounds.json")
        self.expect(len(animals) == 9, "%d animal sounds (need exactly 9)" % len(animals))
        ids = []
        for a in animals:
            aid = self.req(a, "id", str, "animal") or "?"
            self.expect(aid in items, "animal %s is not an item" % aid)
            self.text_map(a, "verse", "animal " + aid)
            self.text_map(a, "cry", "animal " + aid)
            ids.append(aid)
        self.unique(ids, "animal")

    def check_weeks(self, themes, songs):
        data = self.load("curriculum/cycleA.json") or {}
        weeks = {}
        for w in self.obj_list(data, "weeks", "curriculum/cycleA.json"):
            wid = self.req(w, "id", str, "week") or "?"
            where = "week " + wid
            self.expect(re.search(r"-\d+$", wid) is not None, "%s: id must end in -{number}" % where)
            self.expect(w.get("ageBand") in AGE_BANDS, "%s: ageBand %r" % (where, w.get("ageBand")))
            theme = self.req(w, "themeId", str, where)
            self.expect(theme in themes, "%s: theme %r is not a built-in theme" % (where, theme))
            targets = self.str_list(w, "targetItemIds", where)
            self.expect(6 <= len(targets) <= 10, "%s: %d target words (need 6 to 10)" % (where, len(targets)))
            self.unique(targets, "target in " + where)
            for iid in targets:
                self.expect(iid in themes.get(theme, []), "%s: target %r not in theme %s" % (where, iid, theme))
            chunks = []
            for c in self.obj_list(w, "chunks", where):
                cid = self.req(c, "id", str, where + " chunk") or "?"
                self.text_map(c, "text", "%s chunk %s" % (where, cid))
                chunks.append(cid)
            self.expect(2 <= len(chunks) <= 3, "%s: %d chunks (need 2 or 3)" % (where, len(chunks)))
            self.unique(chunks, "chunk in " + where)
            song = w.get("songId")
            self.expect(isinstance(song, str) and song in songs, "%s: song %r does not exist" % (where, song))
            self.expect(wid not in weeks, "duplicate week id %r" % wid)
            weeks[wid] = {"chunks": set(chunks), "missionIds": self.str_list(w, "missionIds", where, required=False)}
        self.expect(len(weeks) >= 20, "only %d weeks (need 20)" % len(weeks))
        return weeks

    def check_missions(self, weeks):
        data = self.load("missions/cycleA.json") or {}
        per_week = {w: [] for w in weeks}
        with_chunk = 0
        ids = []
        missions = self.obj_list(data, "missions", "missions/cycleA.json")
        for m in missions:
            mid = self.req(m, "id", str, "mission") or "?"
            where = "mission " + mid
            wid = self.req(m, "weekId", str, where)
            self.req(m, "icon", str, where)
            self.text_map(m, "text", where)
            ids.append(mid)
            if not self.expect(wid in weeks, "%s: week %r does not exist" % (where, wid)):
                continue
            per_week[wid].append(mid)
            chunk = m.get("chunkId")
            if chunk is not None:
                with_chunk += 1
                self.expect(chunk in weeks[wid]["chunks"],
                            "%s: chunk %r is not a chunk of %s" % (where, chunk, wid))
        self.unique(ids, "mission")
        for wid, ms in per_week.items():
            self.expect(2 <= len(ms) <= 3, "week %s: %d missions (need 2 or 3)" % (wid, len(ms)))
            listed = weeks[wid]["missionIds"]
            self.expect(not listed or sorted(listed) == sorted(ms),
                        "week %s: missionIds %s differ from its missions %s" % (wid, listed, ms))
        self.expect(with_chunk * 2 > len(missions), "most missions should practise a chunk")
        self.expect(with_chunk < len(missions), "some missions should have no chunk")

    def check_prompts(self):
        data = self.load("prompts.json") or {}
        prompts = data.get("prompts")
        if not self.expect(isinstance(prompts, dict), "prompts.json: 'prompts' is not an object"):
            return
        where_is = self.text_map(prompts, "whereIs", "prompts.json")
        for lang, p in where_is.items():
            self.expect("{word}" in p, "prompts.json: whereIs[%s] lacks {word}" % lang)

    # ---- artwork -------------------------------------------------------

    def used_emoji(self):
        sys.path.insert(0, os.path.join(self.root, "tools", "emoji"))
        import generate  # the generator's own lists are the reference
        generate.CONTENT = os.path.join(self.root, "assets", "content")
        generate.INTERFACE_LIST = os.path.join(self.root, "tools", "emoji", "interface-emoji.txt")
        used = {}
        for e in generate.read_list(generate.INTERFACE_LIST):
            used.setdefault(generate.art_code(e), (e, "interface"))
        for e, where in generate.content_emoji():
            used.setdefault(generate.art_code(e), (e, where))
        return used

    def check_artwork(self):
        art_dir = os.path.join(self.root, "assets", "emoji")
        try:
            used = self.used_emoji()
        except (OSError, ValueError) as e:
            self.fail("cannot collect emoji (%s)" % e)
            return
        files = {f[:-5] for f in os.listdir(art_dir) if f.endswith(".webp")} if os.path.isdir(art_dir) else set()
        for code, (e, where) in used.items():
            self.expect(code in files, "no artwork for %s (%s, %s)" % (e, code, where))
        for code in sorted(files - set(used)):
            self.fail("orphan artwork %s.webp: no list names it" % code)
        total = 0
        for code in files:
            path = os.path.join(art_dir, code + ".webp")
            total += os.path.getsize(path)
            size = webp_size(path)
            self.expect(size == (ART_SIZE, ART_SIZE), "%s.webp is %s, not %dx%d" % (code, size, ART_SIZE, ART_SIZE))
        self.expect(total < ART_BUDGET, "artwork totals %d bytes (budget %d)" % (total, ART_BUDGET))
        lic = os.path.join(self.root, "assets", "licenses", "fluent-emoji-LICENSE.txt")
        self.expect(os.path.exists(lic) and "MIT" in open(lic, encoding="utf-8").read(),
                    "licence text assets/licenses/fluent-emoji-LICENSE.txt missing")
        self.art_count, self.art_bytes = len(files), total


def basket_criteria(members, items, tags, code):
    """Tags that work as basket criteria for a theme in one language code."""
    base = code.split("-")[0]

    def has_word(i):
        w = items[i]["word"]
        return bool(w.get(code) or w.get(base))

    pool = [i for i in members if has_word(i)]
    if len(pool) < 4:
        return []
    out = []
    for tid, label in tags:
        if not (label.get(code) or label.get(base)):
            continue
        n = sum(1 for i in pool if tid in items[i]["tags"])
        if n >= 3 and n < len(pool):
            out.append(tid)
    return out


def webp_size(path):
    with open(path, "rb") as f:
        head = f.read(30)
    if len(head) < 30 or head[:4] != b"RIFF" or head[8:12] != b"WEBP":
        return None
    chunk = head[12:16]
    if chunk == b"VP8X":
        w = 1 + int.from_bytes(head[24:27], "little")
        h = 1 + int.from_bytes(head[27:30], "little")
        return w, h
    if chunk == b"VP8 ":
        w, h = struct.unpack("<HH", head[26:30])
        return w & 0x3FFF, h & 0x3FFF
    if chunk == b"VP8L":
        b = int.from_bytes(head[21:25], "little")
        return (b & 0x3FFF) + 1, ((b >> 14) & 0x3FFF) + 1
    return None


def _tname(t):
    if isinstance(t, tuple):
        return "/".join(x.__name__ for x in t)
    return t.__name__


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--root", default=os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))
    args = ap.parse_args()
    c = Checker(args.root)
    c.run()
    for p in c.problems:
        print("FAIL:", p)
    art = getattr(c, "art_count", None)
    if art is not None:
        print("artwork: %d files, %.2f MB" % (art, c.art_bytes / 1e6))
    print("%d checks, %d problems" % (c.checks, len(c.problems)))
    return 1 if c.problems else 0


if __name__ == "__main__":
    sys.exit(main())
