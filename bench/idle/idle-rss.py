#!/usr/bin/env python3
"""The program's memory while it sits idle in the tray, against a bare Qt Widgets window (the
smallest Qt program that shows one, bench_bare_window). Both are started in turns, several rounds;
each is read once it has been quiet for a while. Prints the medians of the resident set (RSS) and
of the proportional set (PSS, shared pages split among the processes that map them), and the
median of the per-round ratios.

Run it on an X server with a session bus of its own, under a window manager, e.g.
  xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash scripts/with-wm
  python3 bench/idle/idle-rss.py build/src/glimark build/bench/idle/bench_bare_window
Options: --rounds N (3), --linger SECONDS (40): how long each is left alone once quiet, past the
half minute after which the program lets its text recognition engines go.
The program runs with folders of its own (a temporary HOME and XDG folders), removed at the end.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from procstat import settle  # noqa: E402


def memory_mib(pid):
    """RSS and PSS in MiB."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            name, _, rest = line.partition(":")
            if name in ("Rss", "Pss"):
                values[name] = int(rest.split()[0]) / 1024.0
    return values["Rss"], values["Pss"]


def measure(argv, env, linger):
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        settle(process.pid)
        quiet = memory_mib(process.pid)
        time.sleep(linger)
        settle(process.pid)
        return quiet, memory_mib(process.pid)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--linger", type=float, default=40)
    options = parser.parse_args()

    root = tempfile.mkdtemp(prefix="glimark-idle-rss-")
    env = dict(os.environ)
    home = os.path.join(root, "home")
    os.makedirs(home)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(root, "config"), XDG_DATA_HOME=os.path.join(root, "data"),
               XDG_CACHE_HOME=os.path.join(root, "cache"))
    # The welcome is over: the program sits in the tray with no window.
    config = os.path.join(env["XDG_CONFIG_HOME"], "glimark")
    os.makedirs(config)
    with open(os.path.join(config, "glimark.conf"), "w") as conf:
        conf.write("[General]\ndidShowOnboarding=true\n")
    rows = {"program": [], "program once quiet": [], "bare window": []}
    ratios, quiet_ratios, pss_ratios = [], [], []
    try:
        for _ in range(options.rounds):
            quiet, program = measure([options.program], env, options.linger)
            _, bare = measure([options.bare], env, options.linger)
            rows["program"].append(program)
            rows["program once quiet"].append(quiet)
            rows["bare window"].append(bare)
            ratios.append(program[0] / bare[0])
            quiet_ratios.append(quiet[0] / bare[0])
            pss_ratios.append(program[1] / bare[1])
    finally:
        shutil.rmtree(root, ignore_errors=True)

    for name, values in rows.items():
        rss = statistics.median(v[0] for v in values)
        pss = statistics.median(v[1] for v in values)
        print(f"{name:22s} RSS {rss:6.1f} MiB   PSS {pss:6.1f} MiB")
    print(f"program / bare window  RSS {statistics.median(ratios):.2f}x   PSS {statistics.median(pss_ratios):.2f}x"
          f"   (RSS once quiet {statistics.median(quiet_ratios):.2f}x)")


if __name__ == "__main__":
    sys.exit(main())
