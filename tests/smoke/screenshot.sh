#!/usr/bin/env bash
# Opens the real main window and the help window under Xvfb and saves them as PNGs
# (main.png, main-tab1..3.png, help.png) in the given folder.
# Usage: screenshot.sh OSTRAFEL_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
exe="$1"
out="$2"
if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed: skipping the screenshot" >&2
    exit 77
fi
private="$(mktemp -d)"
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/runtime" "$private/config" "$private/data" "$out"
chmod 700 "$private/runtime"
rm -f "$out"/main*.png "$out/help.png"

# A private runtime folder: a copy the user is running must not make this one quit.
cd "$private"
XDG_RUNTIME_DIR="$private/runtime" XDG_CONFIG_HOME="$private/config" \
    XDG_DATA_HOME="$private/data" \
    timeout 120 xvfb-run -a env QT_QPA_PLATFORM=xcb \
    "$exe" --screenshot "$out/main.png" --help-screenshot "$out/help.png"

for png in main.png main-tab1.png main-tab2.png main-tab3.png help.png; do
    if [[ ! -s "$out/$png" ]]; then
        echo "missing screenshot $out/$png" >&2
        exit 1
    fi
done
echo "screenshots saved in $out"
