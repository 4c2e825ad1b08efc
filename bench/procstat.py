"""What the benchmark scripts read of a running process in /proc: its CPU time, and when it has
gone quiet."""

import os
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def settle(pid, quiet_seconds=3.0, timeout=120.0):
    """Waits until the process has used less than 2 % of a core for `quiet_seconds`."""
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
