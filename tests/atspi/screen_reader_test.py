#!/usr/bin/python3
"""The app as a screen reader meets it: started on a real X display with the accessibility bus,
and driven through AT-SPI the way Orca drives it (pyatspi reads the tree and presses controls).

Usage, inside a D-Bus session with an X display (run.sh sets both up):
    screen_reader_test.py LUNAROO_BINARY

Checks, screen by screen:
  - every control lists each of its actions once, and no button repeats its own name inside;
  - the screen on top is a pane named by the screen's title, and the focus lands inside it;
  - buttons, tiles and chips answer "Press" as a tap does; switches answer "Toggle";
  - while a dialog is open (the parents' gate) the screen behind it is out of the tree;
  - the gate's hold cannot be passed by an action alone, and its numbers answer "Press";
  - a switch toggled by the reader stores its setting, and a slider states its range;
  - the good-night screen (the play time over, the wall clock moved on by libfaketime) takes the
    place of the screen it covers: the focus on its button, Tab kept inside, and a Press on a
    control of the covered screen does nothing.
Exits 1 with one line per failure.
"""
import glob
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

FAILURES = []

# The gate's numbers by their words in either interface language (the app's own table).
GATE_WORDS = {
    "dodici": 12, "quattordici": 14, "diciassette": 17, "ventitré": 23, "trentuno": 31,
    "quarantacinque": 45, "cinquantotto": 58, "sessantadue": 62, "settantaquattro": 74,
    "ottantanove": 89,
    "twelve": 12, "fourteen": 14, "seventeen": 17, "twenty-three": 23, "thirty-one": 31,
    "forty-five": 45, "fifty-eight": 58, "sixty-two": 62, "seventy-four": 74,
    "eighty-nine": 89,
}


def fail(message):
    print("FAIL: " + message, flush=True)
    FAILURES.append(message)


def log(message):
    print(message, flush=True)


def wait_for(what, predicate, timeout=30.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = predicate()
        except Exception:  # the tree changes under the reader; ask again
            found = None
        if found:
            return found
        time.sleep(0.25)
    fail("timed out waiting for " + what)
    return None


def nodes(acc, depth=0):
    """Every node under acc, depth first, with its depth."""
    if acc is None:
        return
    yield acc, depth
    try:
        children = list(acc)
    except Exception:
        return
    for child in children:
        yield from nodes(child, depth + 1)


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(acc, name):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            try:
                return action.doAction(i)
            except Exception as error:  # a slow reply (a screen built under the sanitizers)
                log("no reply to %s on '%s' (%s): the checks after it tell" % (name, acc.name,
                                                                               error))
                return False
    fail("%s '%s' has no %s action" % (acc.getRoleName(), acc.name, name))
    return False


def find(app, role, name, must_show=True):
    for acc, _ in nodes(app):
        if acc.getRoleName() == role and acc.name == name and (showing(acc) or not must_show):
            return acc
    return None


def find_any(app, roles, name):
    for role in roles:
        found = find(app, role, name)
        if found:
            return found
    return None


def screen(app, title):
    """The pane of the screen on top, named by its title."""
    return find(app, "panel", title)


def top_screen(app):
    """The title of the screen on top: the last named pane that shows."""
    panes = [acc for acc, _ in nodes(app)
             if acc.getRoleName() == "panel" and acc.name and showing(acc)]
    return panes[-1].name if panes else None


def go_back_to(app, title, where):
    for _ in range(4):
        if top_screen(app) == title:
            return True
        back = find(app, "push button", "Back")
        if not back:
            break
        do(back, "Press")
        time.sleep(1.5)  # the setup and its game share a title: wait out the transition
    if not wait_for("back on '%s' from %s" % (title, where), lambda: top_screen(app) == title, 5):
        return False
    return True


def focused_inside(pane):
    for acc, _ in nodes(pane):
        if acc is not pane and acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


CONTROLS = ("push button", "check box", "toggle button", "radio button", "slider", "combo box",
            "text", "menu item")


def check_controls(app, where):
    """Each control named, with an action (or a value); one action of each name; no button holds
    a node repeating its name."""
    for acc, _ in nodes(app):
        if not showing(acc):
            continue
        names = actions(acc)
        role = acc.getRoleName()
        if role in CONTROLS:
            if not (acc.name or "").strip():
                fail("%s: a %s without a name" % (where, role))
            if not [n for n in names if n != "SetFocus"] and role not in ("slider", "text"):
                fail("%s: %s '%s' has no action" % (where, role, acc.name))
        if len(names) != len(set(names)):
            fail("%s: %s '%s' lists %s" % (where, acc.getRoleName(), acc.name, names))
        if acc.getRoleName() in ("push button", "check box", "toggle button", "radio button"):
            for inner, depth in nodes(acc):
                if depth > 0 and inner.name == acc.name:
                    fail("%s: %s '%s' holds a %s of the same name" %
                         (where, acc.getRoleName(), acc.name, inner.getRoleName()))


def arrive(app, title, where):
    pane = wait_for("the screen '%s'" % title, lambda: screen(app, title))
    if pane:
        check_controls(app, where)
        if not wait_for("the focus inside '%s'" % title, lambda: focused_inside(pane), 5):
            pass
    return pane


def press_to_record(app):
    """A reader cannot hold the talk button: Press says why recording cannot start (this
    machine has no microphone), as a held press does."""
    talk = wait_for("'Hold and speak'", lambda: find(app, "push button", "Hold and speak"), 10)
    if not talk:
        return
    do(talk, "Press")
    said = wait_for("the microphone hint after Press", lambda: next(
        (acc.name for acc, _ in nodes(app) if showing(acc) and "microphone" in (acc.name or "")),
        None), 10)
    if said:
        log("Press on 'Hold and speak': %s" % said)


# Whether libfaketime can move the app's wall clock (not under the sanitizers).
CLOCK_MOVABLE = True


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=False)


def main():
    binary = sys.argv[1]
    home = tempfile.mkdtemp(prefix="lunaroo-atspi-")
    os.chmod(home, 0o700)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_DATA_HOME=home + "/.local/share", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en", LANG="C.UTF-8")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
    time.sleep(1)
    # The app's wall clock runs from an offset in a file, so the play time can run out at once.
    clock = os.path.join(home, "clock-offset")
    set_clock(clock, "+0")
    faketime = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    if not faketime:
        fail("libfaketime is not installed")
        return
    app_env = dict(env, LD_PRELOAD=faketime[0], FAKETIME_TIMESTAMP_FILE=clock,
                   FAKETIME_CACHE_DURATION="1", FAKETIME_DONT_FAKE_MONOTONIC="1")
    # AddressSanitizer's allocator reads the clock while libfaketime, loaded before it, is still
    # setting itself up: the two recurse into a double free. A sanitizer build keeps its own
    # clock, and the good-night part is left to the plain builds.
    global CLOCK_MOVABLE
    with open(binary, "rb") as program:
        CLOCK_MOVABLE = b"__asan_init" not in program.read()
    if not CLOCK_MOVABLE:
        print("screen reader: the sanitizer build keeps its clock; the good-night part is skipped")
        app_env = dict(env)
    app_process = subprocess.Popen([binary], env=app_env)
    try:
        run(app_process, home, clock)
    finally:
        if app_process.poll() is None:
            app_process.send_signal(signal.SIGTERM)
            try:
                app_process.wait(20)
            except subprocess.TimeoutExpired:
                fail("the app did not end within 20 s of SIGTERM")
                app_process.kill()
        if app_process.returncode not in (0, None):
            fail("the app ended with %s" % app_process.returncode)
        # The speech server the app started for this home.
        pid_file = os.path.join(home, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file) as f:
                os.kill(int(f.read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass
        bus.terminate()
    if FAILURES:
        print("%d failures" % len(FAILURES))
        sys.exit(1)
    print("all checks passed")


def stored_settings(home):
    """The settings record as the app stored it, from wherever its preferences live."""
    for folder, _, files in os.walk(home):
        for name in files:
            try:
                with open(os.path.join(folder, name), errors="ignore") as f:
                    text = f.read()
            except OSError:
                continue
            if "settings_v1" in text:
                return text
    return ""


def set_clock(path, offset):
    with open(path, "w") as f:
        f.write(offset + "\n")


def focused(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def run(app_process, home, clock):
    # The sanitizer build can take longer than the client's default to answer a call.
    pyatspi.setTimeout(15000, 60000)

    def the_app():
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == "Lunaroo":
                return candidate
        return None

    app = wait_for("the app on the accessibility bus", the_app, 90)
    if not app:
        return

    # The first start: the child's profile.
    if not arrive(app, "Child", "profile"):
        return
    name = find(app, "text", "Name")
    do(name, "SetFocus")
    time.sleep(0.3)
    xdotool("type", "--delay", "40", "Ada")
    chip = find_any(app, ["check box", "toggle button"], "4-5 years")
    if not chip:
        fail("the age chips are not checkable")
    else:
        do(chip, "Press")
        if not wait_for("'4-5 years' checked", lambda: chip.getState().contains(
                pyatspi.STATE_CHECKED), 5):
            pass
    # The avatars are a group of choices: Press chooses one, and it says so.
    tiles = [acc for acc, _ in nodes(app) if acc.getRoleName() in ("radio button", "check box")
             and showing(acc) and acc.name not in ("2-3 years", "4-5 years", "6-7 years", "She",
                                                   "He", "They")]
    other = next((acc for acc in tiles if not acc.getState().contains(pyatspi.STATE_CHECKED)),
                 None)
    if not other:
        fail("the avatars are not radio buttons: %s" % [acc.name for acc in tiles])
    else:
        do(other, "Press")
        wait_for("the pressed avatar chosen", lambda: other.getState().contains(
            pyatspi.STATE_CHECKED), 5)
    do(find(app, "push button", "Save"), "Press")

    # Home, and a tile pressed as a screen reader presses it.
    if not arrive(app, "Lunaroo", "home"):
        return
    # The counters are named in the interface language.
    counters = [acc.name for acc, _ in nodes(app) if showing(acc) and re.match(
        r"(stars|stickers|seeds|stelle|figurine|semi): \d+$", acc.name or "")]
    if sorted(name.split(":")[0] for name in counters) != ["seeds", "stars", "stickers"]:
        fail("the home counters are named %s" % counters)
    # Kept for the good-night screen, as a reader that read the home screen holds it.
    games_tile = find(app, "push button", "Games")
    do(games_tile, "Press")
    games = arrive(app, "Games", "games")
    if not games:
        return
    tiles = [acc.name for acc, _ in nodes(games)
             if acc.getRoleName() == "push button" and showing(acc) and acc.name != "Back"]
    log("game tiles: %s" % tiles)
    if len(tiles) < 6:
        fail("only %d game tiles" % len(tiles))
    for tile in tiles:
        button = find(app, "push button", tile)
        if not button:
            fail("the tile '%s' went away" % tile)
            continue
        do(button, "Press")
        opened = wait_for("a screen from the tile '%s'" % tile,
                          lambda: top_screen(app) not in (None, "Games") and top_screen(app), 20)
        if not opened:
            continue
        time.sleep(0.5)
        check_controls(app, "the screen of " + tile)
        # Most games open on their setup; a game without one starts at once.
        play = find(app, "push button", "Let's play!")
        if play:
            themes = [acc.name for acc, _ in nodes(app) if showing(acc) and acc.getRoleName() ==
                      "radio button" and acc.getState().contains(pyatspi.STATE_CHECKED)]
            if not themes:
                fail("the setup of '%s' does not say which choice is made" % tile)
            do(play, "Press")
            if wait_for("the game '%s' after its setup" % tile,
                        lambda: not find(app, "push button", "Let's play!"), 20):
                time.sleep(1)
                check_controls(app, "game " + tile)
                log("played '%s' (%s)" % (tile, top_screen(app)))
                if tile == "Repeat with me":
                    press_to_record(app)
                if tile == "Find the pairs":
                    covered = [acc.name for acc, _ in nodes(app) if showing(acc) and
                               (acc.name or "").startswith("covered card")]
                    if len(set(covered)) != len(covered):
                        fail("the covered cards share names: %s" % covered)
        if not go_back_to(app, "Games", tile):
            return
    if not go_back_to(app, "Lunaroo", "games"):
        return

    # Music: the piano, a key pressed.
    do(find(app, "push button", "Let's play music!"), "Press")
    if not arrive(app, "Let's play music!", "music"):
        return
    piano = next((acc for acc, _ in nodes(app) if acc.getRoleName() == "push button" and
                  showing(acc) and "Piano" in (acc.name or "")), None)
    if not piano:
        fail("no piano tile")
    else:
        do(piano, "Press")
        wait_for("the piano", lambda: find(app, "push button", "Do4"), 20)
        key = find(app, "push button", "Do4")
        if key:
            check_controls(app, "piano")
            # espeak-ng reads "Do#4" as "Do hash 4".
            hashed = [acc.name for acc, _ in nodes(app) if showing(acc) and "#" in (acc.name or "")]
            if hashed or not find(app, "push button", "Do sharp 4"):
                fail("the sharp keys are not named in words: %s" % hashed[:3])
            do(key, "Press")
            time.sleep(0.5)
            log("pressed Do4 on '%s'" % top_screen(app))
    if not go_back_to(app, "Lunaroo", "music"):
        return

    # The gate: a dialog the reader cannot wander out of.
    do(find(app, "push button", "Parents area"), "Press")
    dialog = wait_for("the gate", lambda: find(app, "dialog", "Grown-ups only"))
    if not dialog:
        return
    time.sleep(0.5)
    behind = [acc for acc, _ in nodes(app) if showing(acc) and acc.name == "Games"]
    if behind:
        fail("the home screen is still in the tree behind the gate")
    check_controls(app, "gate")
    hold = find(app, "push button", "Hold for 3 seconds")
    if hold and "Press" in actions(hold):
        do(hold, "Press")
        time.sleep(1)
    if find(app, "label", "Tap the number", must_show=True) or any(
            (acc.name or "").startswith("Tap the number") and showing(acc)
            for acc, _ in nodes(app)):
        fail("the gate's hold was passed by an action alone")
    # The hold itself, as a grown-up does it: the space bar held on the circle.
    if hold:
        do(hold, "SetFocus")
    time.sleep(0.3)
    xdotool("keydown", "space")
    time.sleep(3.6)
    xdotool("keyup", "space")
    prompt = wait_for("the gate's number question", lambda: next(
        (acc for acc, _ in nodes(app) if showing(acc) and (acc.name or "").startswith(
            "Tap the number")), None), 10)
    if not prompt:
        return
    # The question is the dialog's description, and the number the focus lands on says it.
    if "Tap the number" not in (dialog.description or ""):
        fail("the gate's question is not its description: '%s'" % dialog.description)
    landed = wait_for("the focus on a number", lambda: next(
        (acc for acc, _ in nodes(dialog) if acc.getRoleName() == "push button" and focused(acc)),
        None), 5)
    if landed and "Tap the number" not in (landed.description or ""):
        fail("the focused number '%s' does not say the question" % landed.name)
    word = prompt.name.rsplit(" ", 1)[-1]
    number = GATE_WORDS.get(word)
    option = find(app, "push button", str(number)) if number else None
    if not option:
        fail("no option for '%s'" % prompt.name)
        return
    do(option, "Press")

    # The parents' page: a switch toggles, chips say which is chosen.
    if not arrive(app, "Parents area", "parents"):
        return
    # A profile's buttons say whose they are.
    for name in ("Edit Ada", "Delete Ada"):
        if not find(app, "push button", name, must_show=False):
            fail("no '%s' button on the parents' page" % name)

    # The language box says its value; its choices say which is chosen and answer Press.
    box = find(app, "combo box", "Language to learn")
    if not box:
        fail("no 'Language to learn' combo box")
    else:
        if "English" not in (box.description or ""):
            fail("the language box does not say its value: '%s'" % box.description)
        do(box, "Press")
        brazil = wait_for("the language choices", lambda: next(
            (acc for acc, _ in nodes(app) if showing(acc) and acc.getRoleName() == "radio button"
             and (acc.name or "").startswith("pt-BR")), None), 10)
        chosen = [acc.name for acc, _ in nodes(app) if showing(acc) and acc.getRoleName() ==
                  "radio button" and acc.getState().contains(pyatspi.STATE_CHECKED)]
        if not [name for name in chosen if name.startswith("en-GB")]:
            fail("the chosen language does not say so: %s" % chosen)
        if brazil:
            do(brazil, "Press")
            wait_for("pt-BR stored", lambda: re.search(r"targetLanguage\W+(pt-BR|ptBr)",
                                                       stored_settings(home)), 10)

    # Below the fold: a reader reaches it by moving the focus, which scrolls the page.
    switch = next((acc for acc, _ in nodes(app) if acc.name == "Reduce motion" and
                   acc.getRoleName() in ("check box", "toggle button")), None)
    if switch:
        do(switch, "SetFocus")
        wait_for("'Reduce motion' scrolled into view", lambda: showing(switch), 5)
    if not switch and os.environ.get("ATSPI_DUMP"):
        for acc, depth in nodes(app):
            log("  " * depth + "%s '%s' %s %s" % (acc.getRoleName(), acc.name, actions(acc),
                                                  "" if showing(acc) else "(hidden)"))
    if not switch:
        fail("no 'Reduce motion' switch")
    else:
        before = switch.getState().contains(pyatspi.STATE_CHECKED)
        do(switch, "Toggle")
        wait_for("'Reduce motion' toggled", lambda: switch.getState().contains(
            pyatspi.STATE_CHECKED) != before, 5)
        # What the toggle does, not only what the switch says.
        stored = "true" if not before else "false"
        wait_for("reduceMotion %s stored" % stored, lambda: re.search(
            r"reduceMotion\W+" + stored, stored_settings(home)), 10)
    # A slider takes a value, and the app keeps it as if the handle had been moved.
    slider = find(app, "slider", "Effects", must_show=False)
    if not slider:
        fail("no 'Effects' slider")
    else:
        value = slider.queryValue()
        if (value.minimumValue, value.maximumValue) != (0.0, 1.0) or value.minimumIncrement <= 0:
            fail("the 'Effects' slider reads %s..%s by %s" % (
                value.minimumValue, value.maximumValue, value.minimumIncrement))
        do(slider, "SetFocus")
        slider.queryValue().currentValue = 0.3
        wait_for("the effects volume 0.3 stored", lambda: re.search(
            r"effectsVolume\W+0\.3\b", stored_settings(home)), 10)
    chosen = [acc for acc, _ in nodes(app) if showing(acc)
              and acc.getRoleName() in ("check box", "toggle button")
              and acc.getState().contains(pyatspi.STATE_CHECKED)]
    log("checked controls on the parents' page: %s" % [acc.name for acc in chosen])

    # "Restore a copy" opens its chooser, modal for a reader too, and "Cancel" closes it.
    restore = next((acc for acc, _ in nodes(app) if acc.getRoleName() == "push button"
                    and (acc.name or "").startswith("Restore a copy")), None)
    if not restore:
        fail("no 'Restore a copy' row on the parents' page")
    else:
        do(restore, "SetFocus")
        do(restore, "Press")
        choose = wait_for("the restore chooser", lambda: find(app, "push button", "Choose a file…"),
                          10)
        if choose:
            if any(showing(acc) and (acc.name or "").startswith("Restore a copy")
                   and acc.getRoleName() == "push button" for acc, _ in nodes(app)):
                fail("the parents' page stays in the tree behind the restore chooser")
            # The focus is on a choice, not on the dialog as a whole.
            wait_for("the focus on a choice of the restore chooser", lambda: next(
                (acc for acc, _ in nodes(app) if showing(acc) and focused(acc) and
                 acc.getRoleName() == "push button"), None), 5)
            cancel = next((acc for acc, _ in nodes(app) if showing(acc) and acc.name == "Cancel"
                           and acc.getRoleName() == "push button"), None)
            if not cancel:
                fail("no 'Cancel' in the restore chooser")
            else:
                do(cancel, "Press")
                wait_for("the restore chooser closed", lambda: not find(
                    app, "push button", "Choose a file…"), 10)

    # The progress page: its pictures state their numbers, and "Print a report" makes the PDF.
    progress = next((acc for acc, _ in nodes(app) if acc.getRoleName() == "push button"
                     and re.match(r"Progress(,|$)", acc.name or "")), None)
    if not progress:
        fail("no 'Progress' row on the parents' page")
    else:
        do(progress, "SetFocus")
        do(progress, "Press")
        if arrive(app, "Progress", "progress"):
            charts = [acc.name for acc, _ in nodes(app)
                      if acc.getRoleName() in ("chart", "image") and re.search(r"\d", acc.name or "")]
            log("the progress page's pictures: %s" % charts)
            if len(charts) < 2:
                fail("the progress page's pictures do not state their numbers: %s" % charts)
            # A row says its title, then its subtitle.
            report = next((acc for acc, _ in nodes(app) if acc.getRoleName() == "push button"
                           and (acc.name or "").startswith("Print a report")), None)
            if not report:
                fail("no 'Print a report' row")
            else:
                do(report, "SetFocus")
                do(report, "Press")
                documents = os.path.join(home, "Documents")
                wait_for("the report in %s" % documents, lambda: [
                    name for name in (os.listdir(documents) if os.path.isdir(documents) else [])
                    if name.startswith("Lunaroo-") and name.endswith(".pdf")], 60)
    if not go_back_to(app, "Parents area", "progress"):
        return
    if CLOCK_MOVABLE:
        good_night(app, home, clock, games_tile)
    if app_process.poll() is not None:
        fail("the app ended during the run")


def good_night(app, home, clock, games_tile):
    """The play time runs out: the good-night screen is all a reader can reach."""
    ten = next((acc for acc, _ in nodes(app) if acc.name == "10 minutes" and acc.getRoleName() in
                ("push button", "check box", "radio button", "toggle button")), None)
    if not ten:
        fail("no '10 minutes' chip on the parents' page")
        return
    do(ten, "SetFocus")
    do(ten, "Press")
    if not wait_for("sessionMinutes 10 stored", lambda: re.search(
            r"sessionMinutes\W+10\b", stored_settings(home)), 10):
        return
    set_clock(clock, "+11m")
    time.sleep(1.5)  # the clock file is read again after a second
    # The play-time tick may cover the parents' page first (it is not busy); else going home
    # checks the time at once.
    if not find(app, "push button", "Grown-ups only"):
        back = next((acc for acc, _ in nodes(app) if acc.name == "Back" and showing(acc)), None)
        if back:
            do(back, "Press")
    button = wait_for("the good-night screen", lambda: find(app, "push button", "Grown-ups only"),
                      40)
    if not button:
        return
    time.sleep(0.5)
    check_controls(app, "good night")
    # The screen's pane keeps its title; what it held must be gone.
    behind = [acc.name for acc, _ in nodes(app) if showing(acc) and acc.getRoleName() != "panel"
              and acc.name in ("Games", "Parents area", "Let's play music!", "Reduce motion")]
    if behind:
        fail("the home screen stays in the tree behind the good-night screen: %s" % behind)
    # A loaded machine (the sanitizer build) takes a while to move the focus.
    wait_for("the focus on 'Grown-ups only'", lambda: focused(button), 15)
    xdotool("key", "Tab")
    time.sleep(1)
    if not focused(button):
        fail("Tab took the focus off the good-night screen")
    # A reader that still holds the covered tile presses it: nothing may open.
    if games_tile:
        try:
            games_tile.queryAction()
            for i in range(games_tile.queryAction().nActions):
                if games_tile.queryAction().getName(i) == "Press":
                    games_tile.queryAction().doAction(i)
        except Exception:
            pass  # gone from the tree: nothing to press
        time.sleep(2)
        if top_screen(app) == "Games" or not find(app, "push button", "Grown-ups only"):
            fail("a Press on the covered 'Games' tile opened %s" % top_screen(app))
            return
    # The gate, cancelled, leaves the good-night screen with the focus back on its button.
    do(button, "Press")
    dialog = wait_for("the gate over the good-night screen",
                      lambda: find(app, "dialog", "Grown-ups only"), 10)
    if not dialog:
        return
    cancel = next((acc for acc, _ in nodes(dialog) if acc.name == "Cancel" and showing(acc)), None)
    if cancel:
        do(cancel, "Press")
    wait_for("the good-night screen after Cancel", lambda: not find(
        app, "dialog", "Grown-ups only") and focused(button), 10)


if __name__ == "__main__":
    main()
