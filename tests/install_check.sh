#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs both programs from another
# folder; checks the desktop entry and the metainfo, and that the game itself links
# neither the multimedia nor the print support (they are plugins).
set -u
build=$1 src=$2
prefix=$(mktemp -d) elsewhere=$(mktemp -d) home=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere" "$home"' EXIT
fail() { echo "$*"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for f in bin/quarvesk bin/quarvesk-cli share/quarvesk/SOLARSYS.TXT share/quarvesk/MESSAGE.TXT \
         share/quarvesk/PICTURES/INTRO.BMP share/quarvesk/SOUNDS/PHASER.WAV \
         lib/quarvesk/libquarvesk_sound.so lib/quarvesk/libquarvesk_print.so \
         share/applications/org.quarvesk.Quarvesk.desktop share/metainfo/org.quarvesk.Quarvesk.metainfo.xml \
         share/icons/hicolor/48x48/apps/org.quarvesk.Quarvesk.png share/icons/hicolor/256x256/apps/org.quarvesk.Quarvesk.png; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -e "$prefix/share/quarvesk/quarvesk" ] && fail "a program was installed among the data files"
if ldd "$prefix/bin/quarvesk" | grep -E -i 'Qt6Multimedia|Qt6PrintSupport|libpulse|libcups'; then
  fail "the game links what its plugins should bring"
fi
cd "$elsewhere" || exit 1
out=$(printf 'set SensorRange 2\nget SensorRange\n' | QUARVESK_HOME=$home "$prefix/bin/quarvesk-cli" --seed 1 2>&1) ||
  fail "the installed console failed: $out"
echo "$out" | grep -q '2' || fail "the installed console did not answer: $out"
QUARVESK_HOME=$home QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/quarvesk" --quit-after-start /NOPIC ||
  fail "the installed game did not start"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.quarvesk.Quarvesk.desktop" || fail "desktop entry invalid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.quarvesk.Quarvesk.metainfo.xml" >/dev/null ||
    fail "metainfo invalid"
fi
echo "installed and ran from $prefix"
