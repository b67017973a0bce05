#!/usr/bin/python3
"""Plays the game through the accessibility bus, as a screen-reader user would.

Finds the game by its application name and process id, walks its tree, presses
buttons through their "Press" action, types keys with xdotool, and reads the
pet's answers from the status bar. Every wait has a limit; on any failure the
whole accessible tree of the game is printed, so a failing run shows what it saw.
"""
import argparse
import re
import signal
import subprocess
import sys
import time
import warnings
import os

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
import waits  # noqa: E402

# The action's plain name ("Press") has no other getter in this version of the bindings.
warnings.filterwarnings("ignore", message=r".*get_action_name is deprecated")

APP = "VirtualZibble"
ROOM = "Virtual Zibble 2.21"
MASTER_MIND = "Master Mind!"
PET = "Zorg"
ROLE = Atspi.Role
STATE = Atspi.StateType

# The room's picture buttons: accessible name -> (the teenager's hint, its key when the test uses it).
ROOM_BUTTONS = {
    "Food": ("Monolith Burger", None),
    "Drink": ("Cosmic Cola", None),
    "Ice-cream": ("Ice-cream lolly", None),
    "Needle": ("Hyperdermic Needle", None),
    "Clean": ("Give Zibble a shower", None),
    "Study": ("Make Zibble Study", None),
    "Statistics": ("Show Zibble's statistics.", None),
    "Rock, scissors, paper": ("Play Rock, scissors, paper.", "R"),
    "Memory Planets": ("Memory Planets", None),
    "Baseball": ("Play Baseball", None),
    "Master Mind": ("Play MasterMind", "G"),
    "Shoot the Saucers": ("Shoot the Saucers", None),
}

# What the saved pet (Happiness 0, not hungry, not thirsty) answers, and what it
# may answer instead when a random need or a mood change came first.
CARE = [
    ("Food", {"I'm not hungry!"}, {"That was nice!"}),
    ("Drink", {"I'm not thirsty!"}, {"Aah! Refreshing!"}),
    ("Study", {"I don't want to study now.."}, {"I'm done studying!", "No! I've had enough! I want to play!"}),
]
RSP_RESULTS = {"It's a tie!", f"{PET} wins!", "You win!"}


class Failure(Exception):
    pass


# ---- the tree ---------------------------------------------------------------

def safe(fn, default=None):
    """A call into the tree; an object that went away meanwhile reads as the default."""
    try:
        return fn()
    except (GLib.Error, AttributeError, TypeError):
        return default


def states(obj):
    return set(safe(lambda: obj.get_state_set().get_states(), []))


def showing(obj):
    return obj is not None and STATE.SHOWING in states(obj)


def children(obj):
    for i in range(safe(obj.get_child_count, 0)):
        child = safe(lambda: obj.get_child_at_index(i))
        if child is not None:
            yield child


def walk(obj, depth=0):
    if depth > 40:
        return
    yield obj
    for child in children(obj):
        yield from walk(child, depth + 1)


def find(root, role=None, name=None, pred=None):
    for obj in walk(root):
        if role is not None and safe(obj.get_role) != role:
            continue
        if name is not None and safe(obj.get_name) != name:
            continue
        if pred is not None and not pred(obj):
            continue
        return obj
    return None


def find_all(root, role=None, name=None, pred=None):
    return [o for o in walk(root) if (role is None or safe(o.get_role) == role)
            and (name is None or safe(o.get_name) == name) and (pred is None or pred(o))]


def actions(obj):
    if "Action" not in (safe(obj.get_interfaces, []) or []):
        return []
    return [safe(lambda: obj.get_action_name(i), "") for i in range(safe(obj.get_n_actions, 0))]


def describe(obj):
    nicks = sorted(STATE(s).value_nick for s in states(obj))
    text = f"[{safe(obj.get_role_name, '?')}] {safe(obj.get_name, '?')!r}"
    desc = safe(obj.get_description, "")
    if desc:
        text += f" description={desc!r}"
    text += f" states={','.join(nicks)}"
    acts = actions(obj)
    if acts:
        text += f" actions={acts}"
    return text


def dump(obj, depth=0, out=None):
    out = out if out is not None else []
    out.append("  " * depth + describe(obj))
    if depth < 40:
        for child in children(obj):
            dump(child, depth + 1, out)
    return out


def press(obj, what):
    names = actions(obj)
    if "Press" not in names:
        raise Failure(f"{what} has no Press action: {describe(obj)}")
    if not obj.do_action(names.index("Press")):
        raise Failure(f"{what}: the Press action was refused: {describe(obj)}")


def wait_for(what, fn, timeout, seen=None):
    """Polls fn until it returns something true; returns that, or fails after timeout seconds.
    seen, when given, tells at the failure what was there instead. The bus's events
    are taken in between, so that what they tell is seen."""
    def probe():
        pump_events()
        return safe(fn)
    return waits.wait_for(what, probe, timeout, seen=seen and (lambda: safe(seen)), error=Failure)


# Name changes announced by the game, as a screen reader hears them: (role, new name).
ANNOUNCED = []


def on_name_change(event):
    # Qt's bridge sends the object itself along, not the text: read its name as the event comes.
    data = safe(lambda: event.any_data)
    name = data if isinstance(data, str) else safe(event.source.get_name)
    ANNOUNCED.append((safe(event.source.get_role), name))


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


# ---- keys ---------------------------------------------------------------------

def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)


def focus_window(title):
    ids = wait_for(f"an X window titled {title!r}",
                   lambda: xdo("search", "--onlyvisible", "--name", f"^{re.escape(title)}$").stdout.split(), 10)
    xdo("windowactivate", "--sync", ids[-1])
    time.sleep(0.3)


def keys(*names):
    for name in names:
        xdo("key", "--delay", "60", name)
        time.sleep(0.15)


# ---- the game ------------------------------------------------------------------

class Game:
    def __init__(self, pid):
        self.pid = pid
        self.app = None

    def find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if safe(app.get_name) == APP and safe(app.get_process_id) == self.pid:
                return app
        return None

    def window(self, title):
        return next((w for w in children(self.app) if safe(w.get_name) == title and showing(w)), None)

    def room(self):
        return self.window(ROOM)

    def status_bar(self):
        room = self.room()
        return room and find(room, role=ROLE.STATUS_BAR)

    def status(self):
        bar = self.status_bar()
        return bar and bar.get_name()

    def dump(self):
        if self.app is None:
            desktop = Atspi.get_desktop(0)
            return ["applications on the bus: " + ", ".join(repr(safe(a.get_name)) for a in children(desktop))]
        return dump(self.app)


def keys_reach_room(game):
    """Whether keys reach the room at all (Alt+P opens the Preferences menu), and what was seen."""
    room = game.room()
    menubar = room and find(room, role=ROLE.MENU_BAR)
    preferences = menubar and find(menubar, role=ROLE.MENU_ITEM, name="Preferences")
    popup = preferences and next(children(preferences), None)
    if popup is None:
        return False, "keys not checked: no Preferences menu in the room"
    focus_window(ROOM)
    keys("alt+p")
    try:
        wait_for("the Preferences menu", lambda: showing(popup), 5)
    except Failure:
        return False, "keys do not reach the room: Alt+P did not open the Preferences menu"
    keys("Escape", "Escape")
    return True, "keys reach the room: Alt+P opened the Preferences menu"


def by_key(game, what, fn, timeout=10):
    """Waits for the effect of a key; on failure, tells whether keys reach the room at all."""
    try:
        return wait_for(what, fn, timeout, seen=lambda: f"the status {game.status()!r}")
    except Failure as failure:
        raise Failure(f"{failure}\n   {keys_reach_room(game)[1]}")


def step(title):
    print(f"== {title}", flush=True)


def run(game):
    step("the game on the accessibility bus")
    game.app = wait_for(f"the application {APP!r} (pid {game.pid})", game.find_app, 60)
    # Names and states are read afresh each time; name changes are also heard as events.
    game.app.set_cache_mask(Atspi.Cache.NONE)
    room = wait_for(f"the room window {ROOM!r}", game.room, 60)
    if safe(room.get_role) != ROLE.FRAME:
        raise Failure(f"the room is not a frame: {describe(room)}")

    step("a menu item pressed through the bus")
    menubar = wait_for("the room's menu bar", lambda: find(room, role=ROLE.MENU_BAR), 10)
    menus = [safe(m.get_name) for m in children(menubar)]
    if menus != ["Options", "Preferences", "Help"]:
        raise Failure(f"the menu bar holds {menus}")
    # Slow events also keep the pet's needs from interrupting the care answers below.
    slow = find(menubar, role=ROLE.RADIO_BUTTON, name="Slow")
    normal = find(menubar, role=ROLE.RADIO_BUTTON, name="Normal")
    if slow is None or normal is None:
        raise Failure("no Speed items Slow and Normal under Preferences")
    press(slow, "the Slow menu item")
    wait_for("Slow checked and Normal not",
             lambda: STATE.CHECKED in states(slow) and STATE.CHECKED not in states(normal), 10)
    print("   Preferences > Speed > Slow is checked")

    step("the room's picture buttons")
    buttons = {}
    problems = []
    for name, (hint, key) in ROOM_BUTTONS.items():
        button = find(room, role=ROLE.PUSH_BUTTON, name=name)
        if button is None:
            problems.append(f"no push button named {name!r}")
            continue
        buttons[name] = button
        desc = safe(button.get_description, "") or ""
        if hint not in desc or desc.strip() == hint:
            problems.append(f"{name!r}: the description {desc!r} is not the hint {hint!r} with its key")
        elif key and not re.search(rf"(?<![A-Za-z]){key}(?![A-Za-z])", desc.replace(hint, ""), re.IGNORECASE):
            problems.append(f"{name!r}: the description {desc!r} does not name the key {key}")
        if "Press" not in actions(button):
            problems.append(f"{name!r} has no Press action")
    if problems:
        raise Failure("the room's buttons:\n   " + "\n   ".join(problems))
    print(f"   {len(buttons)} push buttons, each described by its hint and key")

    step("the status bar")
    bar = wait_for("a status bar in the room", game.status_bar, 10)
    first = bar.get_name()
    if not first:
        raise Failure(f"the status bar has no name: {describe(bar)}")
    print(f"   status: {first!r}")

    step("care through the bus")
    listener = Atspi.EventListener.new(on_name_change)
    listener.register("object:property-change:accessible-name")
    for name, answers, other_answers in CARE:
        before = game.status()
        if before in answers | other_answers:
            raise Failure(f"the status already reads {before!r} before {name}: no answer could be told apart")
        press(buttons[name], name)
        # A study lasts seven seconds when a mood change has made the pet willing.
        said = wait_for(f"the pet's answer to {name} (one of {sorted(answers | other_answers)})",
                        lambda: game.status() in answers | other_answers and game.status(), 20,
                        seen=lambda: f"the status {game.status()!r}")
        print(f"   {name}: {said!r}" + ("" if said in answers else " (a random event came first)"))
        # The answer was announced, not only there to be read.
        wait_for(f"a name-change event of the status bar saying {said!r}",
                 lambda: (ROLE.STATUS_BAR, said) in ANNOUNCED, 5,
                 seen=lambda: f"the name changes {ANNOUNCED[-6:]}")
    listener.deregister("object:property-change:accessible-name")
    print("   every answer reached the bus as the status bar's name change")

    step("rock, scissors, paper by keys alone")
    choices = {n: find(room, role=ROLE.PUSH_BUTTON, name=n) for n in ("Rock", "Scissors", "Paper")}
    if None in choices.values():
        raise Failure(f"the choice buttons are missing: {choices}")
    all_shown = lambda: all(showing(b) for b in choices.values())  # noqa: E731
    focus_window(ROOM)
    keys("r")
    by_key(game, "the choice buttons to show after R", all_shown)
    question = wait_for("the question 'Rock, scissors or paper?'",
                        lambda: find(room, role=ROLE.LABEL, name="Rock, scissors or paper?", pred=showing), 5)
    for round_no, key in enumerate(["r", "s", "p"], 1):
        keys(key)
        by_key(game, f"the choice buttons to hide after {key.upper()}", lambda: not any(showing(b) for b in choices.values()))
        # The label over the hands is emptied by the choice and then tells the
        # result, so an earlier round's result cannot pass for this one's.
        result = wait_for(f"round {round_no}'s result over the hands (one of {sorted(RSP_RESULTS)})",
                          lambda: question.get_name() in RSP_RESULTS and question.get_name(), 10,
                          seen=lambda: f"the label {question.get_name()!r}")
        print(f"   round {round_no}, {key.upper()}: {result!r}")
        if round_no < 3:
            wait_for("the choice buttons for the next round", all_shown, 10)
    wait_for("the game to end after three rounds", lambda: not showing(question) and not any(
        showing(b) for b in choices.values()), 10)

    step("Master Mind by keys alone")
    mm = None
    end = time.monotonic() + 15
    while mm is None:
        focus_window(ROOM)
        keys("g")
        try:
            mm = wait_for(f"the window {MASTER_MIND!r} after G", lambda: game.window(MASTER_MIND), 3,
                          seen=lambda: f"the status {game.status()!r}")
        except Failure as failure:
            # The room may still be finishing the last round ("Not now..."): ask again.
            if time.monotonic() > end:
                raise Failure(f"{failure}\n   {keys_reach_room(game)[1]}")
    positions_re = re.compile(r"^(\d) Positions\(s\) right$")
    colours_re = re.compile(r"^(\d) Colour\(s\) right$")
    labels = lambda: [o.get_name() for o in find_all(mm, role=ROLE.LABEL)]  # noqa: E731
    focus_window(MASTER_MIND)
    keys("r", "g", "b", "y", "Return")
    positions = wait_for("the label 'N Positions(s) right'",
                         lambda: find(mm, role=ROLE.LABEL, pred=lambda o: positions_re.match(o.get_name() or "")), 10,
                         seen=lambda: f"the labels {labels()}")
    colours = wait_for("the label 'N Colour(s) right'",
                       lambda: find(mm, role=ROLE.LABEL, pred=lambda o: colours_re.match(o.get_name() or "")), 10,
                       seen=lambda: f"the labels {labels()}")
    p = int(positions_re.match(positions.get_name()).group(1))
    c = int(colours_re.match(colours.get_name()).group(1))
    if not 0 <= p <= c <= 4:
        raise Failure(f"impossible score: {p} positions and {c} colours right")
    guesses = wait_for("an object named 'Guesses'", lambda: find(mm, name="Guesses"), 10)
    history = wait_for("the guess history in the description of 'Guesses'",
                       lambda: re.search(r"P:\s*\d|position", guesses.get_description() or "", re.IGNORECASE)
                       and guesses.get_description(), 10, seen=lambda: describe(guesses))
    row = re.search(r"P:\s*(\d)\s*C:\s*(\d)", history)
    if row and (int(row.group(1)), int(row.group(2))) != (p, c):
        raise Failure(f"the history {history!r} does not agree with the labels {p} and {c}")
    print(f"   R, G, B, Y, Return: {positions.get_name()!r}, {colours.get_name()!r}; history {history!r}")

    step("closing")
    subprocess.run(["wmctrl", "-c", MASTER_MIND], timeout=10)
    wait_for("the Master Mind window to close", lambda: game.window(MASTER_MIND) is None, 10)
    wait_for("the room to take input again", lambda: STATE.SENSITIVE in states(game.room()), 10)

    step("the menus by keys")
    # Last: once a menu has been opened by keys the menu bar keeps the focus,
    # and plain letters go to its mnemonics.
    reached, seen = keys_reach_room(game)
    if not reached:
        raise Failure(seen)
    print(f"   {seen}")

    subprocess.run(["wmctrl", "-c", ROOM], timeout=10)
    wait_for("the room to close", lambda: game.room() is None, 20)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True, help="the game's process id")
    parser.add_argument("--limit", type=int, default=150, help="seconds for the whole run")
    args = parser.parse_args()

    Atspi.init()
    Atspi.set_timeout(2000, 15000)
    game = Game(args.pid)

    def out_of_time(*_):
        raise Failure(f"the whole run took more than {args.limit} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(args.limit)
    try:
        run(game)
    except Failure as failure:
        signal.alarm(0)
        print(f"a11y FAILED: {failure}", flush=True)
        print("--- the accessible tree of the game (role, name, description, states, actions):")
        print("\n".join(game.dump()), flush=True)
        return 1
    signal.alarm(0)
    print("the accessibility run passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
