#!/usr/bin/python3
"""Plays the installed game on a German desktop over the accessibility bus.

The expected texts come from the German translation file itself, so the check
follows the translation: the room's menus, a button's name, the pet's answer as
the status bar announces it and as Orca says it, the statistics sentence with
its German numbers (said by Orca too), a box of the game with Qt's own buttons in
German ("Ja", "Nein"), and the room's close saving the pet with the file's own
decimal points.
"""
import argparse
import json
import os
import re
import signal
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
import atspi_play as bus  # noqa: E402
import orca_play  # noqa: E402
from atspi_play import Failure, ROLE, wait_for, safe, find, find_all, showing  # noqa: E402

PET = "Zorg"


class Translation:
    """The translation file's texts, by context and English source."""

    def __init__(self, path):
        self.texts = {}
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                tr = message.find("translation")
                forms = [f.text or "" for f in tr.findall("numerusform")]
                self.texts[(name, message.findtext("source"))] = forms or (tr.text or "")

    def __call__(self, context, source, n=None):
        text = self.texts.get((context, source))
        if text is None:
            raise Failure(f"the translation has no text {source!r} in {context}")
        if isinstance(text, list):  # German: one, then every other number
            text = (text[0] if n == 1 else text[1]).replace("%n", str(n))
        return text

    @staticmethod
    def key(text):
        """The access key a caption marks."""
        return re.search(r"&(.)", text).group(1).lower()

    @staticmethod
    def shown(text):
        """As a screen reader gets a caption: without its access key's mark."""
        return re.sub(r"&(.)", r"\1", text)


def alert(game, timeout=15):
    return wait_for("a box", lambda: next((w for w in bus.children(game.app) if safe(w.get_role) == ROLE.ALERT
                                           and showing(w)), None), timeout)


def run(game, de, heard, orca_log):
    room = wait_for("the room", game.room, 30)

    bus.step("the room's menus")
    menubar = wait_for("the menu bar", lambda: find(room, role=ROLE.MENU_BAR), 10)
    menus = [safe(m.get_name) for m in bus.children(menubar)]
    wanted = [de.shown(de("Room", s)) for s in ("&Options", "&Preferences", "&Help")]
    if menus[:3] != wanted:
        raise Failure(f"the menus read {menus}, not {wanted}")
    print(f"   {menus}")

    bus.step("the pet's words, as a screen reader hears them")
    # The saved teenager is not hungry; a random event may make it so first, and then it eats.
    answers = {de("Care", "I'm not hungry!"), de("Care", "That was nice!")}
    food = de("Room", "Food")
    since = len(bus.ANNOUNCED)
    bus.press(wait_for(f"the button {food!r}", lambda: find(room, role=ROLE.PUSH_BUTTON, name=food), 10), food)
    said = wait_for(f"the pet's answer, one of {sorted(answers)}",
                    lambda: next((n for r, n in bus.ANNOUNCED[since:] if r == ROLE.STATUS_BAR and n in answers), None),
                    20, seen=lambda: f"the status bar's changes {bus.ANNOUNCED[since:]}")
    print(f"   {food}: {said!r}, announced by the status bar")
    heard.append(("mentions", orca_play.plain(said)))  # Orca says it, in German

    bus.step("the statistics sentence")
    name = de.shown(de("Room", "Statistics"))
    button = wait_for(f"the button {name!r}", lambda: find(room, role=ROLE.PUSH_BUTTON, name=name), 10)
    bus.press(button, name)
    box = alert(game)
    # A teenager of 15 years, 30 kg, scoring 80: the German numbers have a decimal comma.
    sentence = de("Care", "%1 is %n years and %2 months old and weighs %3 kilograms. %1 is currently a %4, "
                          "and scores an average of %5% on his tests.", 15)
    for key, value in (("%1", PET), ("%2", "0"), ("%3", "30,00"), ("%4", de("Pet", "teenager")), ("%5", "80,00")):
        sentence = sentence.replace(key, value)
    said = [safe(l.get_name) for l in find_all(box, role=ROLE.LABEL)]
    if sentence not in said:
        raise Failure(f"the box says {said}, not {sentence!r}")
    heard.append(("mentions", orca_play.plain(sentence)))
    # Heard before the box closes: Orca drops a box that is gone when it comes to it.
    orca_play.within("Orca to say the sentence", lambda: any(
        orca_play.plain(sentence) in orca_play.plain(line) for line in orca_play.spoken_lines(orca_log)), 10)
    print(f"   {sentence!r}")
    bus.press(wait_for("its OK button", lambda: find(box, role=ROLE.PUSH_BUTTON, name="OK"), 5), "OK")
    wait_for("the box to close", lambda: not showing(box), 10)

    bus.step("a question of the game, with Qt's own buttons")
    # By the German menus' own keys: the item's action would wait for the box's answer.
    reset = wait_for("the reset item", lambda: find(menubar, role=ROLE.MENU_ITEM,
                                                    name=de.shown(de("Room", "Re&set Zibble"))), 10)
    orca_play.open_menu("alt+" + Translation.key(de("Room", "&Options")), "the Options menu", reset)
    bus.keys(Translation.key(de("Room", "Re&set Zibble")))
    box = alert(game)
    asked = de("Name", "Are you sure you want to reset your Virtual Zibble?")
    question = [safe(l.get_name) for l in find_all(box, role=ROLE.LABEL)]
    if asked not in question:
        raise Failure(f"the box asks {question}, not {asked!r}")
    print(f"   {asked!r}")
    buttons = sorted(safe(b.get_name) for b in find_all(box, role=ROLE.PUSH_BUTTON))
    if buttons != ["Ja", "Nein"]:
        raise Failure(f"the question's buttons are {buttons}, not Qt's German 'Ja' and 'Nein'")
    print(f"   buttons {buttons}")
    bus.press(find(box, role=ROLE.PUSH_BUTTON, name="Nein"), "Nein")
    wait_for("the box to close", lambda: not showing(box), 10)

    bus.step("the pet saved as on any desktop")
    subprocess.run(["wmctrl", "-c", bus.ROOM], timeout=10)
    wait_for("the room to close", lambda: game.room() is None, 20)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--translation", required=True)
    parser.add_argument("--expected", required=True, help="what Orca must have said, for orca_play.py check")
    parser.add_argument("--orca-log", required=True)
    args = parser.parse_args()
    bus.Atspi.init()
    bus.Atspi.set_timeout(2000, 15000)
    game = bus.Game(args.pid)
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the whole run took more than 120 s")))
    signal.alarm(120)
    try:
        game.app = wait_for("the game on the accessibility bus", game.find_app, 60)
        game.app.set_cache_mask(bus.Atspi.Cache.NONE)
        listener = bus.Atspi.EventListener.new(bus.on_name_change)
        listener.register("object:property-change:accessible-name")
        heard = []
        run(game, Translation(args.translation), heard, args.orca_log)
        with open(args.expected, "w") as f:
            json.dump(heard, f)
    except Failure as failure:
        signal.alarm(0)
        print(f"language FAILED: {failure}", flush=True)
        if game.app is not None:
            print("--- the accessible tree of the game:\n" + "\n".join(game.dump()), flush=True)
        return 1
    signal.alarm(0)
    print("   the German run passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
