#!/usr/bin/python3
"""The game natively on Wayland (weston), played by the seat's real input.

Reads windows and their states over the accessibility bus, finds windows on
screen in screenshots of the compositor's output (a plain background), clicks
and types with xdotool into the compositor, and reads the notification
server's history. Steps:
  1. the room comes up native, at its size, its "Always on top" disabled as
     not allowed there; its frame, and those of the fixed windows it opens,
     offer no maximize, which weston grants a fixed window only by ending it;
  2. a second start, while another program has the keyboard, activates the room;
  3. with Master Mind open, a click on the held room leaves Master Mind in
     front with the keyboard, and its game goes on;
  4. with the saucers' difficulty chooser up, a click on the held room leaves
     the chooser's keys working: 2 chooses Medium;
  5. with "Maximize program", a minimized room's need alert posts the pet's
     words to the notification server.
"""
import argparse
import json
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "a11y"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
import atspi_play as bus  # noqa: E402
import waits  # noqa: E402
from atspi_play import Failure, ROLE, STATE, find, safe, wait_for, step  # noqa: E402

ROOM = bus.ROOM
MASTER_MIND = bus.MASTER_MIND
BACKGROUND = "#204060"
STRIP = 24  # that strip's height
# The compositor draws the pointer into its output: while the screen is read the
# pointer waits in this corner, which the reading paints over.
CORNER = (984, 720, 40, 48)  # x, y, w, h
PARK = (CORNER[0] + 10, CORNER[1] + 10)


def pointer_in_corner(path):
    """Whether anything but the background, the parked pointer, is drawn in the corner."""
    x, y, w, h = CORNER
    out = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-fill", "black", "-opaque",
                          BACKGROUND, "-threshold", "0", "-format", "%[fx:maxima]", "info:"],
                         capture_output=True, text=True, timeout=30).stdout
    return out.strip() == "1"


def shoot(path):
    """A screenshot taken once the compositor has drawn the pointer parked in
    the corner, and so nowhere else: the X server has the pointer there at once,
    the compositor only once it has had the motion and drawn a new frame."""
    bus.xdo("mousemove", *map(str, PARK))

    def parked():
        subprocess.run(["import", "-window", "root", path], check=True, timeout=20)
        return pointer_in_corner(path)
    waits.wait_for(f"the compositor to draw the pointer parked at {PARK[0]},{PARK[1]} (shot {path})", parked, 10,
                   error=Failure)
    return path


def region(path, against=None):
    """The box (x, y, w, h) of what differs from the background, or from another shot."""
    if against:
        cmd = ["convert", path, against, "-compose", "difference", "-composite", "-threshold", "1%", "-trim", "info:"]
    else:
        # The pointer, parked in the corner, is painted over.
        x, y, w, h = CORNER
        cmd = ["convert", path, "-fill", BACKGROUND, "-draw", f"rectangle {x},{y} {x + w - 1},{y + h - 1}",
               "-fill", "black", "-opaque", BACKGROUND, "-threshold", "0", "-trim", "info:"]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=30).stdout
    m = re.search(r" (\d+)x(\d+) \d+x\d+\+(\d+)\+(\d+)", out)
    if not m:
        raise Failure(f"nothing on screen in {path}: {out!r}")
    w, h, x, y = map(int, m.groups())
    return x, y, w, h


def yellow(path):
    """How many pixels are pure yellow, as a Master Mind peg is."""
    out = subprocess.run(["convert", path, "-fx", "r>0.7 && g>0.6 && b<0.35 ? 1 : 0", "-format", "%[fx:mean*w*h]",
                          "info:"], capture_output=True, text=True, timeout=60).stdout
    return float(out or 0)


def unchanged_spot(a, b, box, size=9):
    """A point inside box (below its title bar) around which the two shots are the same."""
    raw = subprocess.run(["convert", a, b, "-compose", "difference", "-composite", "-colorspace", "gray",
                          "-threshold", "1%", "-depth", "8", "gray:-"], capture_output=True, timeout=30).stdout
    width = 1024
    x0, y0, w, h = box
    cx, cy = x0 + w // 2, y0 + h // 2
    best = None
    for y in range(y0 + 40, y0 + h - size - 20, 6):
        for x in range(x0 + 10, x0 + w - size - 10, 6):
            if any(raw[(y + j) * width + x: (y + j) * width + x + size].strip(b"\0") for j in range(size)):
                continue
            d = (x - cx) ** 2 + (y - cy) ** 2
            if best is None or d < best[0]:
                best = (d, x + size // 2, y + size // 2)
    return best and best[1:]


def click(x, y):
    bus.xdo("mousemove", str(x), str(y))
    time.sleep(0.2)
    bus.xdo("click", "1")
    time.sleep(0.3)


def active(window):
    return window is not None and STATE.ACTIVE in bus.states(window)


def history():
    """The notification server's history: (application, summary) of each, newest first."""
    out = subprocess.run(["dunstctl", "history"], capture_output=True, text=True, timeout=10).stdout
    entries = json.loads(out or '{"data": [[]]}')["data"][0]
    return [(e["appname"]["data"], e["summary"]["data"]) for e in entries]


class Run:
    def __init__(self, args):
        self.args = args
        self.process = None
        self.game = None
        self.starts = 0

    def shot(self, name):
        return shoot(os.path.join(self.args.tmp, name))

    def on_screen(self, name, frame, secs=10):
        """The box of the room's window on screen once the compositor draws it
        whole (frame: its size, the game's own title strip in it), or as it is after secs."""
        end = time.monotonic() + secs
        while True:
            try:
                box = region(self.shot(name))
            except Failure:
                if time.monotonic() > end:
                    raise
                continue
            if (box[2] == frame.x and box[3] >= frame.y) or time.monotonic() > end:
                return box
            time.sleep(0.1)

    def env(self):
        return dict(os.environ, QT_QPA_PLATFORM="wayland", SDL_AUDIODRIVER="dummy", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    FAKETIME=f"@{self.args.noon}", FAKETIME_DONT_FAKE_MONOTONIC="1", LD_PRELOAD=self.args.faketime_lib,
                    ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0") + ":verify_asan_link_order=0")

    def start(self, preferences):
        day = int(time.strftime("%w")) + 1
        subprocess.run([self.args.write_stats, os.path.join(self.args.work, "Stats.TXT"), "3", "30", "30", "80",
                        str(day), bus.PET], check=True)
        with open(os.path.join(self.args.work, "preferences.TXT"), "w", newline="") as f:
            f.write(preferences)
        self.starts += 1
        log = open(os.path.join(self.args.tmp, f"game{self.starts}.log"), "a")
        env = self.env()
        env.pop("DISPLAY", None)  # no way back to X11: native or nothing
        self.process = subprocess.Popen([self.args.bin], cwd=self.args.work, env=env, stdout=log, stderr=log)
        self.game = bus.Game(self.process.pid)
        self.game.app = wait_for("the game on the accessibility bus", self.game.find_app, 60)
        self.game.app.set_cache_mask(bus.Atspi.Cache.NONE)
        room = wait_for("the room", self.game.room, 60)
        wait_for("the room to take input", lambda: STATE.SENSITIVE in bus.states(room), 30)
        return room

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end on a stop request")
        if self.process.returncode != 0:
            raise Failure(f"the game ended with status {self.process.returncode}")
        self.process = None

    def frame_buttons(self, window):
        """The buttons of the window's frame, which the game draws (Qt's own frame is not on the bus)."""
        bar = find(window, name="Title bar")
        if bar is None:
            raise Failure("the window has no frame of the game's: Qt's own frame offers maximize to a fixed window")
        return [safe(b.get_name) for b in bus.children(bar) if safe(b.get_role) == ROLE.PUSH_BUTTON]

    def other_program(self):
        """Another program's window, which takes the keyboard from the game."""
        other = subprocess.Popen(["weston-flower"], env=dict(os.environ), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        return other

    def play(self):
        step("the room, native on Wayland, at its size")
        room = self.start("\r\n300\r\n1\r\n0\r\n")  # slow events: no need comes between the steps
        if not any(os.path.basename(m).startswith("libQt6WaylandClient")
                   for m in open(f"/proc/{self.process.pid}/maps").read().split()):
            raise Failure("the game does not run on Qt's Wayland client")
        ground = find(room, role=ROLE.FILLER, name="Zibble's room")
        size = ground.get_size()
        if (size.x, size.y) != (301, 250):
            raise Failure(f"the room is {size.x} x {size.y}, not 301 x 250")
        buttons = self.frame_buttons(room)
        if buttons != ["Minimize", "Close"]:
            raise Failure(f"the room's frame offers {buttons}, not minimize and close alone")
        frame = room.get_size()
        x, y, w, h = self.on_screen("1-room.png", frame)
        if w != frame.x or h < frame.y:
            raise Failure(f"the room's window is {w} x {h} on screen, its content {frame.x} x {frame.y}")
        print(f"   the room: {w} x {h} at {x},{y}; its ground 301 x 250; its frame's buttons: {buttons}")

        step("Always on top: Wayland lets no program keep itself on top, and the item says so")
        words = "Always on top (not allowed by this window system)"
        item = wait_for("the item", lambda: find(room, name=words), 10)
        held = {STATE.ENABLED, STATE.SENSITIVE, STATE.CHECKED} & set(bus.states(item))
        if held:
            raise Failure(f"the item is {', '.join(STATE(s).value_nick for s in held)}")
        print(f"   {words!r}: disabled, off")

        step("a second start activates the first copy")
        other = self.other_program()
        try:
            wait_for("the other program to take the keyboard", lambda: not active(self.game.room()), 10)
            second = subprocess.run([self.args.bin], cwd=self.args.work, env=self.env() | {"DISPLAY": ""},
                                    capture_output=True, text=True, timeout=30)
            if second.returncode != 0:
                raise Failure(f"the second start ended with status {second.returncode}: {second.stderr}")
            wait_for("the room to be active", lambda: active(self.game.room()), 10,
                     seen=lambda: bus.states(self.game.room()))
        finally:
            other.terminate()
            other.wait()
        print("   the room is active again")

        step("Master Mind stays in front of the room it holds")
        # Mapped anew by the second start, maybe elsewhere: read once it is drawn whole.
        room_box = self.on_screen("2-before-game.png", self.game.room().get_size())
        before = os.path.join(self.args.tmp, "2-before-game.png")
        bus.keys("g")
        mm = wait_for("Master Mind", lambda: self.game.window(MASTER_MIND), 15)
        wait_for("Master Mind to be active", lambda: active(mm), 10)
        if (buttons := self.frame_buttons(mm)) != ["Close"]:
            raise Failure(f"Master Mind's frame offers {buttons}, not close alone")
        time.sleep(0.8)  # Master Mind drawn over the room
        # A point of the room that Master Mind does not cover: the room's picture,
        # which the held room still shows as it was, around it unchanged.
        spot = unchanged_spot(before, self.shot("3-game.png"), room_box)
        if spot is None:
            raise Failure("Master Mind covers the whole room")
        click(*spot)
        time.sleep(1.5)  # time for the room to come up, if it would
        clicked = self.shot("4-room-clicked.png")
        bus.keys("y")
        pos1 = find(mm, role=ROLE.PUSH_BUTTON, name=None, pred=lambda o: (safe(o.get_name) or "").startswith("Position 1"))
        wait_for("the Y key to reach Master Mind", lambda: safe(pos1.get_name) == "Position 1, yellow", 5,
                 seen=lambda: f"{safe(pos1.get_name)!r}; the room active: {active(self.game.room())}")
        # The peg the key placed, once the compositor draws it (5 s at most).
        base, end = yellow(clicked), time.monotonic() + 5
        while (gained := yellow(self.shot("5-peg.png")) - base) < 100 and time.monotonic() < end:
            time.sleep(0.2)
        if gained < 100:
            raise Failure(f"the yellow peg is not seen on screen ({gained:.0f} more yellow pixels): the game is hidden")
        print(f"   a click on the room, then Y: Master Mind has the keyboard, its peg is on screen (+{gained:.0f} px)")
        bus.keys("Escape")
        self.stop()

        step("the saucers' difficulty chooser keeps the keys after a click on the held room")
        room = self.start("\r\n300\r\n1\r\n0\r\n")
        wait_for("the room to be active", lambda: active(room), 10)
        before = self.shot("5b-before-saucers.png")
        room_box = region(before)
        bus.keys("u")
        saucers = wait_for("the saucer window", lambda: self.game.window("Shoot the saucers!"), 15)
        wait_for("the saucer window to be active", lambda: active(saucers), 10)
        bus.keys("alt+n")  # New Game: the chooser comes up in front of it
        chooser = wait_for("the difficulty chooser", lambda: self.game.window("Difficulty?"), 15)
        wait_for("the chooser to be active", lambda: active(chooser), 10)
        if buttons := self.frame_buttons(chooser):
            raise Failure(f"the chooser, a tool window without buttons, has {buttons}")
        time.sleep(0.8)
        spot = unchanged_spot(before, self.shot("5c-chooser.png"), room_box)
        if spot is None:
            raise Failure("the saucer window covers the whole room")
        click(*spot)  # the held room: the window system raises it and gives it the keyboard
        time.sleep(1.5)
        bus.keys("2")
        wait_for("2 to choose Medium and close the chooser", lambda: not bus.showing(chooser), 5,
                 seen=lambda: f"the chooser active: {active(chooser)}; the room active: {active(self.game.room())}")
        print("   a click on the room, then 2: Medium is chosen, the chooser closed")
        self.stop()

        step("the need alert of a minimized room posts the pet's words")
        # An event range of 2 rolls a hunger event on every tick; "Maximize program" alerts.
        room = self.start("\r\n2\r\n1\r\n1\r\n")
        x, y, w, h = self.on_screen("6-room.png", room.get_size())
        click(x + w - 3 * STRIP // 2, y + STRIP // 2)  # the frame's minimize button
        wait_for("the room to lose the keyboard", lambda: not active(self.game.room()), 10)
        self.shot("7-minimized.png")
        said = wait_for("the pet's words at the notification server",
                        lambda: [s for a, s in history() if a == "Virtual Zibble"], 40, seen=history)
        if "I'm hungry!" not in said:
            raise Failure(f"the notifications say {said!r}")
        print(f"   notified: {said[0]!r}")
        self.stop()


def main():
    parser = argparse.ArgumentParser()
    for name in ("bin", "work", "tmp", "write-stats", "noon", "faketime-lib"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    bus.Atspi.init()
    run = Run(args)
    try:
        run.play()
    except Failure as e:
        print(f"wayland FAILED: {e}")
        if run.game and run.game.app:
            print("\n".join(run.game.dump()))
        if run.process:
            run.process.kill()
        sys.exit(1)


if __name__ == "__main__":
    main()
