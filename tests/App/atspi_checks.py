"""What the checks read through the accessibility bus share: failures noted as they come, the
events received handed to their listeners, and waiting on a condition rather than a time.
"""
import sys
import time

from gi.repository import GLib

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def drain():
    """Hands every event already received to its listener."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, timeout=20.0):
    """Waits, handling accessibility events meanwhile, until condition() holds; False if it never did."""
    end = time.monotonic() + timeout
    drain()
    while True:
        try:
            if condition():
                return True
        except Exception:
            pass
        if time.monotonic() > end:
            return False
        time.sleep(0.01)
        drain()


def finish():
    """Ends the check: non-zero when any check failed."""
    print("failures:", len(failures))
    sys.exit(1 if failures else 0)
