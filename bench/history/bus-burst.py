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
With --interactive region|window|text, the calls are `CaptureRegion editor`, `CaptureWindow editor` or
`CopyTextFromRegion` instead, all sent at once on one connection of the script's own (a gdbus process each
would come too slowly; --captures defaults to 400 then): each opens the selection overlay, which has a single
session. Once every call is answered and the program is quiet, Escape is pressed
(xdotool), once; the overlay must go and stay gone. A refused call is made all along, from the
burst until 30 s after the Escape, ten a second: the slowest of those answers is printed (and the slowest of
3 s of the same before the burst), and the resident memory at the peak, at the Escape and 30 s after it.
A call that the program's event loop answers (a hand-over of no files) is made alongside, ten a second, and
the slowest of those answers is printed too: a refused call is answered on the bus object's own thread.
--burst-after SECONDS makes the burst that many seconds after the start, while the program readies
itself, instead of once it has settled and lingered (and leaves the idle probe out).
The program runs with folders of its own (a temporary HOME and XDG folders), removed at the end.
"""

import argparse
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from procstat import cpu_seconds, settle  # noqa: E402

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


class BusConnection:
    """The least of a D-Bus client, enough to send many method calls at once from one connection
    (a gdbus process per call starts too slowly for the calls to arrive together)."""

    def __init__(self, address):
        self._sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for part in address.split(";"):
            kind, _, rest = part.partition(":")
            keys = dict(item.split("=", 1) for item in rest.split(",") if "=" in item)
            if kind == "unix" and "path" in keys:
                self._sock.connect(keys["path"])
                break
            if kind == "unix" and "abstract" in keys:
                self._sock.connect("\0" + keys["abstract"])
                break
        else:
            raise RuntimeError(f"no unix socket in the bus address {address!r}")
        uid = str(os.getuid()).encode().hex().encode()
        self._sock.sendall(b"\0AUTH EXTERNAL " + uid + b"\r\n")
        if not self._read_line().startswith(b"OK"):
            raise RuntimeError("the bus refused us")
        self._sock.sendall(b"BEGIN\r\n")
        self._buffer = b""
        self._serial = 0
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", [])
        self.replies(1)

    def _read_line(self):
        line = b""
        while not line.endswith(b"\r\n"):
            chunk = self._sock.recv(1)
            if not chunk:
                raise RuntimeError("the bus hung up")
            line += chunk
        return line

    @staticmethod
    def _pad(data, alignment):
        return data + b"\0" * (-len(data) % alignment)

    def call(self, destination, path, interface, member, strings):
        """Sends a method call with string arguments; does not wait for its reply."""
        self._serial += 1

        def string(data, value, code="s"):
            raw = value.encode()
            if code == "g":
                return data + struct.pack("<B", len(raw)) + raw + b"\0"
            return self._pad(data, 4) + struct.pack("<I", len(raw)) + raw + b"\0"

        fields = b""
        for code, kind, value in ((1, "o", path), (2, "s", interface), (3, "s", member), (6, "s", destination),
                                  (8, "g", "s" * len(strings))):
            if kind == "g" and not value:
                continue
            fields = self._pad(fields, 8) + struct.pack("<B", code)
            fields = string(fields, kind, "g")
            fields = string(fields, value, kind)
        body = b""
        for value in strings:
            body = string(body, value)
        header = struct.pack("<cBBBII", b"l", 1, 0, 1, len(body), self._serial) + struct.pack("<I", len(fields))
        self._sock.sendall(self._pad(header + fields, 8) + body)

    def replies(self, count):
        """Waits for `count` answers (returns or errors) and returns how many were errors."""
        errors = 0
        while count > 0:
            while len(self._buffer) < 16:
                self._receive()
            body_length, fields_length = struct.unpack_from("<I", self._buffer, 4)[0], \
                struct.unpack_from("<I", self._buffer, 12)[0]
            total = 16 + fields_length + (-(16 + fields_length) % 8) + body_length
            while len(self._buffer) < total:
                self._receive()
            kind = self._buffer[1]
            self._buffer = self._buffer[total:]
            if kind in (2, 3):
                count -= 1
                errors += kind == 3
        return errors

    def _receive(self):
        chunk = self._sock.recv(1 << 16)
        if not chunk:
            raise RuntimeError("the bus hung up")
        self._buffer += chunk

    def close(self):
        self._sock.close()


# The method and its arguments, per mode of --interactive.
INTERACTIVE = {
    "region": ["com.quorvanta.glimark.Automation.CaptureRegion", "editor"],
    "window": ["com.quorvanta.glimark.Automation.CaptureWindow", "editor"],
    "text": ["com.quorvanta.glimark.Automation.CopyTextFromRegion"],
}


def overlay_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Capture$"], capture_output=True,
                           text=True)
    return found.stdout.split()


# A call refused for what it carries (answered on the bus object's own thread), and one that the
# program's event loop answers (a hand-over of no files, which opens nothing).
REFUSED_CALL = ["--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "none"]
EVENT_LOOP_CALL = ["--dest", BUS_NAME, "--object-path", OBJECT_PATH + "/Instance",
                   "--method", "com.quorvanta.glimark.Instance.Open", "@as []"]


class Prober:
    """Makes a call ten times a second (or as soon as the one before is answered, when that takes
    longer) on a thread of its own, and keeps the slowest answer."""

    def __init__(self, call=REFUSED_CALL):
        self.slowest = 0.0
        self.count = 0
        self._call = call
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def start(self):
        self._thread.start()

    def stop(self):
        self._stop.set()
        self._thread.join()

    def _run(self):
        while not self._stop.is_set():
            asked = time.monotonic()
            gdbus(*self._call, timeout=120)
            took = time.monotonic() - asked
            self.slowest = max(self.slowest, took)
            self.count += 1
            self._stop.wait(max(0.0, 0.1 - took))


def interactive_burst(program, options, idle, idle_quiet):
    """The --interactive run: prints its figures."""
    pid = program.pid
    peak_seen = 0.0

    def sample():
        nonlocal peak_seen
        peak_seen = max(peak_seen, status_mb(pid, "VmRSS"))

    # The same probe while the program is idle: what an answer takes here without the burst (most
    # of it the start of gdbus on a busy machine).
    baseline = Prober()
    if options.burst_after is None:
        baseline.start()
        time.sleep(3)
        baseline.stop()
    prober = Prober()
    prober.start()
    event_loop = Prober(EVENT_LOOP_CALL)
    event_loop.start()
    started = time.monotonic()
    bus = BusConnection(os.environ["DBUS_SESSION_BUS_ADDRESS"])
    method = INTERACTIVE[options.interactive]
    interface, _, member = method[0].rpartition(".")
    for _ in range(options.captures):
        bus.call(BUS_NAME, OBJECT_PATH, interface, member, method[1:])
    sent = time.monotonic() - started
    answered = {}
    waiter = threading.Thread(target=lambda: answered.update(refused=bus.replies(options.captures)), daemon=True)
    waiter.start()
    while waiter.is_alive():
        sample()
        time.sleep(0.05)
    bus.close()
    refused = answered["refused"]
    calls = time.monotonic() - started
    # Quiet: nothing left of the burst to work on but the overlay waiting for the user; the probes
    # keep coming, so quiet is under 5 % of a core over the last 3 s.
    deadline = time.monotonic() + options.timeout
    looks = []
    while time.monotonic() < deadline:
        sample()
        now = time.monotonic()
        looks = [look for look in looks if now - look[0] <= 3.0] + [(now, cpu_seconds(pid))]
        if now - looks[0][0] >= 2.75 and looks[-1][1] - looks[0][1] < 0.05 * (now - looks[0][0]) \
                and overlay_windows():
            break
        time.sleep(0.25)
    until_quiet = time.monotonic() - started
    shown = overlay_windows()
    waiting = status_mb(pid, "VmRSS")
    subprocess.run(["xdotool", "key", "Escape"], capture_output=True, timeout=30)
    cancelled = time.monotonic()
    gone = wait_until(lambda: not overlay_windows(), 30, poll=0.1)
    came_back = 0
    lowest = None
    while time.monotonic() - cancelled < 30:
        sample()
        rss = status_mb(pid, "VmRSS")
        lowest = rss if lowest is None else min(lowest, rss)
        came_back += bool(overlay_windows())
        time.sleep(0.5)
    settled = status_mb(pid, "VmRSS")
    prober.stop()
    event_loop.stop()
    peak = max(peak_seen, status_mb(pid, "VmHWM"))

    print(f"calls asked             {options.captures} {options.interactive} ({refused} refused), sent in "
          f"{sent:.2f} s, all answered after {calls:.1f} s, quiet after {until_quiet:.1f} s")
    print(f"overlay                 {len(shown)} window(s) before Escape; "
          + ("gone after it" if gone else "STILL SHOWN after it")
          + ("" if not came_back else f"; shown again in {came_back} looks over 30 s"))
    at_idle = "" if options.burst_after is not None else f"; {baseline.slowest * 1000:.0f} ms at most at idle"
    print(f"bus answer after        {prober.slowest * 1000:.0f} ms at most ({prober.count} refused calls, ten a "
          f"second, from the burst until 30 s after the Escape){at_idle}")
    print(f"event loop answer after {event_loop.slowest * 1000:.0f} ms at most ({event_loop.count} hand-overs of no "
          f"files, over the same time)")
    if options.burst_after is None:
        print(f"RSS idle                {idle:.1f} MB ({idle_quiet:.1f} MB once quiet)")
    else:
        print(f"RSS at the burst        {idle:.1f} MB (still starting)")
    print(f"RSS peak                {peak:.1f} MB")
    print(f"RSS at the Escape       {waiting:.1f} MB")
    print(f"RSS 30 s after it       {settled:.1f} MB (lowest {lowest:.1f} MB)"
          + ("" if options.burst_after is not None else f"; {settled / idle:.2f}× idle"))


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
    parser.add_argument("--interactive", choices=sorted(INTERACTIVE))
    parser.add_argument("--burst-after", type=float)
    options = parser.parse_args()
    if options.burst_after is not None and not options.interactive:
        parser.error("--burst-after goes with --interactive")
    if options.interactive and (options.editor or options.editor_open or options.concurrent):
        parser.error("--interactive makes its calls at once and opens no editor")
    if options.interactive and "--captures" not in sys.argv:
        options.captures = 400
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
    started = time.monotonic()
    program = subprocess.Popen([options.program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_until(owns_name, 30):
            sys.exit("the program never took its name on the bus")
        if options.burst_after is not None:
            # The burst lands while the program readies itself (no idle probe before it).
            time.sleep(max(0.0, started + options.burst_after - time.monotonic()))
            idle = status_mb(program.pid, "VmRSS")
            interactive_burst(program, options, idle, idle)
            return
        settle(program.pid)
        idle_quiet = status_mb(program.pid, "VmRSS")
        time.sleep(options.linger)
        idle = status_mb(program.pid, "VmRSS")

        if options.interactive:
            interactive_burst(program, options, idle, idle_quiet)
            return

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
