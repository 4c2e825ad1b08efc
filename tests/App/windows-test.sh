#!/usr/bin/env bash
# Runs one case of windows_check.py against the real program, on a session bus and an
# accessibility bus of its own. Needs the X display (and window manager) that scripts/test provides.
# Usage: windows-test.sh <glimark executable> <check script> <case>
set -uo pipefail
if [ -z "${GLIMARK_WINDOWS_TEST_BUS:-}" ]; then
    GLIMARK_WINDOWS_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# The bus launcher starts its own daemons: it gets a process group of its own, ended as a whole.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill -- -"$bus" 2>/dev/null' EXIT
# The launcher owns its name on the session bus once it hands out the accessibility bus.
for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
/usr/bin/python3 "$2" "$1" "$3"
