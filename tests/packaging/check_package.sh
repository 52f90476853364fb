#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root (nothing on the machine changes) and checks what a user would get:
# the package's relations, both programs starting from the unpacked files,
# the desktop entries and Literak's AppStream file accepted by their
# validators, and every Exec= and Icon= naming a file the package installs.
#   check_package.sh BUILD_FOLDER PACKAGING_SOURCE_FOLDER
# Exits 77, which ctest counts as a skip, when a tool it needs is missing.
set -euo pipefail

build=$1
packaging=$2
icon_sizes=(16 24 32 48 64 128 256)
programs=(literak termilo)

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

scratch=$(mktemp -d)
declare -A started=()  # program name -> process id
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# --- the package ---------------------------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
debs=("$scratch"/out/literak_*.deb)
if [ ! -f "${debs[0]}" ] || [ ${#debs[@]} -ne 1 ]; then
  ls -l "$scratch/out"
  echo "FAIL: cpack made no single literak_*.deb"
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb --field "$deb" "$1"; }
# True when the comma-separated relation list $1 names package $2.
names() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/[ (].*//' | grep -qx "$2"; }

[ "$(field Package)" = literak ] || fail "Package is '$(field Package)'"
[ "$(field Maintainer)" = "Literak developers <literak@example.org>" ] ||
  fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6 fonts-liberation; do
  names "$depends" "$needed" || fail "Depends lacks $needed"
done
recommends=$(field Recommends)
echo "Recommends: $recommends"
names "$recommends" qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"

# --- the programs --------------------------------------------------------
for program in "${programs[@]}"; do
  binary=$root/usr/bin/$program
  if [ ! -x "$binary" ]; then
    fail "usr/bin/$program is not installed"
    continue
  fi
  # An installed program must not look for libraries in the build folder.
  if readelf --dynamic "$binary" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "usr/bin/$program keeps a search path into $build"
  fi
done

# The installed word finder carries its data whole: each part against the
# checksum written when it was linked.
if [ -x "$root/usr/bin/literak" ]; then
  if "$root/usr/bin/literak" --verify >"$scratch/verify.log" 2>&1; then
    echo "literak --verify: every part sound"
  else
    cat "$scratch/verify.log" >&2
    fail "usr/bin/literak --verify finds damaged data"
  fi
fi
if [ -x "$root/usr/bin/literak-find" ]; then
  "$root/usr/bin/literak-find" --verify >/dev/null || fail "usr/bin/literak-find --verify finds damaged data"
fi

# Both programs run a message loop until their window closes: started from
# the scratch root, each must still be running after two seconds.
for program in "${programs[@]}"; do
  if [ -x "$root/usr/bin/$program" ]; then
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" >"$scratch/$program.log" 2>&1 &
    started[$program]=$!
  fi
done
sleep 2
for program in "${!started[@]}"; do
  pid=${started[$program]}
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$program: started and kept running"
  else
    status=0
    wait "$pid" || status=$?
    fail "$program ended at start with status $status: $(cat "$scratch/$program.log")"
  fi
done
started=()

# --- desktop entries and icons -------------------------------------------
applications=$root/usr/share/applications
expected_entries="org.example.literak.Literak.desktop org.example.literak.Termilo.desktop"
installed_entries=$(cd "$applications" && echo *.desktop)
[ "$installed_entries" = "$expected_entries" ] || fail "desktop entries are: $installed_entries"

# Width and height from a PNG file's header, as "W H".
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }'; }

for entry in $expected_entries; do
  file=$applications/$entry
  if [ ! -f "$file" ]; then
    fail "$entry is not installed"
    continue
  fi
  cmp -s "$file" "$packaging/$entry" || fail "$entry differs from packaging/$entry"
  if output=$(desktop-file-validate "$file" 2>&1) && [ -z "$output" ]; then
    echo "$entry: desktop-file-validate has no remarks"
  else
    fail "desktop-file-validate $entry: $output"
  fi

  exec_line=$(sed -n 's/^Exec=//p' "$file")
  command_name=${exec_line%% *}
  [ -x "$root/usr/bin/$command_name" ] || fail "$entry: Exec=$exec_line is not an installed program"

  icon=$(sed -n 's/^Icon=//p' "$file")
  for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
      fail "$entry: Icon=$icon has no ${size}x${size} PNG"
    elif [ "$(png_size "$png")" != "$size $size" ]; then
      fail "$png is $(png_size "$png") pixels"
    fi
  done
done

# --- AppStream -----------------------------------------------------------
metainfo=$root/usr/share/metainfo/org.example.literak.Literak.metainfo.xml
if [ ! -f "$metainfo" ]; then
  fail "Literak's metainfo file is not installed"
else
  if output=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
    echo "appstreamcli: $(tail -n 1 <<<"$output")"
  else
    fail "appstreamcli validate: $output"
  fi
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -f "$applications/$launchable" ] || fail "metainfo launches '$launchable', which is not installed"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package installs two working desktop programs"
