#!/usr/bin/env bash
# Literak in a real X session, driven as a user drives it: the program runs
# on a private Xvfb server with a Polish keyboard layout; xdotool types
# patterns with Polish letters into the input field, presses Enter, exports
# the results through the "Eksport" menu to a file (through the real save
# dialog) and to the clipboard, and switches to the extended dictionary
# through the "Słownik" menu. Every export is compared byte for byte with
# what literak-find gives for the same search.
#
# Usage: xsession_literak.sh LITERAK LITERAK_FIND
# Exits 77 (skipped) when Xvfb, xdotool, xclip or setxkbmap is missing.
set -euo pipefail

literak=$(realpath "$1")
literak_find=$(realpath "$2")

for tool in Xvfb xdotool xclip setxkbmap iconv; do
  if ! command -v "$tool" >/dev/null; then
    echo "xsession_literak: $tool is not installed; skipped" >&2
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
literak_pid=
cleanup() {
  [ -n "$literak_pid" ] && kill "$literak_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "xsession_literak: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# The server picks a free display itself. -noreset keeps the keyboard layout
# set below when the last client disconnects.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# A Polish keyboard, as a Polish user has: the letters with diacritics are on
# AltGr, where xdotool finds them; a layout without them makes xdotool remap
# a spare key for each, which Qt reads too late and drops the letter.
setxkbmap pl || fail "setxkbmap pl failed"

# A home and runtime folder of its own; the save dialog starts in the
# current folder.
mkdir -p "$work/home" "$work/runtime" "$work/out"
chmod 700 "$work/runtime"
(
  cd "$work/out"
  HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    exec "$literak" >"$work/literak.log" 2>&1
) &
literak_pid=$!

find_main_window() { xdotool search --onlyvisible --name '^Literak$' 2>/dev/null | head -n1; }
main_window_shown() { [ -n "$(find_main_window)" ]; }
main_window_gone() { ! main_window_shown; }
wait_for 60 main_window_shown || fail "no Literak window appeared: $(cat "$work/literak.log")"
main=$(find_main_window)

# The window has no frame without a window manager: its client area starts
# right under the menu bar, whose height is what the window has beyond the
# form's 265 pixels.
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu_height=$((height - 265))
field_x=246 field_y=$((menu_height + 34))      # the input field, edText
koniec_x=248 koniec_y=$((menu_height + 228))   # the "Koniec" button
eksport_x=22 eksport_y=$((menu_height / 2))    # "Eksport" in the menu bar

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Opens the "Eksport" menu with a click. While a search runs the menu is
# disabled and the click opens nothing: try again until a popup shows.
open_eksport_menu() {
  local deadline=$((SECONDS + 120)) before
  while [ "$SECONDS" -lt "$deadline" ]; do
    before=$(visible_windows)
    xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" "$eksport_x" "$eksport_y" click 1
    if wait_for 3 more_windows_than "$before"; then return 0; fi
  done
  fail "the Eksport menu did not open"
}

type_pattern() {
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" "$field_x" "$field_y" click 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 "$1"
  xdotool key Return
}

expected_words() { "$literak_find" --dict "$1" "$2" 2>/dev/null; }

find_save_dialog() { xdotool search --onlyvisible --name '^Zapisz znalezione wyrazy jako' 2>/dev/null | head -n1; }
save_dialog_shown() { [ -n "$(find_save_dialog)" ]; }
save_dialog_gone() { ! save_dialog_shown; }

# "Eksport" → "Do pliku", and the save dialog: a new name, Enter.
check_file_export() {
  local dict=$1 pattern=$2 file=$3
  open_eksport_menu
  xdotool key p
  wait_for 30 save_dialog_shown || fail "the save dialog did not open"
  xdotool windowfocus --sync "$(find_save_dialog)"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$file"
  xdotool key Return
  wait_for 30 test -f "$file" || fail "no file $file after the save dialog"
  wait_for 30 save_dialog_gone || fail "the save dialog stayed open"
  expected_words "$dict" "$pattern" | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$file.expected"
  [ -s "$file.expected" ] || fail "literak-find found nothing for $pattern; pick a pattern with results"
  cmp "$file.expected" "$file" ||
    fail "file export of $pattern ($dict) differs from literak-find: $(od -c "$file" | head -n5)"
  echo "file export of $pattern ($dict): $(wc -l <"$file") words, same bytes as literak-find"
}

clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_filled() { [ "$(clipboard)" != "no copy yet" ]; }

# "Eksport" → "Do schowka", and what the X clipboard then holds.
check_clipboard_export() {
  local dict=$1 pattern=$2
  # xclip stays in the background holding the text until Literak takes the
  # clipboard over; it must not hold the test's output open meanwhile.
  printf 'no copy yet' | xclip -selection clipboard >/dev/null 2>&1
  open_eksport_menu
  xdotool key s
  wait_for 30 clipboard_filled || fail "the clipboard was not filled"
  expected_words "$dict" "$pattern" | sed 's/$/\r/' >"$work/clipboard.expected"
  timeout 10 xclip -o -selection clipboard >"$work/clipboard.actual"
  cmp "$work/clipboard.expected" "$work/clipboard.actual" ||
    fail "clipboard export of $pattern ($dict) differs from literak-find: $(od -c "$work/clipboard.actual" | head -n5)"
  echo "clipboard export of $pattern ($dict): same text as literak-find"
}

# Words with ą ż, ź, ę ś ć; each finds some words in both dictionaries, and
# fewer than the clipboard's limit of 2000.
patterns=('??ąż??' 'źr????' '??ęść')

run_searches() {
  local dict=$1 n=0
  for pattern in "${patterns[@]}"; do
    n=$((n + 1))
    type_pattern "$pattern"
    check_file_export "$dict" "$pattern" "$work/out/$dict-$n.txt"
    check_clipboard_export "$dict" "$pattern"
  done
}

run_searches standard

# "Słownik" → "Rozszerzony" from the keyboard: Alt+S opens the menu, O picks
# the item.
before=$(visible_windows)
xdotool windowfocus --sync "$main"
xdotool key alt+s
wait_for 10 more_windows_than "$before" || fail "Alt+S did not open the Słownik menu"
xdotool key o
run_searches extended

# "Koniec" closes the window and ends the program normally.
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" "$koniec_x" "$koniec_y" click 1
wait_for 60 main_window_gone || fail "the window stayed open after Koniec"
status=0
wait "$literak_pid" || status=$?
literak_pid=
if [ "$status" -ne 0 ]; then
  cat "$work/literak.log" >&2
  fail "Literak ended with status $status"
fi
echo "Literak ended normally"
