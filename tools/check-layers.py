#!/usr/bin/env python3
"""Fails when a C++ include or a QML type use in src/ runs against the layers.

The layers, lowest first: core, ui (with l10n), features, app (with main.cpp). A file may use
its own layer and those below it; app is the composition root and may use everything. The
rule and the map of rooms are in ARCHITECTURE.md.

    tools/check-layers.py [ROOT]    check the tree at ROOT (default: this checkout)
    tools/check-layers.py --self-test

Every QML file is in the one module "Lunaroo", so a QML file reaches a type by its name, not
by an import: a QML use is a name of the module's types (a .qml file's name, or a C++ class's
QML_ELEMENT / QML_NAMED_ELEMENT) in the code of a file of a lower layer.
"""

import os
import re
import sys
import tempfile

LAYERS = ["core", "ui", "features", "app"]
# The top folders of src/ and the layer each belongs to.
FOLDERS = {"core": "core", "ui": "ui", "l10n": "ui", "features": "features", "app": "app"}

# Known violations, waiting for their files to move. Each is (file, what it uses): a C++
# include names the included file, a QML use names the type. A glob "*" stands for any part
# of a path or name. An entry that no longer matches anything fails the check too: take it
# out once its files have moved, so that the violation cannot come back unnoticed.
ALLOWED = [
    # The command line's restore runs the parents' page's family data workflow and report.
    ("src/app/CommandLine.cpp", "src/features/parents/*"),
    # The screen bundle's reportData reads the parents' progress report.
    ("src/features/common/ScreenServices.cpp", "src/features/parents/*"),
    # The theme editor starts the microphone with the repeat game's hint.
    ("src/features/parents/CustomThemeEditorController.cpp", "src/features/games/repeat/*"),
    # The theme (palette, Theme, buttons, lock icon) lives in app/theme, under the views and
    # screens that draw with it.
    ("src/ui/*.qml", "qml:Theme"),
    ("src/features/*.qml", "qml:Theme"),
    ("src/features/*.qml", "qml:FilledButton"),
    ("src/features/*.qml", "qml:OutlinedButton"),
    ("src/ui/adult/ConfirmDialog.qml", "qml:FilledButton"),
    ("src/ui/adult/ConfirmDialog.qml", "qml:OutlinedButton"),
    ("src/features/home/HomePage.qml", "qml:LockIcon"),
    ("src/features/Catalog.h", "src/app/theme/Palette.h"),
    ("src/features/*Controller.cpp", "src/app/theme/Palette.h"),
    ("src/features/parents/ProgressHistory.cpp", "src/app/theme/Theme.h"),
    # The App singleton, QML's way to the registry, is made in app: the shared views and the
    # pages read it, and the controller bases find their services through it.
    ("src/ui/*.qml", "qml:App"),
    ("src/features/*.qml", "qml:App"),
    ("src/features/*Controller.cpp", "src/app/AppFacade.h"),
    ("src/features/*Controller.cpp", "src/app/AppLookup.h"),
    # The home page opens the parental gate, which lives with the session guard in app.
    ("src/features/home/HomePage.qml", "qml:ParentalGate"),
    # The profile editor is also onboarding's last step, and reads the route's profile kind,
    # a core type that QML sees through app's registration.
    ("src/features/family/ProfileEditorPage.qml", "qml:Onboarding"),
    ("src/features/family/ProfileEditorPage.qml", "qml:RouteProfile"),
    # Shared pieces kept in one family: the menu grid (home) draws the music toys' grids, and
    # the profile segments (family) draw the parents' page's.
    ("src/features/music/*Page.qml", "qml:MenuGrid"),
    ("src/features/parents/ParentsPage.qml", "qml:ProfileSegments"),
]


def layer_of(rel):
    """The layer of a path relative to the root, or None for files outside the layers."""
    parts = rel.split("/")
    if parts[0] != "src":
        return None
    if len(parts) == 2:
        return "app" if parts[1] == "main.cpp" else None
    return FOLDERS.get(parts[1])


def family_of(rel):
    """The screen family of a file of the features layer ("games/memory", "parents"), or None
    for what every family shares (the catalog, features/common, features/games/common)."""
    parts = rel.split("/")[2:-1]
    if not parts or parts[0] == "common":
        return None
    if parts[0] == "games":
        return None if len(parts) < 2 or parts[1] == "common" else "games/" + parts[1]
    return parts[0]


def runs_against(user, used):
    """Whether the file `user` may not use the file `used`: a lower layer uses a higher one,
    or one screen family (or app) reaches into another family instead of through the catalog
    and the shared folders."""
    user_layer, used_layer = layer_of(user), layer_of(used)
    if user_layer is None or used_layer is None:
        return False
    if rank(used_layer) > rank(user_layer):
        return True
    if used_layer != "features" or family_of(used) is None:
        return False
    if user_layer == "app":
        # The frame hosts the families' pages; its C++ reaches them through the catalog.
        return not user.endswith(".qml")
    return family_of(user) != family_of(used)


def rank(layer):
    return LAYERS.index(layer)


def glob_match(pattern, text):
    return re.fullmatch(".*".join(re.escape(p) for p in pattern.split("*")), text) is not None


def source_files(root):
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in names:
            if name.endswith((".cpp", ".h", ".qml")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/")


def strip_comments_and_strings(text):
    """The code with its comments and string literals blanked, line breaks kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.DOTALL)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def resolve_include(root, rel, name, by_basename):
    """The file an include names, as the build's include paths find it, or None (not ours)."""
    candidates = [os.path.join(os.path.dirname(rel), name), "src/core/" + name, "src/" + name]
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    # The QML module's headers are on the include path by their bare names.
    matches = [path for path in by_basename.get(os.path.basename(name), [])
               if path.endswith("/" + name)]
    return matches[0] if len(matches) == 1 else None


QML_NAME = re.compile(r"\bQML_NAMED_ELEMENT\(\s*(\w+)\s*\)")
QML_ELEMENT = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)[^;{]*\{[^{}]*?\bQML_ELEMENT\b",
                         re.DOTALL)


def qml_types(root, files):
    """Each type name of the QML module and the file that defines it."""
    types = {}
    for rel in files:
        if rel.endswith(".qml"):
            types[os.path.basename(rel)[:-4]] = rel
        elif rel.endswith(".h"):
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                code = strip_comments_and_strings(f.read())
            for name in QML_NAME.findall(code) + QML_ELEMENT.findall(code):
                types[name] = rel
    return types


def violations(root):
    """(file, line, what it uses, the used file) for every use that runs against the layers."""
    files = sorted(source_files(root))
    by_basename = {}
    for rel in files:
        by_basename.setdefault(os.path.basename(rel), []).append(rel)
    types = qml_types(root, files)
    found = []
    for rel in files:
        if layer_of(rel) is None:
            continue
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            text = f.read()
        if rel.endswith(".qml"):
            code = strip_comments_and_strings(text)
            for number, line in enumerate(code.split("\n"), 1):
                for name in sorted(set(re.findall(r"\b[A-Z]\w*\b", line))):
                    used = types.get(name)
                    if used and runs_against(rel, used):
                        found.append((rel, number, "qml:" + name, used))
        else:
            for match in INCLUDE.finditer(text):
                used = resolve_include(root, rel, match.group(1), by_basename)
                if used and runs_against(rel, used):
                    number = text.count("\n", 0, match.start()) + 1
                    found.append((rel, number, used, used))
    return found


def allowed_by(entry, violation):
    rel, _, what, _ = violation
    return glob_match(entry[0], rel) and glob_match(entry[1], what)


def check(root, allowed):
    """The problems found, as lines to print: new violations and allow-list entries unused."""
    problems = []
    found = violations(root)
    for violation in found:
        if not any(allowed_by(entry, violation) for entry in allowed):
            rel, number, what, used = violation
            problems.append(f"{rel}:{number}: uses {what} ({used}), against the layers")
    for entry in allowed:
        if not any(allowed_by(entry, violation) for violation in found):
            problems.append(f"allow-list entry {entry} matches nothing any more: remove it")
    return problems


def self_test():
    """The check on a small tree: it must find exactly the violations planted in it."""
    tree = {
        "src/core/a/Rules.h": '#include "features/Screen.h"\n#include "b/Clock.h"\n',
        "src/core/b/Clock.h": "// nothing\n",
        "src/ui/View.h": "class View : public QObject {\n    QML_ELEMENT\n};\n",
        "src/ui/Tile.qml": "Item {\n    // Screen in a comment, \"Screen\" in a string\n"
                           "    color: Shell.tint\n    View {}\n}\n",
        "src/features/Screen.h": '#include "View.h"\n#include "a/Rules.h"\n'
                                 "struct ScreenType {\n    QML_NAMED_ELEMENT(Screen)\n};\n",
        "src/features/Page.qml": "Item {\n    Screen {}\n    Tile {}\n}\n",
        "src/features/games/common/Board.qml": "Item {}\n",
        "src/features/games/memory/Card.qml": "Board {\n    Menu {}\n}\n",
        "src/features/home/Menu.qml": "Item {}\n",
        "src/features/home/HomeController.h": '#include "features/games/common/Board.h"\n',
        "src/features/games/common/Board.h": "// nothing\n",
        "src/app/Shell.qml": "Item {\n    Page {}\n    Menu {}\n}\n",
        "src/app/Main.cpp": '#include "features/Screen.h"\n#include "features/home/HomeController.h"\n',
    }
    expected = {
        ("src/core/a/Rules.h", 1, "src/features/Screen.h"),
        ("src/ui/Tile.qml", 3, "qml:Shell"),
        ("src/features/games/memory/Card.qml", 2, "qml:Menu"),
        ("src/app/Main.cpp", 2, "src/features/home/HomeController.h"),
    }
    with tempfile.TemporaryDirectory() as root:
        for rel, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)
        got = {(rel, number, what) for rel, number, what, _ in violations(root)}
        problems = []
        if got != expected:
            problems.append(f"self-test: found {sorted(got)}, expected {sorted(expected)}")
        allow = [("src/core/*", "src/features/*"), ("src/ui/Tile.qml", "qml:Shell"),
                 ("src/features/games/*", "qml:Menu"), ("src/app/*.cpp", "src/features/home/*"),
                 ("src/ui/*", "qml:Gone")]
        left = check(root, allow)
        if len(left) != 1 or "qml:Gone" not in left[0]:
            problems.append(f"self-test: with an allow-list, reported {left}")
    return problems


def main(argv):
    if argv[1:] == ["--self-test"]:
        problems = self_test()
    else:
        root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
        problems = check(os.path.abspath(root), ALLOWED)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layer problem(s); the layers are in ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
