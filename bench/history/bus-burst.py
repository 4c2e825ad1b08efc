#!/usr/bin/env python3
"""A burst of captures over the bus, on the real program: 200 `CaptureFullScreen file` calls made
back to back, then the program is left to finish. Prints what the history holds afterwards and the
resident memory at idle, at its peak and once the work has ended (MB, and "settled / idle").

Run it on an X server with a session bus of its own, e.g.
  xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- python3 bench/history/bus-burst.py build/src/glimark
With --editor, each capture goes to an editor window instead, which is closed (Alt+F4, through the window manager) before the
next call: captures opened and closed, one after the other (needs xdotool and a window manager).
Options: --captures N (200), --concurrent (all calls made at once instead of one after the other),
--editor-open (one capture opened in an editor first and left open through the burst),
--no-save-folder (no folder to save straight into is set), --timeout SECONDS (900), --linger SECONDS (40): how long the program is
left alone before "idle" and "settled" are read, past the half minute after which it lets its text
recognition engines go. The figures read as soon as it is quiet are printed too.
Once every call has been answered, a call that is refused at once (an unknown destination) is made
every half second until the history holds every capture: the slowest of those answers is printed
("bus answer after").
The program runs with folders of its own (a temporary HOME and XDG folders), removed at the end.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from procstat import settle  # noqa: E402

BUS_NAME = "com.quorvanta.glimark"
OBJECT_PATH = "/com/quorvanta/glimark"
PAGE = os.sysconf("SC_PAGE_SIZE")


def status_mb(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def gdbus(*arguments, timeout=30):
    return subprocess.run(["gdbus", "call", "--session", *arguments], capture_output=True, text=True, timeout=timeout)


def owns_name():
    reply = gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                  "--method", "org.freedesktop.DBus.NameHasOwner", BUS_NAME)
    return "true" in reply.stdout


def wait_until(condition, timeout, poll=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(poll)
    return False


def history_entries(data_home):
    index = os.path.join(data_home, "glimark", "glimark", "History", "index.json")
    try:
        with open(index) as f:
            return len(json.load(f).get("entries", []))
    except (OSError, ValueError):
        return 0


def history_packages(data_home):
    folder = os.path.join(data_home, "glimark", "glimark", "History")
    try:
        return sum(1 for name in os.listdir(folder) if name.endswith(".glimark") and not name.startswith("."))
    except OSError:
        return 0


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return found.stdout.split()


def open_and_close_editor(pid):
    """Captures to an editor and closes its window; whether both happened."""
    before = set(visible_windows(pid))
    reply = gdbus("--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                  "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "editor")
    if reply.returncode != 0:
        return False
    opened = []
    if not wait_until(lambda: opened.extend(set(visible_windows(pid)) - before) or opened, 30):
        return False
    for window in opened:
        subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"],
                       capture_output=True, timeout=30)
    return wait_until(lambda: not set(opened) & set(visible_windows(pid)), 30)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--captures", type=int, default=200)
    parser.add_argument("--timeout", type=float, default=900)
    parser.add_argument("--linger", type=float, default=40)
    parser.add_argument("--no-save-folder", action="store_true")
    parser.add_argument("--editor", action="store_true")
    parser.add_argument("--concurrent", action="store_true")
    parser.add_argument("--editor-open", action="store_true")
    options = parser.parse_args()
    if options.concurrent and options.editor:
        parser.error("--concurrent cannot go with --editor, which opens and closes each capture in turn")

    root = tempfile.mkdtemp(prefix="glimark-bus-burst-")
    env = dict(os.environ)
    home = os.path.join(root, "home")
    pictures = os.path.join(home, "Pictures")
    os.makedirs(pictures)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(root, "config"), XDG_DATA_HOME=os.path.join(root, "data"),
               XDG_CACHE_HOME=os.path.join(root, "cache"))
    data_home = env["XDG_DATA_HOME"]
    # Captures to "file" are saved straight into a folder when one is set; the welcome is over.
    config = os.path.join(env["XDG_CONFIG_HOME"], "glimark")
    os.makedirs(config)
    with open(os.path.join(config, "glimark.conf"), "w") as conf:
        folder = "" if options.no_save_folder else f"defaultSaveFolder={pictures}\n"
        conf.write(f"[General]\n{folder}didShowOnboarding=true\nwhatsNew2Shown=true\n")
    program = subprocess.Popen([options.program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_until(owns_name, 30):
            sys.exit("the program never took its name on the bus")
        settle(program.pid)
        idle_quiet = status_mb(program.pid, "VmRSS")
        time.sleep(options.linger)
        idle = status_mb(program.pid, "VmRSS")

        extra = 0
        if options.editor_open:
            before = set(visible_windows(program.pid))
            gdbus("--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                  "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "editor")
            if not wait_until(lambda: set(visible_windows(program.pid)) - before, 30):
                sys.exit("the editor never opened")
            extra = 1
            wait_until(lambda: history_entries(data_home) >= 1, 30)
            settle(program.pid)

        started = time.monotonic()
        refused = 0
        if options.concurrent:
            calls_made = [subprocess.Popen(
                ["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                 "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "file"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for _ in range(options.captures)]
            refused = sum(call.wait() != 0 for call in calls_made)
        for _ in range(0 if options.concurrent else options.captures):
            if options.editor:
                refused += not open_and_close_editor(program.pid)
                continue
            reply = gdbus("--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                          "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "file")
            refused += reply.returncode != 0
        calls = time.monotonic() - started

        peak_seen = 0.0
        slowest_answer = 0.0
        next_probe = 0.0
        def all_kept():
            nonlocal peak_seen, slowest_answer, next_probe
            peak_seen = max(peak_seen, status_mb(program.pid, "VmRSS"))
            if time.monotonic() >= next_probe:
                asked = time.monotonic()
                gdbus("--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                      "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "none")
                slowest_answer = max(slowest_answer, time.monotonic() - asked)
                next_probe = time.monotonic() + 0.5
            return history_entries(data_home) >= options.captures - refused + extra
        kept = wait_until(all_kept, options.timeout, poll=0.25)
        settled_in_time = settle(program.pid, timeout=options.timeout)
        elapsed = time.monotonic() - started
        settled_quiet = status_mb(program.pid, "VmRSS")
        time.sleep(options.linger)
        settled = status_mb(program.pid, "VmRSS")
        peak = max(peak_seen, status_mb(program.pid, "VmHWM"))
        saved = len([name for name in os.listdir(pictures) if not name.startswith(".")])

        print(f"captures asked          {options.captures} ({refused} refused), calls took {calls:.1f} s")
        print(f"history entries         {history_entries(data_home)} (packages {history_packages(data_home)})"
              + ("" if kept else "  [not all within the time-out]"))
        print(f"files saved             {saved}")
        print(f"bus answer after        {slowest_answer * 1000:.0f} ms at most (a refused call, made twice a second)")
        print(f"until settled           {elapsed:.1f} s" + ("" if settled_in_time else "  [still busy]"))
        print(f"RSS idle                {idle:.1f} MB ({idle_quiet:.1f} MB once quiet)")
        print(f"RSS peak                {peak:.1f} MB")
        print(f"RSS settled             {settled:.1f} MB ({settled_quiet:.1f} MB once quiet)")
        print(f"settled / idle          {settled / idle:.2f} ({settled_quiet / idle_quiet:.2f} once quiet)")
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
