#!/usr/bin/python3
"""Many paths handed to the running program in one call, as a later start hands its files over
(`com.quorvanta.glimark.Instance.Open`): paths that don't exist, in a folder that does. While the
call travels and until the program's alert says which files were not there, a call that the program's
event loop answers at once (a hand-over of no files) is made every 50 ms and timed. Prints how long the
hand-over took and the slowest answer while it travelled and after it came back.

Run it on an X server with a session bus of its own, with Python's GObject bindings
(python3-gi) and xdotool, e.g.
  xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- /usr/bin/python3 bench/open/many-paths.py build/src/glimark
Options: --paths N (1000000), --rounds N (1), --timeout SECONDS (300) for each round.
Each round starts the program afresh, with folders of its own (removed at the end).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import Gio, GLib

BUS_NAME = "com.quorvanta.glimark"


def call(bus, path, interface, method, arguments, timeout_ms=300000):
    return bus.call_sync(BUS_NAME, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, timeout_ms, None)


def probe(bus):
    """How long the program's event loop took to answer a hand-over of no files, in seconds (a call
    refused for what it carries is answered on the bus object's own thread, without it)."""
    start = time.monotonic()
    call(bus, "/com/quorvanta/glimark/Instance", "com.quorvanta.glimark.Instance", "Open", GLib.Variant("(as)", ([],)))
    return time.monotonic() - start


def alert_shows(pid):
    mine = set(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                              text=True).stdout.split())
    named = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Glimark$"], capture_output=True,
                           text=True).stdout.split()
    return any(window in mine for window in named)


def round_of(program, count, timeout):
    home = tempfile.mkdtemp(prefix="glimark-many-paths-")
    folder = tempfile.mkdtemp(prefix="glimark-missing-")
    try:
        os.makedirs(os.path.join(home, "config", "glimark"))
        with open(os.path.join(home, "config", "glimark", "glimark.conf"), "w") as settings:
            settings.write("[General]\nshowOnboardingOnLaunch=false\nappLanguage=en\n")
        environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
        process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            bus = Gio.bus_get_sync(Gio.BusType.SESSION)
            deadline = time.monotonic() + 30
            while True:
                try:
                    probe(bus)
                    break
                except GLib.Error:
                    if time.monotonic() > deadline:
                        sys.exit("the program never answered on the bus")
                    time.sleep(0.1)
            paths = [os.path.join(folder, f"missing-{i}.png") for i in range(count)]
            handed = {}

            def hand_over():
                # A connection of its own, so the probes are not queued behind the call.
                own = Gio.DBusConnection.new_for_address_sync(
                    Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None),
                    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                    None, None)
                start = time.monotonic()
                call(own, "/com/quorvanta/glimark/Instance", "com.quorvanta.glimark.Instance", "Open",
                     GLib.Variant("(as)", (paths,)))
                handed["seconds"] = time.monotonic() - start

            thread = threading.Thread(target=hand_over)
            thread.start()
            during = after = 0.0
            said_at = None
            end = time.monotonic() + timeout
            while time.monotonic() < end:
                answered = probe(bus)
                if "seconds" in handed:
                    after = max(after, answered)
                    if alert_shows(process.pid):
                        said_at = time.monotonic()
                        break
                else:
                    during = max(during, answered)
                time.sleep(0.05)
            thread.join()
            return handed.get("seconds"), during, after, said_at is not None
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    finally:
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--paths", type=int, default=1000000)
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=300)
    options = parser.parse_args()
    for number in range(options.rounds):
        handed, during, after, said = round_of(options.program, options.paths, options.timeout)
        print(f"round {number + 1}: {options.paths} paths handed over in {handed:.2f} s; slowest answer while the call "
              f"travelled {during * 1000:.0f} ms, after it came back {after * 1000:.0f} ms"
              + ("" if said else "; no alert came"), flush=True)


if __name__ == "__main__":
    main()
