#!/usr/bin/env python3
"""The installed game under GNOME Shell's headless Wayland session at one scale, driven as a
player drives it: keys and pointer through Mutter's remote-desktop API, pictures through the
shell's screenshot API, the windows as the shell sees them through its introspection API.
Run inside dbus-run-session, as a plain user, by scripts/gnome-checks.sh:
    gnome-session.py SCALE APP_ID ART_DIR OUT_DIR
Says FAILED: and why on its standard output, and exits 1, at the first check that fails."""
import os
import subprocess
import sys
import time

from gi.repository import Gio, GLib
from PIL import Image, ImageFilter, ImageStat

scale, app_id, art, out = float(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
label = sys.argv[1]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def fail(why):
    print(f"FAILED: {why} (GNOME at scale {label})", flush=True)
    sys.exit(1)


def call(name, path, method, args=None, reply=None, interface=None):
    return bus.call_sync(name, path, interface or name, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 30000, None).unpack()


def until(seconds, check):
    """Runs check every tenth of a second until it returns something true."""
    for _ in range(int(seconds * 10)):
        found = check()
        if found:
            return found
        time.sleep(0.1)
    return None


# A monitor of 1280 x 800 units at every scale: a smaller desktop admits no scale of 2.
shell = subprocess.Popen(["gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                          f"{round(1280 * scale)}x{round(800 * scale)}"],
                         stdout=open(f"{out}/shell-{label}.log", "w"), stderr=subprocess.STDOUT)
if not until(30, lambda: bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "NameHasOwner",
                                       GLib.Variant("(s)", ("org.gnome.Mutter.RemoteDesktop",)),
                                       None, Gio.DBusCallFlags.NONE, 1000, None).unpack()[0]):
    fail("GNOME Shell did not start")
# The shell answers the screenshot and introspection calls of its own helpers only: this
# script takes a name of each.
for name in ("org.gnome.Screenshot", "org.freedesktop.impl.portal.desktop.gtk"):
    call("org.freedesktop.DBus", "/org/freedesktop/DBus", "RequestName",
         GLib.Variant("(su)", (name, 4)))
if scale != 1:
    subprocess.run(["gdctl", "set", "--logical-monitor", "--primary", "--monitor", "Meta-0",
                    "--scale", label], check=True)

session = call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
               "CreateSession", reply="(o)")[0]
remote = "org.gnome.Mutter.RemoteDesktop.Session"
call("org.gnome.Mutter.RemoteDesktop", session, "Start", interface=remote)


def key(symbol, down):
    call("org.gnome.Mutter.RemoteDesktop", session, "NotifyKeyboardKeysym",
         GLib.Variant("(ub)", (symbol, down)), interface=remote)


def keys(*symbols):
    """Presses the keys together, then lets them go."""
    for symbol in symbols:
        key(symbol, True)
    for symbol in reversed(symbols):
        key(symbol, False)
    time.sleep(0.2)


SHIFT, TAB, RETURN, ALT, SUPER, UP = 0xffe1, 0xff09, 0xff0d, 0xffe9, 0xffeb, 0xff52


def windows():
    found = call("org.gnome.Shell", "/org/gnome/Shell/Introspect", "GetWindows",
                 interface="org.gnome.Shell.Introspect")[0]
    return [w for w in found.values() if w.get("wm-class") == app_id]


def window(title):
    return next((w for w in windows() if w["title"] == title), None)


def picture(name):
    path = f"{out}/{name}-{label}.png"
    done, _ = call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "Screenshot",
                   GLib.Variant("(bbs)", (False, False, path)))
    if not done:
        fail(f"the shell took no picture for {path}")
    return Image.open(path).convert("RGB")


def felt(image):
    """The table's top left corner in a picture of the desktop: its first pure green pixel,
    where nothing else on the desktop is that colour."""
    data = image.tobytes()
    at = data.find(b"\x00\x80\x00")
    while at >= 0 and at % 3:
        at = data.find(b"\x00\x80\x00", at + 1)
    return None if at < 0 else (at // 3 % image.width, at // 3 // image.width)


def overview():
    return call("org.gnome.Shell", "/org/gnome/Shell", "Get",
                GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")),
                interface="org.freedesktop.DBus.Properties")[0]


def show_overview(shown):
    """Opens or leaves the overview, as the Super key does, and waits until it has."""
    call("org.gnome.Shell", "/org/gnome/Shell", "Set",
         GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", shown))),
         interface="org.freedesktop.DBus.Properties")
    if not until(10, lambda: overview() == shown):
        fail(f"the overview did not {'open' if shown else 'close'}")
    # It fades in or out, and nothing tells when it is done.
    time.sleep(1)


# The virtual keyboard appears with its first key, which may be lost; the shell opens on its
# overview.
for _ in range(2):
    keys(SHIFT)
    time.sleep(0.5)
show_overview(False)
picture("desktop")
game = subprocess.Popen(["/usr/games/ombrix"], stdout=open(f"{out}/game-{label}.log", "w"),
                        stderr=subprocess.STDOUT, env=dict(os.environ, WAYLAND_DISPLAY="wayland-0"))
shown = until(15, lambda: window("Ombrix!"))
if not shown:
    fail(f"no window of the game; the shell has: {windows()}")
if shown["app-id"] != f"{app_id}.desktop":
    fail(f"the shell matched the window to {shown['app-id']}, not {app_id}.desktop")
# A window is placed before it is drawn, and nothing tells when it has been.
time.sleep(1)
table = picture("window")
shown = window("Ombrix!")
size = (shown["width"], shown["height"])
origin = felt(table)
if not origin:
    fail(f"no table on the desktop; see {out}/window-{label}.png")

# In the overview, the dash shows the game's own icon, red-eyed, among the running apps.
show_overview(True)
dash = picture("overview")
band = dash.crop((0, round(dash.height * 0.85), dash.width, dash.height))
data = band.tobytes()
red = sum(1 for i in range(0, len(data), 3) if data[i] > 180 and data[i + 1] < 60 and data[i + 2] < 60)
if red < 20 * scale * scale:
    fail(f"the dash shows no red-eyed icon of the game ({red} red pixels); see "
         f"{out}/overview-{label}.png")
show_overview(False)

corner = (round(90 * scale), round(95 * scale))
shot = table.crop((*origin, origin[0] + corner[0], origin[1] + corner[1]))
if scale == 2:
    dense = Image.open(f"{art}/table@2x.bmp").convert("RGB").crop((0, 0, 180, 190))
    if shot.tobytes() != dense.tobytes():
        fail("the table's corner is not the dense art to the pixel")
elif scale != 1:
    def edges(image):
        return ImageStat.Stat(image.convert("L").filter(ImageFilter.FIND_EDGES)).var[0]
    plain = Image.open(f"{art}/table.bmp").convert("RGB").crop((0, 0, 90, 95))
    blurred = edges(plain.resize(corner, Image.BILINEAR))
    if edges(shot) <= 1.2 * blurred:
        fail(f"the table is no sharper than the plain art scaled up: {edges(shot):.0f} "
             f"against {blurred:.0f}")

# A maximize request, by key and by a double click on the title bar, leaves it at its size.
keys(SUPER, UP)
time.sleep(1)
picture("super-up")
if (window("Ombrix!")["width"], window("Ombrix!")["height"]) != size:
    fail(f"Super+Up made the window {window('Ombrix!')}, not {size}")


def pointer(dx, dy):
    call("org.gnome.Mutter.RemoteDesktop", session, "NotifyPointerMotionRelative",
         GLib.Variant("(dd)", (dx, dy)), interface=remote)


def button(down):
    call("org.gnome.Mutter.RemoteDesktop", session, "NotifyPointerButton",
         GLib.Variant("(ib)", (0x110, down)), interface=remote)


# The title bar lies above the menu bar, which lies above the table. The pointer starts from
# the bottom right corner: the top left one opens the overview. Like the keyboard, the virtual
# pointer appears with its first event, which may be lost: the first move is made twice.
for _ in range(2):
    pointer(10000, 10000)
    time.sleep(0.2)
pointer(origin[0] / scale + 243 - 1279, origin[1] / scale - 45 - 799)
# Dragged 40 units right, the window follows: the pointer is on its title bar.
button(True)
for _ in range(4):
    pointer(10, 0)
    time.sleep(0.05)
button(False)
time.sleep(1)
dragged = felt(picture("dragged"))
if not dragged or abs(dragged[0] - origin[0] - round(40 * scale)) > 2 or dragged[1] != origin[1]:
    fail(f"the pointer is not on the title bar: dragging it moved the table from {origin} to "
         f"{dragged}")
for _ in range(2):
    button(True)
    button(False)
    time.sleep(0.05)
time.sleep(1.5)
after = picture("double-click")
if (window("Ombrix!")["width"], window("Ombrix!")["height"]) != size or felt(after) != dragged:
    fail(f"a double click on the title bar changed the window: now {window('Ombrix!')}, "
         f"was {size}; see {out}/double-click-{label}.png")


def box(name, *presses):
    """Presses the keys, expects a box over the game, centred on it, and closes it with Enter."""
    before = picture(f"before-{name}")
    for press in presses:
        keys(*press)
        # A menu opens before its next key is taken, and nothing tells when it has.
        time.sleep(1)
    opened = until(10, lambda: window("Ombrix"))
    if not opened or not opened["has-focus"]:
        fail(f"no box with the keyboard after the keys for {name}: {windows()}")
    if opened["width"] >= size[0] or opened["height"] >= size[1]:
        fail(f"the {name} box, {opened['width']}x{opened['height']}, is no smaller than the game")
    # A window is placed before it is drawn, and nothing tells when it has been.
    time.sleep(1)
    picture(name)
    keys(RETURN)
    if not until(10, lambda: not window("Ombrix")):
        fail(f"Enter did not close the {name} box")
    time.sleep(0.5)


print(f"    the shell matched {shown['app-id']}; the window is {size[0]}x{size[1]}", flush=True)
checks = [("rules", [(TAB,), (RETURN,)]), ("about", [(ALT, ord("f")), (ord("a"),)])]
for name, presses in checks:
    box(name, *presses)
# Let's Play, then a whole game: each side places its five cards.
keys(TAB)
keys(RETURN)
time.sleep(0.5)
for digit in "12345":
    keys(ord(digit))
keys(RETURN)
for digit in "12345":
    keys(ord(digit))
box("verdict", (RETURN,))
game.terminate()
game.wait()
shell.terminate()
shell.wait()
