"""Drives a running Glimark editor through AT-SPI, as a screen reader sees it.

Run by atspi-test.sh with the program started on an image; exits non-zero on the first failure.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_checks import check, drain, finish, wait_until

TOOLS = ["Select", "Arrow", "Rectangle", "Ellipse", "Line", "Highlight", "Pen", "Text", "Stamp", "Sticker",
         "Pixelate", "Spotlight", "Magnifier", "Image", "Crop", "Frame"]


def focus_event(role=None):
    """Whether an object (of the role, if given) has said that it took the focus."""
    return any(e[0] == "object:state-changed:focused" and e[1] == 1 and (role is None or e[2] == role)
               for e in events)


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


def press(node, names=("Press", "Toggle")):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in names:
            actions.doAction(i)
            return True
    return False


def states(node):
    return node.getState()


app = None
for _ in range(100):
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "glimark"), None)
    if app and app.childCount:
        break
    time.sleep(0.2)
if not app:
    sys.exit("Glimark does not show on the accessibility bus")

events = []
def record(event):
    try:
        events.append((event.type, event.detail1, event.source.getRoleName(), event.source.name))
    except Exception:
        events.append((event.type, event.detail1, "?", "?"))
for kind in ("object:children-changed", "object:state-changed", "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(record, kind)

# The window: a frame named by its title.
window = app[0]
check(window.getRoleName() in ("frame", "window"), f"window role is {window.getRoleName()}")
check("shapes.png" in window.name, f"window name is {window.name!r}")

# The tools: an exclusive group of 16 radio buttons; pressing one checks it alone.
tools = walk(app, lambda n: n.getRoleName() == "radio button")
check(sorted(t.name for t in tools) == sorted(TOOLS), f"tool buttons {[t.name for t in tools]}")
check(all(t.parent.getRoleName() in ("grouping", "panel") and t.parent.name == "Tools" for t in tools),
      f"tools are grouped: {set((t.parent.getRoleName(), t.parent.name) for t in tools)}")
for tool in [t for t in tools if t.name not in ("Image", "Crop", "Frame")] + [t for t in tools if t.name == "Select"]:
    check(press(tool), f"{tool.name} has a press action")
    checked_alone = lambda tool=tool: [t.name for t in tools if states(t).contains(pyatspi.STATE_CHECKED)] == [tool.name]
    wait_until(checked_alone)
    checked = [t.name for t in tools if states(t).contains(pyatspi.STATE_CHECKED)]
    check(checked == [tool.name], f"after pressing {tool.name} checked are {checked}")
# The program learns of the listeners above on its own time: its events have begun to come.
check(wait_until(lambda: any(e[0].startswith("object:state-changed") for e in events)), "no events from the program")

# The status bar's commands are push buttons.
for name in ("Zoom in", "Zoom out", "Resize Image\u2026"):
    found = walk(app, lambda n, name=name: n.name == name and states(n).contains(pyatspi.STATE_SHOWING))
    check(found and all(n.getRoleName() == "push button" for n in found), f"{name} roles {[n.getRoleName() for n in found]}")
zoom_in = walk(app, lambda n: n.name == "Zoom in" and states(n).contains(pyatspi.STATE_SHOWING))[0]
events.clear()
press(zoom_in)
# The new zoom level is announced: a notification appears with it as its name.
announced = lambda: any(e[0] == "object:state-changed:showing" and e[1] == 1 and e[2] == "notification"
                        and e[3].endswith("%") for e in events)
check(wait_until(announced), f"zoom announcement: {[e for e in events if 'showing' in e[0]]}")
check(not states(zoom_in).contains(pyatspi.STATE_CHECKED), "Zoom in stays unchecked after its action")

# Draw two rectangles, select the first through its element, delete it.
rectangle = next(t for t in tools if t.name == "Rectangle")
press(rectangle)
wait_until(lambda: states(rectangle).contains(pyatspi.STATE_CHECKED))
canvas = walk(app, lambda n: n.getRoleName() == "image" and n.name.startswith("Screenshot"))[0]
box = canvas.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
events.clear()
for x, y in ((box.x + 60, box.y + 60), (box.x + 300, box.y + 200)):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", "1"], check=True)
    for step in range(1, 12):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + 12 * step), str(y + 8 * step)], check=True)
        drain()
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
adds = lambda: [e for e in events if e[0] == "object:children-changed:add"]
renames = lambda: [e for e in events if e[0] == "object:property-change:accessible-name" and e[2] == "image"]
wait_until(lambda: len(adds()) >= 2 and len(renames()) >= 2)
# The program answers a call made now after it sent every event of the drags: those are in by then.
canvas.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
drain()
adds, renames = adds(), renames()
elements = [c for c in canvas if c.getRoleName() == "push button"]
check(len(adds) == 2, f"one add per annotation: {adds}")
check(len(renames) == 2, f"one name change per new annotation: {renames}")
check([e.name for e in elements] == ["Rectangle", "Rectangle"], f"elements {[e.name for e in elements]}")

events.clear()
press(elements[0])
wait_until(lambda: any(e[0] == "object:state-changed:selected" and e[1] == 1 for e in events))
check(states(elements[0]).contains(pyatspi.STATE_SELECTED), "the pressed element is selected")
check(not states(elements[1]).contains(pyatspi.STATE_SELECTED), "the other element is not")
check(any(e[0] == "object:state-changed:selected" and e[1] == 1 for e in events), f"selected event: {events}")

events.clear()
subprocess.run(["xdotool", "key", "BackSpace"], check=True)
wait_until(lambda: any(e[0] == "object:children-changed:remove" for e in events)
           and canvas.name.endswith("1 annotation"))
check(any(e[0] == "object:children-changed:remove" for e in events), f"remove event: {events}")
check(canvas.name.endswith("1 annotation"), f"canvas name {canvas.name!r}")

# Space on a menu button opens its menu with the first item focused.
capture = walk(app, lambda n: n.name == "New Capture" and states(n).contains(pyatspi.STATE_SHOWING))[0]
for _ in range(30):
    if states(capture).contains(pyatspi.STATE_FOCUSED):
        break
    events.clear()
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_until(focus_event)
check(states(capture).contains(pyatspi.STATE_FOCUSED), "Tab reaches New Capture")
events.clear()
subprocess.run(["xdotool", "key", "space"], check=True)
wait_until(lambda: focus_event("menu item"))
focused = [e for e in events if e[0] == "object:state-changed:focused" and e[1] == 1 and e[2] == "menu item"]
check(focused and focused[0][3] == "Capture Region", f"focus in the menu after Space: {focused}")
subprocess.run(["xdotool", "key", "Escape"], check=True)
wait_until(lambda: states(capture).contains(pyatspi.STATE_FOCUSED))

# Every focusable object that shows has a name.
unnamed = walk(app, lambda n: states(n).contains(pyatspi.STATE_FOCUSABLE) and states(n).contains(pyatspi.STATE_SHOWING)
               and not n.name)
check(not unnamed, f"focusable objects without a name: {[n.getRoleName() for n in unnamed]}")

# Tab follows the layout: toolbar, sidebar, canvas, status bar, and round again.
STATUS = {"Zoom out", "Zoom in", "Resize Image\u2026"}
def region(node):
    if node.name in STATUS or (node.parent and node.parent.name == "" and node.name.endswith("%")):
        return "status"
    if node.name.endswith("dpi") or node.name.endswith("%"):
        return "status"
    if node.getRoleName() == "radio button":
        return "sidebar"
    if node.name in ("Canvas",) or node.getRoleName() == "image":
        return "canvas"
    return "toolbar"
seen = []
for _ in range(120):
    events.clear()
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_until(focus_event)
    focused = walk(app, lambda n: states(n).contains(pyatspi.STATE_FOCUSED)
                   and states(n).contains(pyatspi.STATE_FOCUSABLE))
    if focused:
        name = region(focused[-1])
        if not seen or seen[-1] != name:
            seen.append(name)
print("Tab visits", seen, flush=True)
order = ["toolbar", "sidebar", "canvas", "status"]
start = seen.index("toolbar") if "toolbar" in seen else 0
loop = seen[start:start + 4]
check(loop == order, f"Tab order {seen}")

finish()
