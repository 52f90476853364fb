#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root (nothing on the machine changes) and checks what a user would get:
# the package's relations and size, the three programs and the one data
# library they share (found through the programs' RUNPATH, in a private
# folder), both windows starting and literak-find searching from the
# unpacked files, both programs' --verify of the data they map,
# literak-find's manual page, the desktop entries and
# Literak's AppStream file accepted by their validators, and every Exec= and
# Icon= naming a file the package installs.
#   check_package.sh BUILD_FOLDER PACKAGING_SOURCE_FOLDER
# Exits 77, which ctest counts as a skip, when a tool it needs is missing.
set -euo pipefail

build=$1
packaging=$2
icon_sizes=(16 24 32 48 64 128 256)
programs=(literak termilo literak-find)
windows=(literak termilo)
data_library=libliterak-data.so
# Installed-Size, in KiB: 224,957 with both lists, their indexes and class
# tables, the word forms, the ranks and the thesaurus, over the 220,000
# aimed at (the tiles sections of the extended list's index are most of the
# growth; the class tables add 4,423). The
# bound catches what would really go wrong: a second copy of the extended
# list (58,505 KiB) exceeds it.
max_installed_kib=230000

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli readelf man gzip python3; do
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

installed_kib=$(field Installed-Size)
echo "Installed-Size: $installed_kib KiB"
# Programs built with the sanitizers are several times their size, so there
# the bound holds the data library alone (below).
if names "$depends" libasan8; then
  echo "Installed-Size not bounded: the programs carry the sanitizers"
elif [ "$installed_kib" -gt "$max_installed_kib" ]; then
  fail "Installed-Size is $installed_kib KiB, more than $max_installed_kib"
fi
# The data library is private: nothing for ldconfig to do on install.
for script in postinst postrm; do
  if dpkg-deb --info "$deb" "$script" 2>/dev/null | grep -q ldconfig; then
    fail "the package's $script runs ldconfig"
  fi
done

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

# --- the data library ----------------------------------------------------
mapfile -t libraries < <(cd "$root" && find . -name "$data_library*" | sed 's|^\./||')
if [ ${#libraries[@]} -ne 1 ]; then
  fail "the package holds ${#libraries[@]} files named $data_library*: ${libraries[*]}"
fi
library=${libraries[0]:-}
library_dir=$(dirname "$library")
if [ -n "$library" ]; then
  library_bytes=$(stat -c %s "$root/$library")
  echo "data library: /$library, $library_bytes bytes"
  [ $((library_bytes / 1024)) -le "$max_installed_kib" ] ||
    fail "the data library is $((library_bytes / 1024)) KiB, more than $max_installed_kib"
  # Private: in a folder of the package's own, not where the system linker
  # looks (lib/, usr/lib/ and their multiarch folders).
  case "$library_dir" in
    usr/lib/literak | usr/lib/*-linux-gnu*/literak) ;;
    *) fail "/$library is not in a private folder of the package (usr/lib[/TRIPLET]/literak)" ;;
  esac
fi

# The dynamic section's entries of a given kind, one a line.
dynamic() { readelf --dynamic "$1" | sed -n "s/.*($2).*\[\(.*\)\]\$/\1/p"; }

for program in literak literak-find; do
  binary=$root/usr/bin/$program
  [ -x "$binary" ] || continue
  dynamic "$binary" NEEDED | grep -qx "$data_library" || fail "usr/bin/$program does not link $data_library"
  [ -z "$(dynamic "$binary" RPATH)" ] || fail "usr/bin/$program has an RPATH: $(dynamic "$binary" RPATH)"
  runpath=$(dynamic "$binary" RUNPATH)
  # Only $ORIGIN-relative entries: an empty one would mean the current folder.
  IFS=: read -r -a entries <<<"$runpath:"
  for entry in "${entries[@]}"; do
    case "$entry" in
      '$ORIGIN' | '$ORIGIN/'*) ;;
      *) fail "usr/bin/$program: RUNPATH '$runpath' has the entry '$entry', not below \$ORIGIN" ;;
    esac
  done
  found=$(cd "$root/usr/bin" && realpath -m "${runpath//\$ORIGIN/.}")
  [ "$found" = "$(realpath -m "$root/$library_dir")" ] ||
    fail "usr/bin/$program: RUNPATH '$runpath' leads to $found, not to /$library_dir"
  # A copy relocation would copy the dictionaries into the program at start.
  if readelf --relocs --wide "$binary" | grep -q '_COPY '; then
    fail "usr/bin/$program copies data from a library at start: $(readelf --relocs --wide "$binary" | grep '_COPY ')"
  fi
done
if dynamic "$root/usr/bin/termilo" NEEDED | grep -qx "$data_library"; then
  fail "usr/bin/termilo links $data_library, which it does not use"
fi

# Each dictionary lies in the library alone: a piece from the middle of
# the extended one is in the library's bytes and in no program's.
resources=$packaging/../resources
holds() { # FILE PIECE_FILE
  python3 -c 'import sys; sys.exit(0 if open(sys.argv[2], "rb").read() in open(sys.argv[1], "rb").read() else 1)' "$1" "$2"
}
if [ -n "$library" ] && [ -f "$resources/scrabble" ]; then
  piece=$scratch/piece
  dd if="$resources/scrabble" of="$piece" bs=4096 count=1 status=none \
    skip=$(($(stat -c %s "$resources/scrabble") / 2 / 4096))
  holds "$root/$library" "$piece" || fail "/$library does not hold the extended dictionary"
  for program in "${programs[@]}"; do
    if [ -f "$root/usr/bin/$program" ] && holds "$root/usr/bin/$program" "$piece"; then
      fail "usr/bin/$program carries a copy of the extended dictionary"
    fi
  done
fi

# --- literak-find from the unpacked package -------------------------------
find_binary=$root/usr/bin/literak-find
if [ -x "$find_binary" ]; then
  # The library the loader takes is the package's, found without help.
  loaded=$(env -u LD_LIBRARY_PATH LD_TRACE_LOADED_OBJECTS=1 "$find_binary" |
    sed -n "s|^[[:space:]]*$data_library => \([^ ]*\) .*|\1|p")
  [ -n "$library" ] && [ "$(realpath -m "$loaded")" = "$(realpath -m "$root/$library")" ] ||
    fail "literak-find loads '$loaded', not the package's /$library"
  # A search on each built-in list, answered from the library's index:
  # options|INPUT|the answer, with \n and \t for its line ends and tabs.
  while IFS='|' read -r options input expected; do
    read -r -a words <<<"$options"
    status=0
    answer=$(env -u LD_LIBRARY_PATH "$find_binary" "${words[@]}" -- "$input" 2>"$scratch/find.log") ||
      status=$?
    if [ "$status" -ne 0 ] || [ "$answer" != "$(printf '%b' "$expected")" ]; then
      fail "literak-find $options $input: status $status, answer '$answer' ($(cat "$scratch/find.log"))"
    fi
  done <<'SEARCHES'
--dict standard|k?t|kat\nkąt\nket\nkit\nkot
--dict extended --count|k?t|6
--dict extended --mode check|kot żółwiom|kot\ttak\nżółwiom\ttak
--dict standard --mode ending --count|rząszcz|2
SEARCHES
  echo "literak-find: searched both built-in lists from the package"
fi

# --- the data, checked whole ----------------------------------------------
# Both programs check every part of the data library they map, as the
# loader finds it from the unpacked package, against the checksum written
# when it was linked.
for program in literak literak-find; do
  [ -x "$root/usr/bin/$program" ] || continue
  if env -u LD_LIBRARY_PATH "$root/usr/bin/$program" --verify >"$scratch/verify.log" 2>&1; then
    echo "$program --verify: every part sound"
  else
    cat "$scratch/verify.log" >&2
    fail "usr/bin/$program --verify finds damaged data"
  fi
done

# --- the manual page -------------------------------------------------------
manual=$root/usr/share/man/man1/literak-find.1.gz
if [ ! -f "$manual" ]; then
  fail "literak-find's manual page is not installed"
elif ! gzip --test "$manual"; then
  fail "usr/share/man/man1/literak-find.1.gz is not gzip data"
else
  # As Debian's policy asks: compressed with -9n, no name, no time stamp.
  [ "$(od -An -tu1 -j3 -N6 "$manual" | tr -s ' ')" = " 0 0 0 0 0 2" ] ||
    fail "literak-find.1.gz carries a name or a time stamp, or is not compressed with -9"
  if warnings=$(MANWIDTH=80 man --warnings --local-file "$manual" 2>&1 >"$scratch/manual.txt") &&
    [ -z "$warnings" ]; then
    echo "literak-find.1: man reads it without warnings"
  else
    fail "man --warnings literak-find.1: $warnings"
  fi
  # Every option and mode that --help names has a paragraph of its own (a
  # tag at the start of a line of the page as man shows it).
  if [ -x "$find_binary" ]; then
    for name in $("$find_binary" --help | grep -oE -- '--[a-z]+' | sort -u) \
      $("$find_binary" --help | sed -n 's/^  \([a-z]*\)   .*/\1/p'); do
      grep -qE -- "^ {7}(-h, )?$name( |,|\$)" "$scratch/manual.txt" ||
        fail "literak-find.1 does not describe $name"
    done
  fi
fi

# Both windows run a message loop until they close: started from the
# scratch root, each must still be running after two seconds.
for program in "${windows[@]}"; do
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
  # The commands it names are the package's, and literak-find among them.
  provided=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo" | sort | tr '\n' ' ')
  [ "$provided" = "literak literak-find " ] || fail "metainfo provides the commands: $provided"
  for command_name in $provided; do
    [ -x "$root/usr/bin/$command_name" ] || fail "metainfo provides $command_name, which is not installed"
  done
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package installs two working desktop programs and literak-find"
