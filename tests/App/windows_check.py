"""The real program's windows keeping their promises, driven with xdotool and read through AT-SPI.

Run by windows-test.sh (a session bus and an accessibility bus of its own) with the program and
one case; exits non-zero when a check of that case fails.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_checks import check, drain, finish, wait_until

PROGRAM = sys.argv[1]
CASE = sys.argv[2]
BUS_NAME = "com.quorvanta.glimark"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=30).stdout.strip()


def xdotool(*arguments):
    return run("xdotool", *arguments)


def visible(*criteria):
    """The visible windows xdotool finds with `criteria` (such as "--pid", "123"). A window that goes
    while xdotool looks through the tree ends its search with an X error and no output, as if
    nothing matched, and our toasts and menus go at any moment: such a search is made again until
    one runs over a tree that held still."""
    start = time.monotonic()
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", *criteria], capture_output=True, text=True,
                               timeout=30)
        if "X Error" not in found.stderr or time.monotonic() - start > 5:
            return found.stdout.split()


# ---- the program


class Glimark:
    """The program in folders of its own, with `settings` stored before it starts."""

    def __init__(self, settings):
        self.home = tempfile.mkdtemp(prefix="glimark-windows-")
        config = os.path.join(self.home, "config", "glimark")
        os.makedirs(config)
        values = {"showOnboardingOnLaunch": "false", "appLanguage": "en"}
        values.update(settings)
        with open(os.path.join(config, "glimark.conf"), "w") as stored:
            stored.write("[General]\n" + "".join(f"{k}={v}\n" for k, v in values.items()))
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                           XDG_DATA_HOME=os.path.join(self.home, "data"),
                           XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.environment = environment
        self.log = open(os.path.join(self.home, "program.log"), "w")
        self.process = subprocess.Popen([PROGRAM], env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        self.history = os.path.join(self.home, "data", "glimark", "glimark", "History")
        if not wait_until(lambda: self.call("CaptureFullScreen", "nowhere").find("InvalidArgs") >= 0, 30):
            sys.exit("the program never answered on the bus")
        self.app = None
        wait_until(self._find_app, 30)
        if not self.app:
            sys.exit("the program does not show on the accessibility bus")

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                self.app = app
                return True
        return False

    def call(self, method, *arguments):
        result = subprocess.run(["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path",
                                 "/com/quorvanta/glimark", "--method", "com.quorvanta.glimark.Automation." + method,
                                 *arguments], capture_output=True, text=True, timeout=30)
        return result.stdout + result.stderr

    def sync(self):
        """Returns once the program has handled everything queued before: a hand-over of no files comes
        back from its event loop (a call refused for what it carries is answered without it)."""
        result = subprocess.run(["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path",
                                 "/com/quorvanta/glimark/Instance", "--method", "com.quorvanta.glimark.Instance.Open",
                                 "@as []"], capture_output=True, text=True, timeout=30)
        return check(result.returncode == 0, "the program stopped answering")

    def windows(self, name):
        """Its visible windows whose titles match `name`."""
        mine = set(visible("--pid", str(self.process.pid)))
        return [w for w in visible("--name", name) if w in mine]

    def wait_for_window(self, name, timeout=20.0):
        found = []
        wait_until(lambda: found.append(self.windows(name)[0]) is None, timeout)
        return found[0] if found else None

    def stop(self):
        for window in visible("--pid", str(self.process.pid)):
            xdotool("windowunmap", "--sync", window)
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)


def walk(node, keep, found=None):
    found = [] if found is None else found
    try:
        if keep(node):
            found.append(node)
        for child in node:
            if child is not None:
                walk(child, keep, found)
    except Exception:
        pass
    return found


def named(root, name, role=None, showing=False):
    return walk(root, lambda n: n.name == name and (role is None or n.getRoleName() == role)
                and (not showing or n.getState().contains(pyatspi.STATE_SHOWING)))


def press(node):
    if node is None:
        return False
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() in ("press", "click", "toggle"):
            return actions.doAction(i)
    return False


found_items = {}


def menu_item(app, title):
    """The item `title` of an editor's menu bar (a closed menu's items are there too). The tree is
    walked once per title: a menu that is never opened keeps its items."""
    try:
        if title in found_items and found_items[title].name == title:
            return found_items[title]
    except Exception:
        pass
    items = named(app, title, "menu item")
    found_items[title] = items[0] if items else None
    return found_items[title]


def activate(window):
    xdotool("windowactivate", "--sync", window)
    return wait_until(lambda: xdotool("getwindowfocus") == window, 10)


def open_editor(glimark):
    """A full-screen capture in a new editor, active; its window."""
    before = set(glimark.windows("^Untitled"))
    check("InvalidArgs" not in glimark.call("CaptureFullScreen", "editor"), "the capture was refused")
    found = []
    wait_until(lambda: found.extend(set(glimark.windows("^Untitled")) - before) or found, 20)
    if not check(found, "no editor opened"):
        return None
    check(activate(found[0]), "the editor never got the focus")
    return found[0]


def net_wm_state(window):
    return run("xprop", "-id", window, "_NET_WM_STATE")


def stacking():
    """The managed windows, bottom to top, as decimal ids."""
    listed = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [str(int(w, 16)) for w in re.findall(r"0x[0-9a-fA-F]+", listed)]


def geometry(window):
    info = run("xwininfo", "-id", window)
    value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


# ---- cases


def disk_size(folder):
    total = 0
    for root, _, files in os.walk(folder):
        for name in files:
            info = os.lstat(os.path.join(root, name))
            total += info.st_blocks * 512
    return total


def data_size(size):
    """A size as the program shows it in English (Qt's SI format, one decimal)."""
    units = ["bytes", "kB", "MB", "GB", "TB"]
    power = 0
    while size >= 1000 ** (power + 1) and power < len(units) - 1:
        power += 1
    if power == 0:
        return f"{size} bytes"
    return f"{size / 1000 ** power:.1f} {units[power]}"


def history_size():
    """Settings › History shows the folder's real size next to the count: after Empty History once
    the files are gone, never a new count with the old size, and again whenever the folder changes."""
    glimark = Glimark({"settingsTab": "history"})
    try:
        for _ in range(3):
            check("InvalidArgs" not in glimark.call("CaptureFullScreen", "clipboard"), "a capture was refused")
        packages = lambda: [p for p in os.listdir(glimark.history) if p.endswith(".glimark")]
        check(wait_until(lambda: len(packages()) == 3, 30), "the captures never reached the history")
        check(open_editor(glimark), "no editor to open the settings from")
        settings_item = menu_item(glimark.app, "Settings…")
        if not check(settings_item and press(settings_item), "no Settings… item"):
            return
        if not check(glimark.wait_for_window("^Settings"), "no settings window"):
            return
        summary = []
        is_summary = lambda n: n.getRoleName() == "label" and re.match(r"^\d+( · .*)?$", n.name or "")
        wait_until(lambda: summary.extend(walk(glimark.app, is_summary)) or summary)
        if not check(summary, "no summary in the History tab"):
            return
        summary = summary[0]
        check(wait_until(lambda: summary.name == f"4 · {data_size(disk_size(glimark.history))}"),
              f"before emptying the summary reads {summary.name!r}, the folder takes "
              f"{data_size(disk_size(glimark.history))}")
        before = summary.name.split(" · ")[1]

        shown = []

        def record(event):
            try:
                if event.source.getRoleName() == "label" and re.match(r"^\d+ ·", event.source.name or ""):
                    shown.append(event.source.name)
            except Exception:
                pass
        pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-name")
        # The window's showing state reaches the accessibility bus a little after the window itself.
        empty = []
        wait_until(lambda: empty.extend(named(glimark.app, "Empty History…", "push button", showing=True)) or empty)
        if not check(empty and press(empty[0]), "no Empty History… button"):
            return
        confirm = []
        wait_until(lambda: confirm.extend(named(glimark.app, "Empty History", "push button", showing=True)) or confirm)
        if not check(confirm and press(confirm[0]), "no confirmation"):
            return
        check(wait_until(lambda: packages() == [] and summary.name == f"0 · {data_size(disk_size(glimark.history))}"),
              f"after emptying the summary reads {summary.name!r}, the folder holds "
              f"{os.listdir(glimark.history)} taking {data_size(disk_size(glimark.history))}")
        glimark.sync()
        drain()
        check(not [s for s in shown if s.startswith("0 · ") and s.endswith(before)],
              f"the new count was shown with the old size: {shown}")

        # Something put into the folder, or taken out, changes the size the pane shows.
        with open(os.path.join(glimark.history, "notes.bin"), "wb") as extra:
            extra.write(os.urandom(300_000))
        check(wait_until(lambda: summary.name == f"0 · {data_size(disk_size(glimark.history))}"),
              f"with a file added the summary reads {summary.name!r}, the folder takes "
              f"{data_size(disk_size(glimark.history))}")
        os.remove(os.path.join(glimark.history, "notes.bin"))
        check(wait_until(lambda: summary.name == f"0 · {data_size(disk_size(glimark.history))}"),
              f"with the file gone the summary reads {summary.name!r}, the folder takes "
              f"{data_size(disk_size(glimark.history))}")
        pyatspi.Registry.deregisterEventListener(record, "object:property-change:accessible-name")
    finally:
        glimark.stop()


def pin_from(glimark, editor):
    """Pins the editor's image from Image › Pin to Screen; the new pin's window."""
    before = set(glimark.windows("^Pinned screenshot$"))
    item = menu_item(glimark.app, "Pin to Screen")
    if not check(item and press(item), "no Pin to Screen item"):
        return None
    found = []
    wait_until(lambda: found.extend(set(glimark.windows("^Pinned screenshot$")) - before) or found)
    check(found, "no pin opened")
    return found[0] if found else None


def click_at(x, y, button):
    """Clicks at (x, y). xdotool's --sync waits for the pointer to move, and waits long when it is
    already there: it moves with --sync only when it has somewhere to go."""
    here = dict(item.split(":") for item in xdotool("getmouselocation").split()[:2])
    if (here.get("x"), here.get("y")) != (x, y):
        xdotool("mousemove", "--sync", x, y)
    xdotool("click", button)


def centre(window):
    x, y, w, h = geometry(window)
    return str(x + w // 2), str(y + h // 2)


# The items of a pin's menu, in order (its popup is not on the accessibility bus: chosen by key).
PIN_MENU = ["Copy", "Save…", "Open in Editor", "Opacity", "Actual Size", "Let Clicks Pass Through", "Close"]


def open_menus(glimark):
    """The program's menus on the screen: pop-ups the window manager leaves alone, with room for
    their items. Qt shows a menu again in the window it used before, and toasts come and go beside
    it: a menu is known by what it is, never by being new."""
    menus = []
    for window in visible("--pid", str(glimark.process.pid)):
        info = run("xwininfo", "-id", window)
        height = re.search(r"Height:\s+(\d+)", info)
        if "Override Redirect State: yes" in info and height and int(height.group(1)) > 100:
            menus.append(window)
    return menus


def choose_in_pin_menu(glimark, pin, title):
    """Opens the pin's menu with a right click and chooses `title` from the keyboard."""
    if not check(wait_until(lambda: not open_menus(glimark), 10), f"a menu stayed open before {title}"):
        return False
    x, y = centre(pin)
    click_at(x, y, "3")
    if not check(wait_until(lambda: open_menus(glimark), 10), f"no menu on the pin for {title}"):
        return False
    xdotool("key", *(["Down"] * (PIN_MENU.index(title) + 1)), "Return")
    return check(wait_until(lambda: not open_menus(glimark), 10), f"the pin's menu stayed after {title}")


def pin_lock():
    """A pin locked and unlocked again and again stays above the editor, with its "above" state."""
    glimark = Glimark({})
    try:
        other = open_editor(glimark)
        editor = open_editor(glimark)
        pin = pin_from(glimark, editor) if other and editor else None
        if not pin:
            return

        def on_top(when):
            # Never without "above", not even for a moment while the window manager catches up.
            check("_NET_WM_STATE_ABOVE" in net_wm_state(pin), f"{when}: the pin lost its above state at once")
            # The window manager has handled all that came before once it has moved the focus to
            # the other editor and back; raised, the editor covers whatever is not above it.
            check(activate(other) and activate(editor), f"{when}: the editors never got the focus")
            order = stacking()
            return check(pin in glimark.windows("^Pinned screenshot$") and "_NET_WM_STATE_ABOVE" in net_wm_state(pin)
                         and pin in order and editor in order and order.index(pin) > order.index(editor),
                         f"{when}: the pin is not above the editor: state {net_wm_state(pin)!r}, "
                         f"stacking {order}, pin {pin}, editor {editor}")
        if not on_top("pinned"):
            return
        for cycle in range(1, 11):
            if not choose_in_pin_menu(glimark, pin, "Let Clicks Pass Through"):
                return
            glimark.sync()
            if not on_top(f"lock {cycle}"):
                return
            xdotool("key", "ctrl+alt+u")
            glimark.sync()
            if not on_top(f"unlock {cycle}"):
                return
    finally:
        glimark.stop()


def window_named(window):
    """A window and its title, for a message."""
    return f"{window} {xdotool('getwindowname', window)!r}"


def clipboard_targets():
    return run("xclip", "-selection", "clipboard", "-t", "TARGETS", "-o")


def pin_click_keys():
    """A click on a pin gives it the keyboard: its Ctrl+C, Ctrl+W and Escape work at once, while
    the editor had the focus before."""
    glimark = Glimark({})
    try:
        editor = open_editor(glimark)
        if not editor:
            return
        for keys, closes in (("ctrl+c", False), ("ctrl+w", True), ("Escape", True)):
            pin = pin_from(glimark, editor)
            if not pin:
                return
            check(activate(editor), "the editor never got the focus back")
            # Something that is no image on the clipboard, owned by another program.
            # (xclip stays to serve it: it must not hold the test's output open.)
            subprocess.run(["xclip", "-selection", "clipboard"], input="text", text=True, timeout=10,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            check(wait_until(lambda: "image/png" not in clipboard_targets(), 5), "the clipboard kept an image")
            x, y = centre(pin)
            click_at(x, y, "1")
            # The click reaches the program over X and a sync over the bus: the bus can come back
            # before the press has been read. Wait for the press itself to have moved the keyboard.
            if not check(wait_until(lambda: xdotool("getwindowfocus") == pin, 10),
                         f"a click on the pin did not give it the keyboard (before {keys}): it went to "
                         f"{window_named(xdotool('getwindowfocus'))}; the pointer: "
                         f"{' '.join(xdotool('getmouselocation').split()[:2])}; the pin {pin} at {geometry(pin)}; "
                         f"the top of the stack: {stacking()[-3:]}"):
                return
            xdotool("key", keys)
            glimark.sync()
            if closes:
                check(wait_until(lambda: pin not in glimark.windows("^Pinned screenshot$"), 5),
                      f"{keys} after a click left the pin open")
            else:
                check(wait_until(lambda: "image/png" in clipboard_targets(), 5),
                      f"{keys} after a click copied nothing: {clipboard_targets()!r}")
                # Closed through its menu, for the next case.
                choose_in_pin_menu(glimark, pin, "Close")
                check(wait_until(lambda: pin not in glimark.windows("^Pinned screenshot$"), 5), "the pin stayed")
            # A search of the windows while others come and go (the pin's, its menu's) can miss
            # one for a moment; a closed editor never comes back.
            check(wait_until(lambda: editor in glimark.windows("^Untitled"), 5), f"{keys} closed the editor")
    finally:
        glimark.stop()


def question(glimark):
    """The unsaved-work question's buttons when it shows."""
    buttons = {}
    for name in ("Save…", "Cancel", "Don't Save"):
        found = named(glimark.app, name, "push button", showing=True)
        if found:
            buttons[name] = found[0]
    return buttons if len(buttons) == 3 else None


# File › Close Window from the keyboard: the menu opens on New Blank Canvas; past New from
# Clipboard, Open…, Open Recent and New Tab.
FILE_TO_CLOSE_WINDOW = ["alt+f"] + ["Down"] * 5 + ["Return"]


def editor_close_keys():
    """Ctrl+W and File › Close Window close the active editor, through the unsaved-work question
    when the history does not keep its work."""
    # A capture the history keeps is never at risk: closed at once.
    glimark = Glimark({})
    try:
        editor = open_editor(glimark)
        if editor:
            xdotool("key", "ctrl+w")
            check(wait_until(lambda: editor not in glimark.windows("^Untitled"), 10),
                  "Ctrl+W left the editor open")
            check(glimark.process.poll() is None, "closing the editor ended the program")
    finally:
        glimark.stop()

    glimark = Glimark({"historyEnabled": "false"})
    try:
        for how in ("key", "menu"):
            editor = open_editor(glimark)
            if not editor:
                return
            # Unsaved work: the image turned.
            xdotool("key", "ctrl+bracketright")
            glimark.sync()
            # From the menu by keys too: the question runs its own event loop, which would hold the
            # answer to an accessibility action until it closes.
            close = lambda: xdotool("key", *(["ctrl+w"] if how == "key" else FILE_TO_CLOSE_WINDOW))
            close()
            buttons = []
            wait_until(lambda: buttons.append(question(glimark)) or buttons[-1])
            if not check(buttons and buttons[-1], f"{how}: no unsaved-work question"):
                return
            press(buttons[-1]["Cancel"])
            glimark.sync()
            check(wait_until(lambda: question(glimark) is None, 5), f"{how}: the question stayed")
            check(wait_until(lambda: editor in glimark.windows("^Untitled"), 5), f"{how}: Cancel closed the editor")
            activate(editor)
            close()
            buttons = []
            wait_until(lambda: buttons.append(question(glimark)) or buttons[-1])
            if not check(buttons and buttons[-1], f"{how}: no question the second time"):
                return
            press(buttons[-1]["Don't Save"])
            check(wait_until(lambda: editor not in glimark.windows("^Untitled"), 10),
                  f"{how}: Don't Save left the editor open")
    finally:
        glimark.stop()


def qt_title(window):
    """The title the program gave a window (the window manager shows the program's name after it)."""
    return re.sub(r" — Glimark$", "", xdotool("getwindowname", window))


def window_menu(glimark, titles):
    """The Window menu's items as it shows them, opened from the keyboard in the active editor,
    once they list the windows `titles`."""
    xdotool("key", "alt+w")
    items = []

    def read():
        items.clear()
        for bar in walk(glimark.app, lambda n: n.getRoleName() == "menu bar"):
            for menu in bar:
                if menu is not None and menu.name.replace("&", "") == "Window":
                    for child in menu:
                        if child is not None:
                            items.append([i.name for i in child if i is not None])
        return any(all(t in listed for t in titles) for listed in items)
    wait_until(read, 10)
    xdotool("key", "Escape")
    return next((listed for listed in items if all(t in listed for t in titles)), items[0] if items else [])


def editor_standard_items():
    """The menus keep the standard items: Cut, Copy, Paste, Delete, Select All; Minimize, Zoom and
    the list of windows, which act on the windows."""
    glimark = Glimark({})
    try:
        first = open_editor(glimark)
        if not first:
            return
        # A blank canvas in a window of its own.
        xdotool("key", "ctrl+n")
        second = []
        wait_until(lambda: second.extend(glimark.windows("^Blank Canvas")) or second)
        if not check(second, "Ctrl+N opened no editor"):
            return
        second = second[0]
        check(activate(second), "the new editor never got the focus")
        bar = walk(glimark.app, lambda n: n.getRoleName() == "menu bar")
        if not check(bar, "no menu bar"):
            return
        menus = {}
        for menu in bar[0]:
            submenus = [c for c in menu if c is not None]
            menus[menu.name.replace("&", "")] = [i.name for i in (submenus[0] if submenus else menu) if i is not None]
        check("Close Window" in menus.get("File", []), f"File: {menus.get('File')}")
        edit = menus.get("Edit", [])
        check([t for t in edit if t in ("Cut", "Copy", "Paste", "Delete", "Select All")]
              == ["Cut", "Copy", "Paste", "Delete", "Select All"], f"Edit: {edit}")
        titles = [qt_title(w) for w in (first, second)]
        listed = window_menu(glimark, titles)
        check(listed[:2] == ["Minimize", "Zoom"], f"Window: {listed}")
        check(all(listed.count(t) == 1 for t in titles), f"Window: {listed}, the editors {titles}")

        # The list brings the other editor forward.
        item = named(glimark.app, titles[0], "menu item")
        check(item and press(item[0]), f"no item for {titles[0]}")
        check(wait_until(lambda: xdotool("getactivewindow") == first, 10), "the list did not activate the editor")

        # Zoom fills the screen and gives the size back.
        normal = geometry(first)
        maximized = lambda: "MAXIMIZED_VERT" in net_wm_state(first) and "MAXIMIZED_HORZ" in net_wm_state(first)
        check(press(menu_item(glimark.app, "Zoom")) and wait_until(maximized, 10), f"Zoom: {net_wm_state(first)!r}")
        check(press(menu_item(glimark.app, "Zoom")) and wait_until(
            lambda: not maximized() and geometry(first) == normal, 10),
            f"Zoom again: {net_wm_state(first)!r} {geometry(first)} (was {normal})")

        # Minimize, from its key.
        activate(first)
        xdotool("key", "ctrl+m")
        check(wait_until(lambda: "_NET_WM_STATE_HIDDEN" in net_wm_state(first), 10),
              f"Ctrl+M: {net_wm_state(first)!r}")
    finally:
        glimark.stop()


def commands_behind():
    """With the settings or the start window in front of an editor, the save, image and tool
    commands act on that editor from their keys, while Undo and the zoom keys leave it alone; Close
    Window then closes the window in front, not the editor."""
    glimark = Glimark({})
    try:
        editor = open_editor(glimark)
        if not editor:
            return
        tools = walk(glimark.app, lambda n: n.getRoleName() == "radio button" and n.parent.name == "Tools")
        checked = lambda: [t.name for t in tools if t.getState().contains(pyatspi.STATE_CHECKED)]
        found = walk(glimark.app, lambda n: re.match(r"^\d+ by \d+ pixels", n.name or ""))
        zooms = walk(glimark.app, lambda n: re.match(r"^\d+%$", n.name or "") and "menu" not in n.getRoleName())
        if not check(len(tools) == 16 and found and zooms,
                     f"the editor shows {len(tools)} tools, readouts {found}, zoom levels {zooms}"):
            return
        readout, zoom = found[0], zooms[0]
        size = lambda: re.match(r"^(\d+) by (\d+)", readout.name).groups()
        for name, keys, title in (("the settings", "ctrl+comma", "^Settings$"),
                                  ("the start window", "ctrl+shift+1", "^Glimark$")):
            if not check(activate(editor), f"the editor never got the focus before {name}"):
                return
            xdotool("key", keys)
            window = glimark.wait_for_window(title)
            if not check(window and activate(window), f"{name} never came to the front"):
                return
            # A tool the editor has not chosen yet (a capture opens with the arrow).
            check(checked() != ["Ellipse"], f"{name}: the editor had the ellipse already")
            xdotool("key", "ctrl+alt+o")
            check(wait_until(lambda: checked() == ["Ellipse"], 10), f"{name}: Ctrl+Alt+O left the tools at {checked()}")
            turned = tuple(reversed(size()))
            xdotool("key", "ctrl+bracketright")
            check(wait_until(lambda: size() == turned, 10), f"{name}: Ctrl+] left the image at {readout.name!r}")
            # Undo and Zoom Out, then a tool, which shows once the keys before it were handled.
            level = zoom.name
            xdotool("key", "ctrl+z", "ctrl+minus", "ctrl+alt+r")
            check(wait_until(lambda: checked() == ["Rectangle"], 10), f"{name}: Ctrl+Alt+R left {checked()}")
            check(size() == turned, f"{name}: Ctrl+Z reached the editor: {readout.name!r}")
            check(zoom.name == level, f"{name}: Ctrl+minus zoomed the editor from {level} to {zoom.name}")
            # Save… exports an editor without a document; Save as Glimark Document… asks where.
            for save, panel_title in (("ctrl+s", "^Export Image$"), ("ctrl+shift+s", "^Save as Document$")):
                xdotool("key", save)
                panel = glimark.wait_for_window(panel_title)
                if check(panel, f"{name}: {save} opened no panel for the editor"):
                    activate(panel)
                    xdotool("key", "Escape")
                    check(wait_until(lambda: panel not in glimark.windows(panel_title), 10),
                          f"{name}: the panel of {save} stayed")
                check(activate(window), f"{name} never got the focus back after {save}")
            xdotool("key", "ctrl+w")
            check(wait_until(lambda: window not in glimark.windows(title), 10), f"{name}: Ctrl+W left it open")
            check(editor in glimark.windows("^Untitled"), f"{name}: Ctrl+W closed the editor")
        # The same keys in the editor itself do reach it.
        if check(activate(editor), "the editor never got the focus back"):
            level, turned = zoom.name, tuple(reversed(size()))
            xdotool("key", "ctrl+z", "ctrl+minus")
            check(wait_until(lambda: size() == turned and zoom.name != level, 10),
                  f"in the editor Ctrl+Z and Ctrl+minus left {readout.name!r} at {zoom.name}")
    finally:
        glimark.stop()


def quick_access_clear():
    """The quick-access card keeps clear of the tray and the panels."""
    glimark = Glimark({"afterCaptureShow": "false", "afterCaptureQuickAccess": "true"})
    try:
        tray = visible("--class", "^trayer$")
        if not check(tray, "no tray on the desktop"):
            return
        check("InvalidArgs" not in glimark.call("CaptureFullScreen", "editor"), "the capture was refused")
        card = glimark.wait_for_window("^Screenshot taken$")
        if not check(card, "no quick-access card"):
            return
        # Once it has slid in.
        settled = []
        wait_until(lambda: settled.append(geometry(card)) or (len(settled) > 3 and settled[-1] == settled[-4]))
        area = [int(v) for v in re.findall(r"-?\d+", run("xprop", "-root", "_NET_WORKAREA").split("=")[-1])][:4]
        rect = settled[-1]
        check(area[0] <= rect[0] and area[1] <= rect[1] and rect[0] + rect[2] <= area[0] + area[2]
              and rect[1] + rect[3] <= area[1] + area[3], f"the card {rect} leaves the work area {area}")
        for dock in tray:
            check(not intersects(rect, geometry(dock)), f"the card {rect} covers the tray {geometry(dock)}")
    finally:
        glimark.stop()


def history_tile_actions():
    """A screen reader opens, copies and deletes a capture from its tile in the start window: each
    tile offers opening as its default action, then Show in Folder, Copy and Delete from History."""
    glimark = Glimark({"showInDock": "true"})
    try:
        start = glimark.wait_for_window("^Glimark$")
        if not check(start, "no start window"):
            return
        for _ in range(2):
            check("InvalidArgs" not in glimark.call("CaptureFullScreen", "clipboard"), "a capture was refused")
        packages = lambda: [p for p in os.listdir(glimark.history) if p.endswith(".glimark")]
        check(wait_until(lambda: len(packages()) == 2, 30), "the captures never reached the history")
        grids = []
        wait_until(lambda: grids.extend(named(glimark.app, "Recent Captures", "list")) or grids)
        if not check(grids, "no grid of recent captures"):
            return
        grid = grids[0]
        if not check(wait_until(lambda: grid.childCount == 2), f"the grid holds {grid.childCount} tiles"):
            return

        def actions(tile):
            offered = tile.queryAction()
            # Qt reads out an action's own words as its description.
            return {offered.getDescription(i): i for i in range(offered.nActions)}, offered

        tile = grid.getChildAtIndex(0)
        names, offered = actions(tile)
        check(list(names) == ["Open", "Show in Folder", "Copy", "Delete from History"] and offered.getName(0) == "Press",
              f"a tile offers {[offered.getName(i) for i in range(offered.nActions)]} read as {list(names)}")
        if not check("Copy" in names and "Delete from History" in names, "no actions to try"):
            return

        # Copy puts the capture on the clipboard, in place of text another program owns.
        subprocess.run(["xclip", "-selection", "clipboard"], input="text", text=True, timeout=10,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check(wait_until(lambda: "image/png" not in clipboard_targets(), 5), "the clipboard kept an image")
        offered.doAction(names["Copy"])
        check(wait_until(lambda: "image/png" in clipboard_targets(), 10), f"Copy copied {clipboard_targets()!r}")

        # Delete removes the entry, its package with it, without asking.
        offered.doAction(names["Delete from History"])
        check(wait_until(lambda: len(packages()) == 1 and grid.childCount == 1, 10),
              f"after Delete the history holds {packages()} and the grid {grid.childCount} tiles")

        # The default action opens the entry in an editor, which takes the start window's place.
        tile = grid.getChildAtIndex(0)
        names, offered = actions(tile)
        before = set(visible("--pid", str(glimark.process.pid)))
        offered.doAction(0)
        check(wait_until(lambda: not glimark.windows("^Glimark$") and set(
            visible("--pid", str(glimark.process.pid))) - before, 20),
            "the default action opened no editor")
    finally:
        glimark.stop()


def missing_files_join():
    """Later starts, one after another, each name a file that does not exist while the alert about
    the first shows: their files join that alert, which names the first and counts the rest, where
    each used to stack one more alert on the others."""
    glimark = Glimark({})
    folder = tempfile.mkdtemp(prefix="glimark-missing-")
    try:
        missing = [os.path.join(folder, f"not-there-{i}.png") for i in range(5)]

        def start_again(path):
            return subprocess.run([PROGRAM, path], env=glimark.environment, capture_output=True,
                                  timeout=60).returncode

        check(start_again(missing[0]) == 0, "the first later start failed")
        alert = glimark.wait_for_window("^Glimark$")
        if not check(alert, "no alert about the missing file"):
            return
        for path in missing[1:]:
            check(start_again(path) == 0, f"the later start with {path} failed")
        glimark.sync()

        said = []

        def says(text):
            said.clear()
            said.extend(n.name for n in walk(glimark.app, lambda n: n.getRoleName() == "label"
                                             and n.getState().contains(pyatspi.STATE_SHOWING)))
            return any(text in line for line in said)
        check(wait_until(lambda: says(f"“{missing[0]}” and 4 more don't exist."), 20),
              f"the alert says {said}")
        check(says("Some files couldn't be opened"), f"the alert is headed {said}")
        check(glimark.windows("^Glimark$") == [alert], f"alerts open: {glimark.windows('^Glimark$')}")
    finally:
        glimark.stop()
        shutil.rmtree(folder, ignore_errors=True)


def tile_action_answers_first():
    """A screen reader's action on a tile answers its call before it runs: opening a capture that can
    no longer be read comes back at once, and only then asks the user, who may take their time."""
    saved = tempfile.mkdtemp(prefix="glimark-saved-")
    glimark = Glimark({"showInDock": "true", "defaultSaveFolder": saved})
    try:
        if not check(glimark.wait_for_window("^Glimark$"), "no start window"):
            return
        check("InvalidArgs" not in glimark.call("CaptureFullScreen", "file"), "the capture was refused")
        packages = lambda: [p for p in os.listdir(glimark.history) if p.endswith(".glimark")]
        grids = []
        wait_until(lambda: grids.extend(named(glimark.app, "Recent Captures", "list")) or grids)
        if not check(grids and wait_until(lambda: grids[0].childCount == 1 and len(packages()) == 1, 30),
                     "the capture never reached the start window"):
            return
        glimark.sync()
        # Every file of the package overwritten: it no longer reads.
        for root, _, files in os.walk(os.path.join(glimark.history, packages()[0])):
            for name in files:
                with open(os.path.join(root, name), "wb") as part:
                    part.write(b"no longer a capture")
        offered = grids[0].getChildAtIndex(0).queryAction()
        started = time.monotonic()
        try:
            answered = offered.doAction(0)
        except Exception as error:
            answered = error
        took = time.monotonic() - started
        alert = []
        wait_until(lambda: alert.extend(named(glimark.app, "OK", "push button", showing=True)) or alert)
        check(answered is True and alert,
              f"opening came back with {answered!r} after {took:.1f} s, the alert {'shown' if alert else 'not shown'}")
        if alert:
            press(alert[0])
            check(wait_until(lambda: not named(glimark.app, "OK", "push button", showing=True)), "the alert stayed")
    finally:
        glimark.stop()
        shutil.rmtree(saved, ignore_errors=True)


def contrast(a, b):
    """The contrast ratio of two (r, g, b) colours by relative luminance."""
    def luminance(colour):
        channels = [c / 255 for c in colour]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def screen_pixels(x, y, width, height):
    """The screen's pixels in a rectangle, as rows of (r, g, b)."""
    dump = run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "txt:-")
    rows = [[None] * width for _ in range(height)]
    for line in dump.splitlines():
        found = re.match(r"(\d+),(\d+): \(\s*(\d+),\s*(\d+),\s*(\d+)", line)
        if found:
            column, row, r, g, b = (int(v) for v in found.groups())
            if row < height and column < width:
                rows[row][column] = (r, g, b)
    return rows


def tile_lines(tile):
    """How well a capture's tile shows its title and its date line below the picture: for each, the
    strongest contrast of one of its pixels against the colour most of the tile's text band shows."""
    x, y, width, height = tile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # The picture's box is 3:2; the two lines of text share what is below it, the title the upper
    # part (it is the larger font).
    top = y + round(width / 1.5) + 6
    band = screen_pixels(x + 2, top, width - 4, y + height - top)
    pixels = [p for row in band for p in row if p]
    if not pixels:
        return 1.0, 1.0
    ground = max(set(pixels), key=pixels.count)
    split = len(band) * 55 // 100
    strongest = lambda rows: max((contrast(p, ground) for row in rows for p in row if p), default=1.0)
    return strongest(band[:split]), strongest(band[split:])


def appearance_switch():
    """The start window's tiles follow a switch of appearance made in the settings while it is open:
    their titles read in Dark after Light and in Light after Dark, and their dates as they do in a
    program started in that appearance."""
    opened = {}
    switched = {}
    for built, chosen in (("light", "Dark"), ("dark", "Light")):
        # The captures go to a folder of the test's, leaving the clipboard as it was.
        saved = tempfile.mkdtemp(prefix="glimark-saved-")
        glimark = Glimark({"showInDock": "true", "appearance": built, "defaultSaveFolder": saved})
        try:
            start = glimark.wait_for_window("^Glimark$")
            if not check(start, f"{built}: no start window"):
                return
            for _ in range(2):
                check("InvalidArgs" not in glimark.call("CaptureFullScreen", "file"), "a capture was refused")
            grids = []
            wait_until(lambda: grids.extend(named(glimark.app, "Recent Captures", "list")) or grids)
            if not check(grids and wait_until(lambda: grids[0].childCount == 2, 30), f"{built}: no tiles"):
                return
            tile = grids[0].getChildAtIndex(0)
            activate(start)
            lines = []
            reads = lambda: lines.append(tile_lines(tile)) or lines[-1][0] >= 4.5
            if not check(wait_until(reads), f"{built}: the tile's title and date read {lines[-1:]} before the switch"):
                return
            opened[built] = lines[-1]

            link = named(glimark.app, "History Settings…", "push button", showing=True)
            if not check(link and press(link[0]), "no History Settings… link"):
                return
            settings = glimark.wait_for_window("^Settings")
            general = [t for t in walk(glimark.app, lambda n: n.getRoleName() == "page tab") if t.name == "General"]
            if not check(settings and general and press(general[0]), "no General tab in the settings"):
                return
            choice = []
            wait_until(lambda: choice.extend(named(glimark.app, chosen, showing=True)) or choice)
            if not check(choice, f"no {chosen} appearance"):
                return
            check(activate(settings), "the settings never got the focus")
            # Chosen as a user chooses it, with the pointer.
            x, y, width, height = choice[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            click_at(str(x + width // 2), str(y + height // 2), "1")
            # The start window over the settings, and the tile's text as the screen shows it.
            check(activate(start), "the start window never got the focus back")
            lines.clear()
            if check(wait_until(reads),
                     f"{built} → {chosen}: the tile's title and date read {lines[-1:]} (title, date) after the switch"):
                switched[chosen.lower()] = lines[-1]
        finally:
            glimark.stop()
            shutil.rmtree(saved, ignore_errors=True)
    # The date's small text never shows its colour whole: it is measured against the same tile in a
    # program that started in the appearance.
    for appearance, (_, date) in switched.items():
        started = opened[appearance][1]
        check(abs(date - started) <= 0.15 * started,
              f"after the switch to {appearance} the date reads {date:.2f}, in a program started so {started:.2f}")


CASES = {"history_size": history_size, "pin_lock": pin_lock, "pin_click_keys": pin_click_keys,
         "editor_close_keys": editor_close_keys, "editor_standard_items": editor_standard_items,
         "quick_access_clear": quick_access_clear, "history_tile_actions": history_tile_actions,
         "missing_files_join": missing_files_join,
         "commands_behind": commands_behind,
         "tile_action_answers_first": tile_action_answers_first, "appearance_switch": appearance_switch}

if CASE not in CASES:
    sys.exit(f"no case {CASE!r}")
CASES[CASE]()
finish()
