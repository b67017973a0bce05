#!/usr/bin/python3
"""The zoom under a real X11 window manager (Xvfb and openbox).

Reads windows straight from the X server (XGetImage) and the pointer's
picture (XFixes), moves and clicks the real pointer (XTest). Steps:
  1. at the default zoom the room, the splash and the name dialog have their
     own sizes; 3x is chosen from the Preferences menu and kept;
  2. at the next start every window is three times its size, the pictures of
     the room are the 1x pictures scaled pixel for pixel, and so is the pointer;
  3. at 3x Master Mind, baseball and the saucers are played by the mouse;
  4. on a desktop that scales by 2 (QT_SCALE_FACTOR), 2x draws at 4x.
"""
import argparse
import ctypes
import functools
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
import waits  # noqa: E402

ROOM = "Virtual Zibble 2.21"
ROOM_W, ROOM_H = 301, 250  # the room below its menu bar


class Failure(Exception):
    pass


wait_for = functools.partial(waits.wait_for, error=Failure)


def step(text):
    print(text, flush=True)


# ---- the X server, through Xlib -------------------------------------------------

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)), ("atom", ctypes.c_ulong),
                ("name", ctypes.c_char_p)]


x11 = ctypes.CDLL("libX11.so.6")
xfixes = ctypes.CDLL("libXfixes.so.3")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = None
# A window that went away between its finding and its reading is an error of
# the request, not of the program: the reading says so itself.
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ERROR_HANDLER = ErrorHandler(lambda d, e: 0)
x11.XSetErrorHandler.argtypes = [ErrorHandler]
x11.XSetErrorHandler.restype = ctypes.c_void_p


class Picture:
    """Pixels of a window as (r, g, b), row by row."""

    def __init__(self, width, height, data, stride):
        self.width, self.height, self.data, self.stride = width, height, data, stride

    def at(self, x, y):
        i = y * self.stride + 4 * x
        b, g, r = self.data[i], self.data[i + 1], self.data[i + 2]
        return r, g, b

    def find(self, rgb, below=0):
        """The bounding box (x0, y0, x1, y1) of the points of exactly this colour
        from row `below` down, or None."""
        pattern = bytes([rgb[2], rgb[1], rgb[0]])
        xs, ys = [], []
        start = self.data.find(pattern, below * self.stride)
        while start >= 0:
            y, x = divmod(start, self.stride)
            if x % 4 == 0 and x // 4 < self.width:
                xs.append(x // 4)
                ys.append(y)
            start = self.data.find(pattern, start + 1)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def grab(window, x=0, y=0, width=None, height=None):
    if width is None:
        width, height = size(window)
    image = x11.XGetImage(display, window, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        raise Failure(f"cannot read window {window:#x}")
    im = image.contents
    if im.bits_per_pixel != 32:
        raise Failure(f"the screen has {im.bits_per_pixel} bits a pixel, not 32")
    data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
    picture = Picture(im.width, im.height, data, im.bytes_per_line)
    x11.XFree(ctypes.cast(im.data, ctypes.c_void_p))  # what XDestroyImage frees, for an image of the server's
    x11.XFree(ctypes.cast(image, ctypes.c_void_p))
    return picture


def size(window):
    root = ctypes.c_ulong()
    x, y = ctypes.c_int(), ctypes.c_int()
    w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    if not x11.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y), ctypes.byref(w),
                            ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth)):
        raise Failure(f"window {window:#x} is gone")
    return w.value, h.value


def on_screen(window, x, y):
    rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(display, window, x11.XDefaultRootWindow(display), x, y, ctypes.byref(rx),
                              ctypes.byref(ry), ctypes.byref(child))
    return rx.value, ry.value


def point(window, x, y):
    sx, sy = on_screen(window, x, y)
    xtest.XTestFakeMotionEvent(display, -1, sx, sy, 0)
    x11.XFlush(display)


def click(window, x, y, hold=0.05):
    point(window, x, y)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    x11.XFlush(display)
    time.sleep(hold)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)


def pointer_picture():
    c = xfixes.XFixesGetCursorImage(display).contents
    pixels = [c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height)]
    return c.width, c.height, c.xhot, c.yhot, pixels


def window_named(name, secs=30, besides=None, missing_ok=False):
    """A shown window of this title; with `besides`, one other than that."""
    end = time.time() + secs
    while time.time() < end:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], capture_output=True,
                             text=True).stdout.split()
        found = [int(w) for w in out if int(w) != besides]
        if found:
            return found[-1]
        time.sleep(0.2)
    if missing_ok:
        return None
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True,
                           text=True).stdout.split()
    titles = [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
              for w in shown]
    raise Failure(f"no window {name!r}" + (" besides the room" if besides else "") + f"; shown: {titles}")


def active():
    out = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
    return int(out) if out.isdigit() else None


def keys(window, *names):
    subprocess.run(["xdotool", "windowactivate", str(window)], capture_output=True, timeout=10)
    wait_for(f"window {window:#x} to be active", lambda: active() == window, 5, seen=lambda: f"{active() or 0:#x}")
    for k in names:
        subprocess.run(["xdotool", "key", k], check=True)
        time.sleep(0.5)


# ---- the game ---------------------------------------------------------------

class Game:
    def __init__(self, args):
        self.args = args
        self.process = None
        self.starts = 0

    def start(self, weight, age, desktop_scale=None):
        day = int(time.strftime("%w")) + 1
        subprocess.run([self.args.write_stats, os.path.join(self.args.work, "Stats.TXT"), "3", str(weight), str(age),
                        "80", str(day), "Zorg"], check=True)
        self.starts += 1
        self.log = log = open(os.path.join(self.args.tmp, f"game{self.starts}.log"), "a")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", FAKETIME=f"@{self.args.noon}",
                   FAKETIME_DONT_FAKE_MONOTONIC="1", LD_PRELOAD=self.args.faketime_lib,
                   ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0") + ":verify_asan_link_order=0")
        if desktop_scale:
            env["QT_SCALE_FACTOR"] = desktop_scale
        # The splash lasts as long as its dissolve: its size is read the moment it shows.
        # A window found may be gone before its size is asked (seen: BadWindow on a
        # loaded machine): it is looked for again.
        def watch_splash():
            return subprocess.Popen(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Splash$",
                                     "getwindowgeometry", "--shell", "%1"], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        watch = watch_splash()
        self.process = subprocess.Popen([self.args.bin], cwd=self.args.work, env=env, stdout=log, stderr=log)
        end = time.monotonic() + 60
        while True:
            try:
                out, _ = watch.communicate(timeout=max(1, end - time.monotonic()))
            except subprocess.TimeoutExpired:
                watch.kill()
                raise Failure("no splash")
            geometry = dict(line.split("=", 1) for line in out.split() if "=" in line)
            if "WIDTH" in geometry and "HEIGHT" in geometry:
                break
            if time.monotonic() > end:
                raise Failure("no splash whose size could be read")
            watch = watch_splash()
        splash_size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        room = window_named(ROOM, 60)
        time.sleep(2.5)
        return room, splash_size

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end on a stop request")
        if self.process.returncode != 0:
            raise Failure(f"the game ended with status {self.process.returncode}")
        self.process = None


def room_top(room, zoom):
    """Where the room begins below the menu bar, in the window's pixels."""
    w, h = size(room)
    return h - ROOM_H * zoom


def matches_scaled(small, big, zoom, box, dy_small, dy_big):
    """The pixels of box (x, y, w, h, in the room's own coordinates) in `big` that
    differ from `small` scaled by `zoom`, nearest-neighbour."""
    x0, y0, w, h = box
    wrong = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            want = small.at(x, y + dy_small)
            for j in range(zoom):
                for i in range(zoom):
                    if big.at(x * zoom + i, (y + dy_big) * zoom + j) != want:
                        wrong += 1
    return wrong


def name_dialog_size(room):
    """Opens the name dialog of a reset (Yes, a new pet) and gives its size."""
    keys(room, "alt+o", "s")
    keys(window_named(ROOM, 10, besides=room), "Return")
    dialog = window_named("Enter a name for your new pet:", 15)
    return dialog, size(dialog)


def play(args):
    global display
    display = x11.XOpenDisplay(None)
    x11.XSetErrorHandler(ERROR_HANDLER)
    if not display:
        raise Failure("cannot open the display")
    game = Game(args)
    settings = os.path.join(args.config, "virtual-zibble", "settings.conf")

    step("1. at the default zoom: the sizes of the room, the splash and the name dialog; 3x chosen")
    room, splash1 = game.start(0, 12)  # a dead pet: its room stands still
    if size(room) != (ROOM_W, ROOM_H + room_top(room, 1)) or room_top(room, 1) > 30:
        raise Failure(f"the room is {size(room)} at the default zoom")
    room1 = grab(room)
    top1 = room_top(room, 1)
    point(room, 150, top1 + 100)
    time.sleep(0.5)
    cursor1 = pointer_picture()
    keys(room, "alt+p", "z", "3")
    box = window_named(ROOM, 10, besides=room)  # says the new size shows from the next start
    box1 = size(box)
    keys(box, "Return")
    with open(settings) as f:
        if "zoom=3" not in f.read().split():
            raise Failure("the zoom is not kept in the settings file")
    if "zoom" in open(os.path.join(args.work, "preferences.TXT")).read().lower():
        raise Failure("the zoom went into preferences.TXT")
    if size(room) != (ROOM_W, ROOM_H + top1):
        raise Failure("the room changed size before the next start")
    room_size = size(room)
    dialog, dialog1 = name_dialog_size(room)
    game.stop()
    print(f"   room {room_size}, splash {splash1}, name dialog {dialog1}, the box {box1}; kept: zoom=3")

    step("2. at the next start every window is three times its size, its pictures pixel for pixel")
    room, splash3 = game.start(0, 12)
    zoom = 3
    if size(room) != (ROOM_W * zoom, (ROOM_H + top1) * zoom):
        raise Failure(f"the room is {size(room)} at 3x, not {ROOM_W * zoom} x {(ROOM_H + top1) * zoom}")
    if splash3 != (splash1[0] * zoom, splash1[1] * zoom):
        raise Failure(f"the splash is {splash3} at 3x, {splash1} at 1x")
    room3 = grab(room)
    if room_top(room, zoom) != top1 * zoom:
        raise Failure(f"the menu bar is {room_top(room, zoom)} high at 3x, {top1} at 1x")
    # The wallpaper with the dead pet, inside the room's frame, and each picture
    # button inside its raised edge (and the first one's focus mark).
    pictures = [("the room", (39, 32, 223, 161))]
    for name, (x, y) in [("statistics", (5, 32)), ("food", (5, 64)), ("drink", (5, 96)), ("ice-cream", (5, 128)),
                         ("needle", (5, 161)), ("clean", (42, 201)), ("study", (75, 201)), ("rock", (267, 32)),
                         ("memory", (267, 64)), ("baseball", (267, 96)), ("master mind", (267, 128)),
                         ("saucers", (267, 160))]:
        pictures.append((name, (x + 5, y + 5, 20, 20)))
    for name, box in pictures:
        wrong = matches_scaled(room1, room3, zoom, box, top1, top1)
        if wrong:
            raise Failure(f"{name}: {wrong} pixels at 3x are not the 1x picture scaled")
    point(room, 150 * zoom, (top1 + 100) * zoom)
    time.sleep(0.5)
    w1, h1, x1, y1, px1 = cursor1
    hand = pointer_picture()  # the room's pointer, for as long as no game of baseball is on
    w3, h3, x3, y3, px3 = hand
    if (w3, h3, x3, y3) != (w1 * zoom, h1 * zoom, x1 * zoom, y1 * zoom):
        raise Failure(f"the pointer is {w3}x{h3} with its hot spot at {x3},{y3} at 3x; {w1}x{h1} at {x1},{y1} at 1x")
    if any(px3[(y * zoom) * w3 + x * zoom] != px1[y * w1 + x] for y in range(h1) for x in range(w1)):
        raise Failure("the pointer at 3x is not the 1x pointer scaled")
    # A box at 3x: the one that says a choice of 1x shows from the next start.
    keys(room, "alt+p", "z", "1")
    box = window_named(ROOM, 10, besides=room)
    box3 = size(box)
    keys(box, "Return")
    if not all(abs(b3 - b1 * zoom) <= b1 * zoom * 0.05 for b1, b3 in zip(box1, box3)):
        raise Failure(f"the box is {box3} at 3x, {box1} at 1x")
    keys(room, "alt+p", "z", "3")
    if window_named(ROOM, 1, besides=room, missing_ok=True):
        raise Failure("a box for the zoom the game already draws at")
    room_size = size(room)
    dialog, dialog3 = name_dialog_size(room)
    if dialog3 != (dialog1[0] * zoom, dialog1[1] * zoom):
        raise Failure(f"the name dialog is {dialog3} at 3x, {dialog1} at 1x")
    game.stop()
    print(f"   room {room_size}, splash {splash3}, name dialog {dialog3}, the box {box3}; "
          f"{len(pictures)} pictures and the {w3}x{h3} pointer match")

    step("3. at 3x, by the mouse: Master Mind, baseball and the saucers")
    room, _ = game.start(20, 30)  # a teenager, for whom every game is open
    top = room_top(room, zoom)
    z = lambda *v: tuple(a * zoom for a in v)  # noqa: E731

    click(room, *z(282, top1 + 143))
    mm = window_named("Master Mind!", 15)
    time.sleep(0.5)
    mm_top = size(mm)[1] - 225 * zoom
    for x in (20, 60, 100, 140):  # red, green, blue, yellow; scored; then yellow again
        click(mm, x * zoom, mm_top + 202 * zoom)
        time.sleep(0.1)
    click(mm, 200 * zoom, mm_top + 20 * zoom)
    time.sleep(0.2)
    click(mm, 140 * zoom, mm_top + 202 * zoom)
    time.sleep(0.5)
    peg = grab(mm, 2 * zoom, mm_top + 9 * zoom, 28 * zoom, 28 * zoom)
    yellow = sum(1 for y in range(peg.height) for x in range(peg.width)
                 if (lambda r, g, b: r > 180 and g > 150 and b < 100)(*peg.at(x, y)))
    if yellow < peg.width * peg.height // 4:
        raise Failure(f"the clicks did not place a yellow peg ({yellow} yellow pixels)")
    subprocess.run(["wmctrl", "-c", "Master Mind!"])
    wait_for("Master Mind to close", lambda: not subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Master Mind!$"], capture_output=True).stdout.split(), 10)
    print(f"   Master Mind: the first peg is yellow ({yellow} px)")

    click(room, *z(282, top1 + 111))
    field = z(38, 31, 225, 163)
    # The ball's red seam; the pitcher above wears the same red.
    stitches, clear = (224, 32, 32), 45 * zoom

    def ball():
        return grab(room, field[0], top + field[1], field[2], field[3]).find(stitches, below=clear)

    hits = 0
    end = time.time() + 25
    while time.time() < end and not hits:
        seen = ball()
        if not seen or seen[1] < 90 * zoom:
            continue
        x, y = (seen[0] + seen[2]) // 2, (seen[1] + seen[3]) // 2
        click(room, field[0] + x, top + field[1] + y + 3 * zoom, hold=0.02)
        for _ in range(20):
            time.sleep(0.05)
            after = ball()
            if after and after[1] < seen[1] - 8 * zoom:  # it flies back up
                hits += 1
                break
    if not hits:
        raise Failure("no pitch was hit by the mouse at 3x")
    # The rest of the game: five pitches, then the bat is the room's pointer no more.
    point(room, *z(150, top1 + 100))
    wait_for("the end of the baseball game (the room's pointer back)", lambda: pointer_picture() == hand, 60)
    print("   baseball: a pitch hit by a click on the ball")

    def saucers_opened():
        click(room, *z(282, top1 + 175))
        return window_named("Shoot the saucers!", 2, missing_ok=True)
    # The pet stays busy a moment after the game (its mood is shown), or with a need:
    # a click then is refused ("Not now..."), and is made again.
    saucers = wait_for("the saucers' window after clicks on its button", saucers_opened, 30)
    time.sleep(0.5)
    click(saucers, 25 * zoom, (size(saucers)[1] - 249 * zoom) // 2)  # New Game, first in the menu bar
    chooser = window_named(r"Difficulty\?", 15)
    ch = size(chooser)[1]
    click(chooser, 64 * zoom, ch - 203 * zoom + 54 * zoom)  # Easy
    time.sleep(1)
    ufo, boom = (160, 224, 255), (255, 128, 16)
    hits = 0
    end = time.time() + 20
    while time.time() < end and hits < 2:
        seen = grab(saucers).find(ufo)
        if not seen:
            continue
        click(saucers, (seen[0] + seen[2]) // 2, (seen[1] + seen[3]) // 2, hold=0.02)
        if wait_for_boom(saucers, boom):
            hits += 1
    if hits < 2:
        raise Failure(f"{hits} saucers hit by the mouse at 3x")
    print(f"   saucers: {hits} hit by clicks")
    game.stop()

    step("4. the zoom multiplies the desktop's own scale: 2x on a desktop that scales by 2")
    with open(settings, "w") as f:
        f.write("[window]\nzoom=2\n")
    room, _ = game.start(0, 12, desktop_scale="2")
    if size(room) != (ROOM_W * 4, (ROOM_H + top1) * 4):
        raise Failure(f"the room is {size(room)}, not four times {ROOM_W} x {ROOM_H + top1}")
    point(room, 150 * 4, (top1 + 100) * 4)
    time.sleep(0.5)
    w4, h4, x4, y4, _ = pointer_picture()
    if (w4, h4, x4, y4) != (w1 * 4, h1 * 4, x1 * 4, y1 * 4):
        raise Failure(f"the pointer is {w4}x{h4} with its hot spot at {x4},{y4}, not four times the 1x one")
    room4 = size(room)
    game.stop()
    print(f"   room {room4}, the pointer {w4}x{h4}")

    step("5. 3x on a desktop of 1280 x 800 points (this screen at scale 2) does not fit: 2x, and a box says so")
    with open(settings, "w") as f:
        f.write("[window]\nzoom=3\n")
    first, _ = game.start(0, 12, desktop_scale="2")
    second = window_named(ROOM, 10, besides=first)
    room, box = (first, second) if size(first)[1] > size(second)[1] else (second, first)  # the box is wide, not tall
    if size(room) != (ROOM_W * 4, (ROOM_H + top1) * 4):
        raise Failure(f"the room is {size(room)}, not drawn at 2x on the desktop's 2: {ROOM_W * 4} wide")
    keys(box, "Return")
    time.sleep(0.5)
    if window_named(ROOM, 1, besides=room, missing_ok=True):
        raise Failure("the box did not close")
    with open(settings) as f:
        if "zoom=3" not in f.read().split():
            raise Failure("the zoom chosen was changed")
    fitted = size(room)
    # The help, resizable, opens no larger than the screen: at 4x its 560 x 400 would be 2240 x 1600.
    keys(room, "F1")
    help_window = window_named("Virtual Zibble Help", 10)
    time.sleep(0.5)
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(help_window)], capture_output=True,
                         text=True).stdout
    g = dict(line.split("=", 1) for line in out.split())
    if int(g["Y"]) + int(g["HEIGHT"]) > 1600 or int(g["X"]) + int(g["WIDTH"]) > 2560:
        raise Failure(f"the help runs off the screen: {g}")
    game.stop()
    print(f"   room {fitted}")


def wait_for_boom(window, boom):
    end = time.time() + 0.4
    while time.time() < end:
        if grab(window).find(boom):
            return True
        time.sleep(0.03)
    return False


def main():
    parser = argparse.ArgumentParser()
    for a in ("bin", "work", "tmp", "config", "write_stats", "noon", "faketime_lib"):
        parser.add_argument(a)
    args = parser.parse_args()
    try:
        play(args)
    except Failure as e:
        print(f"zoom FAILED: {e}")
        for i in range(1, 4):
            path = os.path.join(args.tmp, f"game{i}.log")
            if os.path.exists(path):
                print(f"--- game{i}.log\n" + open(path).read()[-2000:])
        return 1
    print("zoom passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
