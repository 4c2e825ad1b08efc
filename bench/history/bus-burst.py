#!/usr/bin/env python3
"""A burst of captures over the bus, on the real program: 200 `CaptureFullScreen file` calls made
back to back, then the program is left to finish. Prints what the history holds afterwards and the
resident memory at idle, at its peak and once the work has ended (MB, and "settled / idle").

Run it on an X server with a session bus of its own, e.g.
  xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- python3 bench/history/bus-burst.py build/src/glimark
Options: --captures N (200), --timeout SECONDS (900).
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

BUS_NAME = "com.quorvanta.glimark"
OBJECT_PATH = "/com/quorvanta/glimark"
PAGE = os.sysconf("SC_PAGE_SIZE")
TICKS = os.sysconf("SC_CLK_TCK")


def status_mb(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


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


def settle(pid, quiet_seconds=3.0, timeout=120.0):
    """Waits until the program has used less than 2 % of a core for `quiet_seconds`."""
    deadline = time.monotonic() + timeout
    last_cpu, quiet_since = cpu_seconds(pid), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.5)
        cpu = cpu_seconds(pid)
        if cpu - last_cpu > 0.01:
            quiet_since = time.monotonic()
        last_cpu = cpu
        if time.monotonic() - quiet_since >= quiet_seconds:
            return True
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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--captures", type=int, default=200)
    parser.add_argument("--timeout", type=float, default=900)
    options = parser.parse_args()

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
        conf.write(f"[General]\ndefaultSaveFolder={pictures}\ndidShowOnboarding=true\n")
    program = subprocess.Popen([options.program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_until(owns_name, 30):
            sys.exit("the program never took its name on the bus")
        settle(program.pid)
        idle = status_mb(program.pid, "VmRSS")

        started = time.monotonic()
        refused = 0
        for _ in range(options.captures):
            reply = gdbus("--dest", BUS_NAME, "--object-path", OBJECT_PATH,
                          "--method", "com.quorvanta.glimark.Automation.CaptureFullScreen", "file")
            refused += reply.returncode != 0
        calls = time.monotonic() - started

        peak_seen = 0.0
        def all_kept():
            nonlocal peak_seen
            peak_seen = max(peak_seen, status_mb(program.pid, "VmRSS"))
            return history_entries(data_home) >= options.captures - refused
        kept = wait_until(all_kept, options.timeout, poll=0.25)
        settled_in_time = settle(program.pid, timeout=options.timeout)
        elapsed = time.monotonic() - started
        settled = status_mb(program.pid, "VmRSS")
        peak = max(peak_seen, status_mb(program.pid, "VmHWM"))
        saved = len([name for name in os.listdir(pictures) if not name.startswith(".")])

        print(f"captures asked          {options.captures} ({refused} refused), calls took {calls:.1f} s")
        print(f"history entries         {history_entries(data_home)} (packages {history_packages(data_home)})"
              + ("" if kept else "  [not all within the time-out]"))
        print(f"files saved             {saved}")
        print(f"until settled           {elapsed:.1f} s" + ("" if settled_in_time else "  [still busy]"))
        print(f"RSS idle                {idle:.1f} MB")
        print(f"RSS peak                {peak:.1f} MB")
        print(f"RSS settled             {settled:.1f} MB")
        print(f"settled / idle          {settled / idle:.2f}")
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
