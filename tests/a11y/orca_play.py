#!/usr/bin/python3
"""Plays the game by keys with the Orca screen reader listening, and checks what Orca says.

Orca runs with its debug log, which records every line it speaks ("SPEECH OUTPUT:
'...'"). Two runs of the game in one working directory:
  1. the first run: the missing-file box, the name dialog, the intro; then each
     care action by its key and a game of rock, scissors, paper;
  2. a saved teenager whose preferences roll a hunger event on every tick: the
     need alert, a game of baseball, a Master Mind guess and a Memory Planets result.
"play" waits for each answer and result over the bus and writes down what Orca
must say, and before a key that moves on waits until Orca has said what is
shown; "check", once Orca has ended, finds those lines in what Orca spoke, in
order, and no answer more often than the game gave it.
"""
import argparse
import collections
import json
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
import atspi_play as bus  # noqa: E402
from atspi_play import Failure, ROLE, STATE, keys, focus_window, wait_for, safe, find, showing  # noqa: E402

ROOM = bus.ROOM
PET = "Zorg"
NAME_DIALOG = "Enter a name for your new pet:"
# One entry of the debug log: a time stamp, then its text; a long text goes on on indented lines.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?(?:\{[^{}]*\})?\s*$", re.S)

# Each care key, the answer a new baby gives, and the answers it may give
# instead when a random need or a change of mood came first.
CARE = [
    ("f", {"I'm not hungry!"}, {"That was nice!"}),
    ("d", {"I'm not thirsty!"}, {"Aah! Refreshing!"}),
    ("e", {"That was nice!"}, {"I feel very ill now!", "Oooh... I feel sick now!"}),
    ("n", {"I don't need that!"}, {"Ouch! That hurts!!"}),
    ("c", {"My diaper IS clean!"}, {"Thanks, that's better."}),
    ("s", {"I'm done studying!"}, {"I don't want to study now..", "No! I've had enough! I want to play!"}),
]
MEMORY = "Memory Planets"
MEMORY_RESULTS = {"Hmm, that's not it.", "Success!"}
REFUSALS = {"I don't want one now..", "Not now..."}
RSP_RESULTS = {"It's a tie!", f"{PET} wins!", "You win!"}


def within(what, fn, timeout):
    """What fn gives within the timeout, or None."""
    try:
        return wait_for(what, fn, timeout)
    except Failure:
        return None


def open_menu(key, what, entry):
    """Opens a menu of the room by its key: shown once its entry shows. A key may be
    lost while the screen reader is busy: it is pressed again."""
    for _ in range(5):
        focus_window(ROOM)
        keys(key)
        if within(what, lambda: showing(entry), 4):
            return
    raise Failure(f"{key} did not open {what}")


def plain(line):
    """A spoken line as the message it carries: Orca names the role of a notification
    and ends a phrase with a full stop."""
    if line.startswith("notification "):
        line = line[len("notification "):]
    return line.rstrip(". ")


def spoken_lines(log):
    """Every line Orca spoke, in order, from its debug log."""
    with open(log, encoding="utf-8", errors="replace") as f:
        text = f.read()
    entries = []
    for line in text.splitlines():
        if ENTRY.match(line) or not entries:
            entries.append(line)
        else:
            entries[-1] += "\n" + line.strip()
    return [m.group(1) for m in map(SPOKEN.search, entries) if m]


class Runs:
    """Plays by keys, waiting on what the game shows over the bus, and writes down
    in order what Orca must have said."""

    def __init__(self, args):
        self.args = args
        self.game = None
        self.process = None
        # ("says", message), ("says again", message), ("mentions", words) or ("matches", a pattern),
        # in the order the game gave them
        self.expected = []
        self.heard_at = 0  # lines of Orca's log already waited for
        self.listener = None

    def says(self, message, again=False):
        """A message Orca must say; again: the game may give it more often than this test knows."""
        self.expected.append(("says again" if again else "says", plain(message)))

    def mentions(self, words):
        self.expected.append(("mentions", plain(words)))

    def heard(self, words, timeout=10):
        """Waits until Orca has said a line with these words, after the last one waited
        for: a key pressed before that moves the focus from what a busy Orca is about
        to say, and it drops it. Not heard in time, the run goes on and the check says so."""
        def find_it():
            lines = spoken_lines(self.args.orca_log)
            at = next((i for i in range(self.heard_at, len(lines)) if plain(words) in plain(lines[i])), None)
            if at is not None:
                self.heard_at = at + 1
            return at is not None
        if not within(f"Orca to say {words!r}", find_it, timeout):
            print(f"   (Orca had not said {words!r} after {timeout} s; going on)")

    def matches(self, pattern):
        self.expected.append(("matches", pattern))

    def start(self):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy",
                   FAKETIME=f"@{self.args.noon}", FAKETIME_DONT_FAKE_MONOTONIC="1",
                   LD_PRELOAD=self.args.faketime_lib,
                   ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0") + ":verify_asan_link_order=0")
        # No QT_LINUX_ACCESSIBILITY_ALWAYS_ON: the game must find the screen reader by itself.
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        log = open(self.args.game_log, "a")
        self.process = subprocess.Popen([self.args.bin], cwd=self.args.work, env=env, stdout=log, stderr=log)
        self.game = bus.Game(self.process.pid)
        self.game.app = wait_for("the game on the accessibility bus", self.game.find_app, 60)
        self.game.app.set_cache_mask(bus.Atspi.Cache.NONE)
        if self.listener is None:
            self.listener = bus.Atspi.EventListener.new(bus.on_name_change)
            self.listener.register("object:property-change:accessible-name")

    def stop(self):
        subprocess.run(["wmctrl", "-c", ROOM], timeout=10)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after its room was closed")
        if self.process.returncode != 0:
            raise Failure(f"the game ended with status {self.process.returncode}")
        self.process = None

    def status(self):
        return self.game.status()

    def answer(self, key, answers, timeout=5):
        """Presses a room key and waits for one of the answers on the status bar, as the
        status bar announces it: a poll can miss an answer that the next words replace
        at once (seen: "Here comes the pitch..." gone to "Miss!"), and a second press
        would start the action again. A pet held for a moment (by the tick's own short
        waits) refuses, with "I don't want one now.." or in silence, and a tick's own
        words may be what changed: then the key is pressed again."""
        def announced(since, texts):
            return next((name for role, name in bus.ANNOUNCED[since:]
                         if role == ROLE.STATUS_BAR and name in texts), None)

        for _ in range(8):
            since = len(bus.ANNOUNCED)
            before = self.status()
            focus_window(ROOM)
            keys(key)
            try:
                wait_for("a change", lambda: announced(since, answers) or self.status() != before, 2)
            except Failure:
                continue  # refused in silence, or with the refusal already shown
            said = announced(since, answers)
            if said is None and announced(since, REFUSALS):
                self.says(announced(since, REFUSALS), again=True)
                time.sleep(0.5)
                continue
            said = said or within(f"the pet's answer to {key.upper()} (one of {sorted(answers)})",
                                  lambda: announced(since, answers), timeout)
            if not said:
                continue  # the tick spoke (seen: "I'm hungry!"), and the key was refused in silence
            self.says(said)
            return said
        raise Failure(f"{key.upper()} got no answer in eight presses; the status reads {self.status()!r}")

    def window(self, role, title, timeout=60):
        return wait_for(f"a {role.value_nick} {title!r}", lambda: next(
            (w for w in bus.children(self.game.app) if safe(w.get_role) == role and safe(w.get_name) == title
             and showing(w)), None), timeout)

    def first_run(self):
        bus.step("the first run")
        self.start()
        self.window(ROLE.ALERT, ROOM)
        self.mentions("cannot be found")
        focus_window(ROOM)  # the box bears the game's title
        keys("Return")
        self.window(ROLE.DIALOG, NAME_DIALOG)
        self.mentions(NAME_DIALOG)
        # Heard before it is answered: Orca, slow on a busy machine, drops a dialog
        # that is no longer active when it comes to it (seen: 1.2 s late).
        self.heard(NAME_DIALOG)
        focus_window(NAME_DIALOG)
        keys("ctrl+a")
        bus.xdo("type", "--delay", "60", PET)
        keys("Return")
        room = wait_for("the room", self.game.room, 30)
        wait_for("the room to take input after the intro", lambda: STATE.SENSITIVE in bus.states(room), 60)
        print("   the missing-file box, the name dialog, the intro")

        # Slow events keep random needs from coming between a key and its answer.
        menubar = wait_for("the room's menu bar", lambda: find(room, role=ROLE.MENU_BAR), 10)
        bus.press(wait_for("the Slow item", lambda: find(menubar, role=ROLE.RADIO_BUTTON, name="Slow"), 10), "Slow")

        bus.step("each care action by its key")
        for key, answers, others in CARE:
            said = self.answer(key, answers | others)
            print(f"   {key.upper()}: {said!r}" + ("" if said in answers else " (a random event came first)"))

        bus.step("rock, scissors, paper by keys")
        focus_window(ROOM)
        keys("r")
        question = wait_for("the question", lambda: find(room, role=ROLE.LABEL, name="Rock, scissors or paper?",
                                                            pred=showing), 10)
        self.says("Rock, scissors or paper?")
        choices = [find(room, role=ROLE.PUSH_BUTTON, name=n) for n in ("Rock", "Scissors", "Paper")]
        for round_no, key in enumerate("rsp", 1):
            wait_for("the choice buttons", lambda: all(showing(b) for b in choices), 10)
            keys(key)
            wait_for("the choice to be taken", lambda: not any(showing(b) for b in choices), 10)
            result = wait_for(f"round {round_no}'s result", lambda: (lambda n: n in RSP_RESULTS and n)(
                safe(question.get_name)), 10, seen=lambda: f"the label {safe(question.get_name)!r}")
            self.says(result)
            print(f"   round {round_no}, {key.upper()}: {result!r}")
        wait_for("the game to end", lambda: not showing(question), 10)

        # An option is heard with its state, on and off: Preferences, Down to it, twice.
        bus.step("an option's state by keys")
        mute = find(room, role=ROLE.CHECK_BOX, name="Mute sounds")
        if mute is None:
            raise Failure("no check box 'Mute sounds' in the Preferences menu")
        for state in ("not checked", "checked"):
            open_menu("alt+p", "the Preferences menu", mute)
            for _ in range(15):
                if STATE.FOCUSED in bus.states(mute):
                    break
                keys("Down")
                time.sleep(0.2)
            else:
                raise Failure("Down did not reach 'Mute sounds'")
            self.matches({"not checked": r"Mute sounds.*not checked", "checked": r"Mute sounds.*(?<!not )checked"}[state])
            print(f"   Preferences > Mute sounds, {state}")
            self.heard("Mute sounds")  # before the menu closes
            keys("Return")  # turns it on, then off again
            wait_for("the menu to close", lambda: not showing(mute), 5)
        self.stop()

    def teenager(self):
        bus.step("a hungry teenager: the need alert, baseball and Master Mind")
        work = self.args.work
        day = int(time.strftime("%w")) + 1
        subprocess.run([self.args.write_stats, os.path.join(work, "Stats.TXT"), "3", "30", "30", "80", str(day), PET],
                       check=True)
        # An event range of 2 rolls a hunger event on every tick.
        with open(os.path.join(work, "preferences.TXT"), "w", newline="") as f:
            f.write("\r\n2\r\n1\r\n0\r\n")
        self.start()
        wait_for("the room", self.game.room, 30)

        wait_for("the need alert", lambda: self.status() == "I'm hungry!", 20, seen=lambda: repr(self.status()))
        self.says("I'm hungry!", again=True)  # on every tick
        print("   the need alert: 'I'm hungry!'")

        # The restore box says the backup Restore acts on, as it opens and when
        # Shift+Tab comes back to its list (the start kept one of this pet).
        bus.step("the restore box by keys")
        item = wait_for("the item 'Restore a backup…'", lambda: find(
            self.game.room(), role=ROLE.MENU_ITEM, name="Restore a backup\u2026"), 10)
        open_menu("alt+o", "the Options menu", item)
        keys("r")
        box = self.window(ROLE.DIALOG, "Restore a backup", 15)
        backups = wait_for("the list of backups", lambda: find(box, role=ROLE.LIST), 5)
        first = wait_for("a backup listed", lambda: (lambda c: c and safe(c.get_name))(next(bus.children(backups), None)), 5)
        self.mentions(first)
        # Heard before the next key, as the name dialog: a busy Orca that comes
        # to the list after Tab has moved on drops it (seen: the dialog's name
        # said, then straight "Restore push button").
        self.heard(first)
        keys("Tab")
        self.heard("Restore")
        keys("shift+Tab")
        self.mentions(first)
        self.heard(first)
        keys("Escape")
        wait_for("the restore box to close", lambda: not showing(box), 10)
        print(f"   the restore box: {first!r}, on opening and after Shift+Tab")

        # Baseball without a swing: five pitches, five calls of "Miss!"; the
        # tick, and with it the hunger, comes back when the game is over.
        self.answer("b", {"Here comes the pitch..."})
        wait_for("a miss", lambda: self.status() == "Miss!", 20, seen=lambda: repr(self.status()))
        wait_for("the game to end and the tick to roll hunger again", lambda: self.status() == "I'm hungry!", 40,
                 seen=lambda: repr(self.status()))
        for _ in range(5):
            self.says("Miss!")
        print("   baseball: 'Here comes the pitch...', then five pitches missed")

        end = time.monotonic() + 15
        mm = None
        while mm is None:
            focus_window(ROOM)
            keys("g")
            mm = within("the Master Mind window", lambda: self.game.window(bus.MASTER_MIND), 3)
            if mm is None and time.monotonic() > end:
                raise Failure("G did not open Master Mind")
        focus_window(bus.MASTER_MIND)
        # Heard before it is played: Orca, slow on a busy machine, came to the new
        # window after the guess and dropped the verdict of a window not yet its own.
        self.heard(bus.MASTER_MIND)
        keys("r", "g", "b", "y", "Return")
        labels = [wait_for(f"the label '{what}'", lambda: find(mm, role=ROLE.LABEL, pred=lambda o: re.fullmatch(
            rf"\d {what}", safe(o.get_name) or "")), 10) for what in (r"Positions\(s\) right", r"Colour\(s\) right")]
        score = ", ".join(safe(l.get_name) for l in labels)
        self.says(score)
        print(f"   Master Mind, R G B Y Return: {score!r}")
        self.heard(score)  # before the window closes: a closing window floods the screen reader
        subprocess.run(["wmctrl", "-c", bus.MASTER_MIND], timeout=10)
        wait_for("the Master Mind window to close", lambda: self.game.window(bus.MASTER_MIND) is None, 10)

        # Memory Planets' results are message boxes: planet 1 until one comes
        # (a wrong planet, or three right ones).
        memory = None
        end = time.monotonic() + 15
        while memory is None:
            focus_window(ROOM)
            keys("m")
            memory = within("the Memory Planets window", lambda: self.game.window(MEMORY), 3)
            if memory is None and time.monotonic() > end:
                raise Failure("M did not open Memory Planets")
        focus_window(MEMORY)
        keys("Return")
        time.sleep(2.5)  # the sequence is played first; a planet pressed meanwhile is dropped
        box = None
        for _ in range(4):
            keys("1")
            box = within("a result box", lambda: next((w for w in bus.children(self.game.app) if safe(
                w.get_role) == ROLE.ALERT and showing(w)), None), 2)
            if box is not None:
                break
        if box is None:
            raise Failure("no result box after four presses of planet 1")
        text = next((safe(l.get_name) for l in bus.find_all(box, role=ROLE.LABEL)
                     if safe(l.get_name) in MEMORY_RESULTS), None)
        if text is None:
            raise Failure(f"the box tells no result: {[safe(l.get_name) for l in bus.find_all(box)]}")
        self.mentions(text)
        print(f"   Memory Planets, planet 1: the box {text!r}")
        self.heard(text)
        keys("Return")
        wait_for("the box to close", lambda: not showing(box), 10)
        # The sequence is played again after a miss, and the window stays open while it plays.
        for _ in range(10):
            subprocess.run(["wmctrl", "-c", MEMORY], timeout=10)
            if within("the Memory Planets window to close", lambda: self.game.window(MEMORY) is None, 1):
                break
        else:
            raise Failure("the Memory Planets window did not close")
        self.stop()


def check(expected, spoken):
    """Each expected line was spoken, in the order given; an answer no more often than given."""
    problems = []
    heard = [plain(l) for l in spoken]
    at = 0
    for kind, text in expected:
        match = ((lambda l: text in l) if kind == "mentions" else
                 (lambda l: re.search(text, l)) if kind == "matches" else (lambda l: l == text))
        found = next((i for i in range(at, len(heard)) if match(heard[i])), None)
        if found is None:
            problems.append(f"not said (after the line {heard[at - 1]!r}): {text!r}" if at else f"not said: {text!r}")
        else:
            at = found + 1
    given = collections.Counter(text for kind, text in expected if kind == "says")
    said = collections.Counter(heard)
    problems += [f"said {said[m]} times, given {n}: {m!r}" for m, n in given.items() if said[m] > n]
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("phase", choices=["play", "check"])
    parser.add_argument("--expected", required=True, help="the lines Orca must say, written by play, read by check")
    for name in ("bin", "work", "write-stats", "game-log", "noon", "faketime-lib", "orca-log"):
        parser.add_argument(f"--{name}")
    parser.add_argument("--limit", type=int, default=150, help="seconds for the whole play")
    args = parser.parse_args()

    if args.phase == "check":
        with open(args.expected) as f:
            expected = [tuple(e) for e in json.load(f)]
        spoken = spoken_lines(args.orca_log)
        problems = check(expected, spoken)
        if problems:
            print("orca FAILED: Orca did not say what the game gave, once each:\n   " + "\n   ".join(problems))
            print("--- what Orca said:\n" + "\n".join(spoken), flush=True)
            return 1
        print(f"   Orca said all {len(expected)} expected lines, in order, none more often than given")
        return 0

    bus.Atspi.init()
    bus.Atspi.set_timeout(2000, 15000)
    runs = Runs(args)

    def out_of_time(*_):
        raise Failure(f"the whole run took more than {args.limit} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(args.limit)
    try:
        runs.first_run()
        runs.teenager()
    except Failure as failure:
        signal.alarm(0)
        print(f"orca FAILED: {failure}", flush=True)
        if runs.game is not None and runs.game.app is not None:
            print("--- the accessible tree of the game:\n" + "\n".join(runs.game.dump()), flush=True)
        if runs.process is not None:
            runs.process.kill()
        return 1
    signal.alarm(0)
    with open(args.expected, "w") as f:
        json.dump(runs.expected, f)
    return 0


if __name__ == "__main__":
    sys.exit(main())
