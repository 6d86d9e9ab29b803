#!/usr/bin/env bash
# Installs the game from a build folder into a temporary prefix, checks the desktop files there and
# plays the installed binary headless for a few seconds: it must read the installed content, not the
# source tree's. With --package it builds the Debian package instead and checks its name, its files
# and that it depends on runtime libraries only.
#   tests/install/install_and_play.sh BUILD_DIR [--package]
set -euo pipefail
build=$(cd "$1" && pwd)
package=${2:-}
cmake=${CMAKE_COMMAND:-cmake}
cpack=${CPACK_COMMAND:-cpack}
id=org.idlewarden.idlewarden

work=$(mktemp -d "${TMPDIR:-/tmp}/iw-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

if [ "$package" = "--package" ]; then
  (cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.txt" 2>&1) ||
    { cat "$work/cpack.txt" >&2; fail "cpack failed"; }
  version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
  deb=$work/package/idle-warden_${version}_amd64.deb
  [ -f "$deb" ] || { ls "$work/package" >&2; fail "no idle-warden_${version}_amd64.deb"; }
  depends=$(dpkg-deb -f "$deb" Depends)
  [ -n "$depends" ] || fail "the package depends on nothing"
  if tr ',' '\n' <<<"$depends" | grep -E '^ *([a-z0-9.+-]+-dev|build-essential|cmake|ninja-build|gcc|g\+\+|clang)(-[0-9]+)?( |$)'; then
    fail "the package depends on build tools: $depends"
  fi
  for lib in libsdl2 libssl libc6 fonts-dejavu-core; do
    grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
  done
  contents=$(dpkg-deb -c "$deb")
  for file in ./usr/bin/idle-warden ./usr/share/idle-warden/Game/Prison/PrisonConfig.json \
              ./usr/share/applications/$id.desktop ./usr/share/icons/hicolor/scalable/apps/$id.svg \
              ./usr/share/metainfo/$id.metainfo.xml ./usr/share/doc/idle-warden/copyright; do
    grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
  done
  dpkg-deb -x "$deb" "$work/unpacked"
  exec_line=$(grep '^Exec=' "$work/unpacked/usr/share/applications/$id.desktop")
  [ "$exec_line" = 'Exec="/usr/bin/idle-warden"' ] || fail "the package's menu entry runs $exec_line"
  grep -q '^License: Expat' "$work/unpacked/usr/share/doc/idle-warden/copyright" ||
    fail "the package's copyright file names no licence"
  echo "install test: $(basename "$deb") depends on $depends"
  exit 0
fi

prefix=$work/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/idle-warden share/idle-warden/Game/Prison/PrisonConfig.json share/idle-warden/Levels/Prison.json \
            share/idle-warden/Icons/GameIcon.png share/applications/$id.desktop \
            share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
  [ -e "$prefix/$file" ] || fail "missing $file under the prefix"
done
if find "$prefix/share/idle-warden" \( -name '*.py' -o -name tools -o -name README.md \) | grep -q .; then
  fail "the designers' tools were installed"
fi

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
# The menu entry starts the installed binary, whether or not the prefix's bin/ is on the PATH.
exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = "Exec=\"$prefix/bin/idle-warden\"" ] || fail "the menu entry runs $exec_line"
[ -s "$prefix/share/doc/idle-warden/LICENSE" ] || fail "the licence was not installed"
# --pedantic: not even a hint (an upper-case letter in the id was one).
appstreamcli validate --pedantic --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt" >&2; fail "the AppStream metainfo does not validate"; }
if grep -qE '^[EWIP]: ' "$work/appstream.txt"; then
  cat "$work/appstream.txt" >&2
  fail "the AppStream metainfo is not clean under --pedantic"
fi

# The installed game from somewhere else than the source tree, with nothing pointing it at content.
(cd "$work" && env -u IW_CONTENT_DIR "$prefix/bin/idle-warden" --headless --seconds 5 --seed 7 --data-dir "$work/data") ||
  fail "the installed game exited with $?"
log=$work/data/idle-warden.log
grep -qF "with the content of '$prefix/share/idle-warden'" "$log" || { cat "$log" >&2; fail "the game did not read the installed content"; }
if grep -E '\] \[(error|critical)\]' "$log" >&2; then
  fail "the installed game logged errors"
fi
[ -s "$work/data/saved.data.vorn" ] || fail "the installed game saved nothing"

echo "install test: passed"
