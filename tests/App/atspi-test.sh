#!/usr/bin/env bash
# Starts the accessibility bus, opens an image in Glimark and runs the AT-SPI checks against it.
# Needs the X display and the session bus that scripts/test provides.
# Usage: atspi-test.sh <glimark executable> <check script>
set -uo pipefail
program=$1
check=$2
work=$(mktemp -d)
# The bus launcher starts its own daemons: it gets a process group of its own, ended as a whole.
trap 'kill "$app" 2>/dev/null; kill -- -"$bus" 2>/dev/null; rm -rf "$work"' EXIT
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# The launcher owns its name on the session bus once it hands out the accessibility bus.
for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
convert -size 640x400 xc:white -fill steelblue -draw "rectangle 40,40 200,160" "$work/shapes.png"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
# Not a first launch: the welcome window would take the focus the checks look at.
mkdir -p "$XDG_CONFIG_HOME/glimark"
printf '[General]\nshowOnboardingOnLaunch=false\n' >"$XDG_CONFIG_HOME/glimark/glimark.conf"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$work/shapes.png" >"$work/app.log" 2>&1 &
app=$!
# The checks wait for the program to appear on the accessibility bus.
/usr/bin/python3 "$check" 2>"$work/client.log"
rc=$?
cat "$work/client.log" >&2
if grep -qi "invalid signature" "$work/client.log" "$work/app.log"; then
    echo "FAIL: invalid signature warnings" >&2
    rc=1
fi
exit $rc
