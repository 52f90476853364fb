#!/usr/bin/env bash
# Literak (and Termilo) in a real X session, driven as a user drives them: the
# programs run on a private Xvfb server with a Polish keyboard layout, under
# the openbox window manager or with none. Once Literak's window is active
# the test types at once, with no click into the input field: Enter in the
# empty field (the plain message box, closed with Enter), patterns with
# Polish letters, a pasted line; it exports the results through the
# "Eksport" menu to a file (through the real save dialog) and to the
# clipboard, and switches to the extended dictionary through the "Słownik"
# menu from the keyboard. Every export is compared byte for byte with what
# literak-find gives for the same search: UTF-8 with LF, and a file saved as
# "Windows-1250 (CR LF)". Saving onto an existing file asks first. A new
# order re-sorts the words shown; keys pressed while a long search holds the
# window do nothing afterwards; the choices are kept across a restart, and
# Ctrl+Q ends the program. Under the window manager it also
# reads Literak's accessible tree over the AT-SPI bus, records how long the
# word check, the forms and the meaning search take from their key to the
# status text, and drives Termilo: Alt+R shows the report, Enter closes it,
# Alt+Z ends the program.
#
# Usage: xsession_literak.sh openbox|none LITERAK LITERAK_FIND TERMILO SHOTS_DIR
# Screenshots go to SHOTS_DIR. Exits 77 (skipped) when a tool is missing.
set -Eeuo pipefail

wm=$1
literak=$(realpath "$2")
literak_find=$(realpath "$3")
termilo=$(realpath "$4")
shots=$5
here=$(dirname "$(realpath "$0")")

tools=(Xvfb xdotool xclip setxkbmap iconv xprop)
if [ "$wm" = openbox ]; then tools+=(openbox xmessage import dbus-daemon /usr/libexec/at-spi-bus-launcher); fi
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "xsession_literak: $tool is not installed; skipped" >&2
    exit 77
  fi
done
mkdir -p "$shots"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
bus_pid=
program_pid=
# Ends what this test started, by process id: the program under test, the
# bus with what it started (the accessibility bus and its registry), the
# window manager, the X server.
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  if [ -n "$bus_pid" ]; then
    local child grandchild
    for child in $(pgrep -P "$bus_pid" || true); do
      for grandchild in $(pgrep -P "$child" || true); do kill "$grandchild" 2>/dev/null || true; done
      kill "$child" 2>/dev/null || true
    done
    kill "$bus_pid" 2>/dev/null || true
  fi
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

step() { echo "[$wm] $*"; }

shot() { [ "$wm" = openbox ] && import -window root "$shots/$1.png" 2>/dev/null && step "screenshot $shots/$1.png" || true; }

fail() {
  shot "failure-$wm"
  echo "xsession_literak [$wm]: $*" >&2
  # What the program itself said (a sanitizer's report, say) tells a
  # failure on a busy machine from a fault of the window.
  [ -s "$work/literak.log" ] && tail -n 40 "$work/literak.log" >&2
  exit 1
}
# A command that fails outside fail() ends the session too (set -e); it is
# named, so that such an end is never silent.
trap 'fail "line $LINENO failed: $BASH_COMMAND"' ERR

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
step "Xvfb on $DISPLAY"

# A Polish keyboard, as a Polish user has: the letters with diacritics are on
# AltGr, where xdotool finds them; a layout without them makes xdotool remap
# a spare key for each, which Qt reads too late and drops the letter.
setxkbmap pl || fail "setxkbmap pl failed"

# A home and runtime folder of its own; the save dialog starts in the
# current folder.
mkdir -p "$work/home" "$work/runtime" "$work/out"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER

if [ "$wm" = openbox ]; then
  # A session bus of our own, on which the accessibility bus starts when Qt
  # asks for it. Its output goes to a file: what it starts inherits it, and
  # must not hold the test's output open.
  dbus-daemon --session --nofork --print-address=4 4>"$work/bus" >"$work/bus.log" 2>&1 &
  bus_pid=$!
  wait_for 20 test -s "$work/bus" || fail "the session bus did not start: $(cat "$work/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  step "session bus at $DBUS_SESSION_BUS_ADDRESS"

  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 20 wm_announced || fail "openbox did not start: $(cat "$work/openbox.log")"
  # openbox announces itself a moment before it manages new windows, and a
  # window mapped in that moment can stay unmapped: a throwaway client shows
  # when it manages them.
  xmessage -name wm-probe -timeout 30 probe >/dev/null 2>&1 &
  probe_pid=$!
  probe_managed() {
    local id
    id=$(xdotool search --classname '^wm-probe$' 2>/dev/null | head -n1)
    [ -n "$id" ] && xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$id")"
  }
  wait_for 20 probe_managed || fail "openbox manages no window"
  kill "$probe_pid"
  wait "$probe_pid" 2>/dev/null || true
  step "openbox manages windows"
fi

active_window() { xdotool getactivewindow 2>/dev/null || true; }
is_active() { [ "$(active_window)" = "$1" ]; }

# Under the window manager a new window is made active by it; without one,
# the desktop gives the keyboard to the window as xdotool does.
wait_active() {
  if [ "$wm" = openbox ]; then
    wait_for 20 is_active "$1" || fail "window $1 did not turn active (active: $(active_window))"
  else
    xdotool windowfocus --sync "$1"
  fi
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
# Literak's status panels as a screen reader reads them: "panel 0 | panel 1".
status_panels() { timeout 60 /usr/bin/python3 "$here/atspi_literak.py" "$program_pid" --status; }

# --- Termilo -----------------------------------------------------------------

if [ "$wm" = openbox ]; then
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$termilo" >"$work/termilo.log" 2>&1 &
  program_pid=$!
  find_termilo() { xdotool search --onlyvisible --name '^Termilo$' 2>/dev/null | head -n1; }
  termilo_shown() { [ -n "$(find_termilo)" ]; }
  termilo_gone() { ! termilo_shown; }
  wait_for 60 termilo_shown || fail "no Termilo window appeared: $(cat "$work/termilo.log")"
  termilo_window=$(find_termilo)
  wait_active "$termilo_window"
  step "Termilo's window is active"
  timeout 60 /usr/bin/python3 "$here/atspi_termilo.py" "$program_pid" ||
    fail "Termilo's slider or picture has no accessible name"
  step "Termilo's slider and picture are named on the AT-SPI bus"
  before=$(visible_windows)
  xdotool key alt+r
  wait_for 20 more_windows_than "$before" || fail "Alt+R showed no report"
  wait_for 20 test "$(active_window)" != "$termilo_window" || fail "the report box did not turn active"
  step "Alt+R: the report box \"$(xdotool getwindowname "$(active_window)")\" shows"
  shot "termilo-$wm-report"
  xdotool key Return
  wait_for 20 is_active "$termilo_window" || fail "Enter did not close the report box"
  step "Enter closed the report box"
  xdotool key alt+z
  wait_for 30 termilo_gone || fail "Alt+Z did not close Termilo"
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "Termilo ended with status $status: $(cat "$work/termilo.log")"
  step "Alt+Z: Termilo ended normally"
fi

# --- Literak -----------------------------------------------------------------

(
  cd "$work/out"
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    exec "$literak" >"$work/literak.log" 2>&1
) &
program_pid=$!

find_main_window() { xdotool search --onlyvisible --name '^Literak$' 2>/dev/null | head -n1; }
main_window_shown() { [ -n "$(find_main_window)" ]; }
main_window_gone() { ! main_window_shown; }
wait_for 60 main_window_shown || fail "no Literak window appeared: $(cat "$work/literak.log")"
main=$(find_main_window)
wait_active "$main"
step "Literak's window $main is active"

# The client area starts right under the menu bar, whose height is what the
# window has beyond the form's 383 pixels.
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu_height=$((height - 383))
koniec_x=248 koniec_y=$((menu_height + 346))   # the "Koniec" button

# Enter at once, in the empty field: the plain message box, with the same
# caption as the main window; Enter closes it.
two_literak_windows() { [ "$(windows_named '^Literak$')" -ge 2 ]; }
one_literak_window() { [ "$(windows_named '^Literak$')" -eq 1 ]; }
xdotool key Return
wait_for 20 two_literak_windows || fail "Enter in the empty field right after start showed no message box"
step "Enter in the empty field: the message box shows"
shot "literak-$wm-message-box"
box=$(xdotool search --onlyvisible --name '^Literak$' | grep -vx "$main" | head -n1)
wait_active "$box"
xdotool key Return
wait_for 20 one_literak_window || fail "Enter did not close the message box"
step "Enter closed the message box"
if [ "$wm" = openbox ]; then
  wait_active "$main"
  step "the main window is active again"
fi

# Opens a menu with Alt and its letter: e for "Eksport", u for "Szukaj".
# While a search runs the menu is disabled and the key opens nothing: try
# again until a popup shows.
open_menu() {
  local deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    windows_before_menu=$(visible_windows)
    xdotool key "alt+$1"
    if wait_for 3 more_windows_than "$windows_before_menu"; then return 0; fi
  done
  fail "the menu of Alt+$1 did not open"
}
open_eksport_menu() { open_menu e; }

# The menu's popup holds the keyboard until it is gone, which in a slow
# build can be a moment after its command has run: keys typed meanwhile
# would go to it.
wait_menu_closed() {
  wait_for 30 eval '[ "$(visible_windows)" -le "$windows_before_menu" ]' ||
    fail "the menu stayed open"
}

# "Szukaj" → "Sortuj" → the order by its letter: d "Domyślnie", l "Według
# listy", p "Według punktów", u "Według długości".
sort_by() {
  open_menu u
  xdotool key o
  xdotool key "$1"
  wait_menu_closed
}

# Types into the field, which holds the focus: no click, as a user types
# after a search, a menu or a dialog.
type_pattern() {
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 "$1"
  xdotool key Return
}

# The words literak-find finds: in a built-in dictionary, or in an own list
# named list:PATH; options after the input go to literak-find as they are.
expected_words() {
  local dict=$1 input=$2
  shift 2
  # A word check that finds a word missing ends with 3: its words are right.
  local status=0
  case $dict in
    list:*) "$literak_find" --list "${dict#list:}" "$@" -- "$input" 2>/dev/null || status=$? ;;
    *) "$literak_find" --dict "$dict" "$@" -- "$input" 2>/dev/null || status=$? ;;
  esac
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ]
}

find_save_dialog() { xdotool search --onlyvisible --name '^Zapisz znalezione wyrazy jako' 2>/dev/null | head -n1; }
save_dialog_shown() { [ -n "$(find_save_dialog)" ]; }
save_dialog_gone() { ! save_dialog_shown; }

# The save dialog's file type, from the name field: Tab reaches the type,
# Home the first ("Pliki tekstowe", UTF-8), Down the next ("Windows-1250
# (CR LF)").
choose_file_type() {
  if [ "${FILE_TYPE:-utf8}" = windows ]; then xdotool key Tab Home Down; else xdotool key Tab Home; fi
}

# "Eksport" → "Do pliku", and the save dialog: a new name, the file type
# FILE_TYPE (utf8 unless set), Enter.
check_file_export() {
  local dict=$1 pattern=$2 file=$3
  shift 3
  open_eksport_menu
  xdotool key p
  wait_for 30 save_dialog_shown || fail "the save dialog did not open"
  wait_active "$(find_save_dialog)"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$file"
  choose_file_type
  xdotool key Return
  wait_for 30 test -f "$file" || fail "no file $file after the save dialog"
  wait_for 30 save_dialog_gone || fail "the save dialog stayed open"
  if [ "${FILE_TYPE:-utf8}" = windows ]; then
    expected_words "$dict" "$pattern" "$@" | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$file.expected"
  else
    expected_words "$dict" "$pattern" "$@" >"$file.expected"
  fi
  [ -s "$file.expected" ] || fail "literak-find found nothing for $pattern; pick a pattern with results"
  cmp "$file.expected" "$file" ||
    fail "file export of $pattern ($dict) differs from literak-find: $(od -c "$file" | head -n5)"
  step "file export of $pattern ($dict, ${FILE_TYPE:-utf8}): $(wc -l <"$file") words, same bytes as literak-find"
}

clipboard() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_filled() { [ "$(clipboard)" != "no copy yet" ]; }

# Puts text on the clipboard. xclip stays in the background holding the text
# until another program takes the clipboard over; it must not hold the
# test's output open meanwhile.
set_clipboard() { printf "$1" | xclip -selection clipboard >/dev/null 2>&1; }

# "Eksport" → "Do schowka", and what the X clipboard then holds.
check_clipboard_export() {
  local dict=$1 pattern=$2
  shift 2
  set_clipboard 'no copy yet'
  open_eksport_menu
  xdotool key s
  wait_for 30 clipboard_filled || fail "the clipboard was not filled"
  wait_menu_closed
  expected_words "$dict" "$pattern" "$@" >"$work/clipboard.expected"
  [ -s "$work/clipboard.expected" ] || fail "literak-find found nothing for $pattern; pick a pattern with results"
  timeout 30 xclip -o -selection clipboard >"$work/clipboard.actual" ||
    fail "the clipboard could not be read back"
  cmp "$work/clipboard.expected" "$work/clipboard.actual" ||
    fail "clipboard export of $pattern ($dict) differs from literak-find: $(od -c "$work/clipboard.actual" | head -n5)"
  step "clipboard export of $pattern ($dict): $(wc -l <"$work/clipboard.actual") words, same text as literak-find"
}

# Right after the message box: k?t typed straight into the field.
type_pattern 'k?t'
check_clipboard_export standard 'k?t'
shot "literak-$wm-results"

# Every search from the keyboard: its Ctrl+digit from the Szukaj menu, with
# the focus still in the field.
search_by_shortcut() {
  local key=$1 mode=$2 input=$3
  shift 3
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 "$input"
  xdotool key "ctrl+$key"
  check_clipboard_export standard "$input" --mode "$mode" "$@"
  step "Ctrl+$key: the $mode search for $input $*, same words as literak-find"
}
search_by_shortcut 1 pattern 'k?t'
search_by_shortcut 2 anagram 'kot'
search_by_shortcut 3 root 'kotł'
# "Według długości" re-sorts the words shown at once, with no new search.
sort_by u
check_clipboard_export standard 'kotł' --mode root --sort length
step "Sortuj, Według długości: the words shown re-sorted, as literak-find --sort length gives them"
sort_by d
search_by_shortcut 4 ending 'ałość'
search_by_shortcut 5 groups 'd5m'
search_by_shortcut 8 forms 'koty'
# "Eksport" → "Z punktami": the points (and verdicts) go along from now on,
# or no longer.
toggle_points_export() {
  open_eksport_menu
  xdotool key n
  wait_menu_closed
}

# A player's tiles with two blanks, Ctrl+6: the words with their points,
# highest first, saved with their points and compared with literak-find.
xdotool key ctrl+a BackSpace
xdotool type --delay 40 'kotara??'
xdotool key ctrl+6
toggle_points_export
FILE_TYPE=windows check_file_export standard 'kotara??' "$work/out/tiles.txt" --mode rack --points --sort points
shot "literak-$wm-tiles"
step "Ctrl+6: kotara?? with points, highest first, as literak-find gives them"

# Several words checked at once, Ctrl+7: each with its verdict.
xdotool key ctrl+a BackSpace
xdotool type --delay 40 'kot żółwiom xyzzy'
xdotool key ctrl+7
check_clipboard_export standard 'kot żółwiom xyzzy' --mode check
shot "literak-$wm-check"
step "Ctrl+7: the verdicts for kot żółwiom xyzzy, as literak-find gives them"

# Ctrl+9, with "Z punktami" checked: the words related to a clue; their
# groups (the notes) are shown only, and the export leaves them out, so
# literak-find's words alone are compared.
xdotool key ctrl+a BackSpace
xdotool type --delay 40 'kot ?????'
xdotool key ctrl+9
set_clipboard 'no copy yet'
open_eksport_menu
xdotool key s
wait_for 30 clipboard_filled || fail "the clipboard was not filled"
wait_menu_closed
expected_words standard 'kot ?????' --mode meaning | cut -f1 >"$work/clipboard.expected"
[ -s "$work/clipboard.expected" ] || fail "literak-find found no word related to kot"
timeout 30 xclip -o -selection clipboard >"$work/clipboard.actual" ||
  fail "the clipboard could not be read back"
cmp "$work/clipboard.expected" "$work/clipboard.actual" ||
  fail "clipboard export of the meaning search differs from literak-find: $(od -c "$work/clipboard.actual" | head -n5)"
step "Ctrl+9 with Z punktami: the meaning search for kot ?????, the same words as literak-find, without their groups"
toggle_points_export

# The length filter from the keyboard: Alt+D reaches "od", Tab "do", and
# two Shift+Tabs the field again: the ending search for ść keeps its 34
# five-letter words of 4820, few enough for the clipboard.
xdotool key alt+d
xdotool type --delay 40 5
xdotool key Tab
xdotool type --delay 40 5
xdotool key shift+Tab shift+Tab
search_by_shortcut 4 ending 'ść' --length 5
xdotool key alt+d ctrl+a BackSpace Tab ctrl+a BackSpace shift+Tab shift+Tab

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

# Saving onto an existing file asks first: "Nie" leaves the file as it was
# and the dialog open, "Tak" replaces it.
find_confirm() { xdotool search --onlyvisible --name '^Potwierdź$' 2>/dev/null | head -n1; }
confirm_shown() { [ -n "$(find_confirm)" ]; }
confirm_gone() { ! confirm_shown; }
existing="$work/out/standard-1.txt"
cp "$existing" "$work/existing.before"
type_pattern 'k?t'
open_eksport_menu
xdotool key p
wait_for 30 save_dialog_shown || fail "the save dialog did not open"
wait_active "$(find_save_dialog)"
xdotool key ctrl+a BackSpace
xdotool type --delay 20 "$existing"
choose_file_type
xdotool key Return
wait_for 20 confirm_shown || fail "saving onto $existing asked nothing"
wait_active "$(find_confirm)"
shot "literak-$wm-replace-question"
xdotool key alt+n
wait_for 20 confirm_gone || fail "Alt+N did not close the question"
save_dialog_shown || fail "after Nie the save dialog closed"
cmp "$work/existing.before" "$existing" || fail "after Nie the file changed"
step "saving onto an existing file asks; Nie leaves it as it was"
wait_active "$(find_save_dialog)"
xdotool key Return
wait_for 20 confirm_shown || fail "the second save onto $existing asked nothing"
wait_active "$(find_confirm)"
xdotool key alt+t
wait_for 30 save_dialog_gone || fail "after Tak the save dialog stayed open"
expected_words standard 'k?t' >"$work/existing.expected"
wait_for 10 cmp -s "$work/existing.expected" "$existing" || fail "after Tak the file holds $(od -c "$existing" | head -n3)"
step "Tak replaced it with the words of k?t, same bytes as literak-find"

# "Słownik" → "Rozszerzony" from the keyboard: Alt+S opens the menu, Down
# moves to the second item, Enter picks it.
before=$(visible_windows)
xdotool key alt+s
wait_for 10 more_windows_than "$before" || fail "Alt+S did not open the Słownik menu"
# The keys are pressed by the AT-SPI reader itself, which times the switch
# from the key press to the status text that says the list is loaded (an
# upper bound: the key's way through the X server and the bus are in it).
switch_ms=$(timeout 60 /usr/bin/python3 "$here/atspi_literak.py" "$program_pid" --time-switch Down Return) ||
  fail "Enter on Rozszerzony did not load the extended dictionary"
step "Alt+S, Down, Enter: the extended dictionary, loaded $switch_ms"
# What the window holds of its own with the extended list, before a search:
# the list and its index lie in the program's image, shared, not copied.
private_kb=$(awk '/^Private_(Clean|Dirty|Hugetlb):/ { kb += $2 } END { print kb }' "/proc/$program_pid/smaps_rollup")
step "idle with the extended list: $((private_kb / 1024)) MB of private memory"
run_searches extended

if [ "$wm" = openbox ]; then
  # How long the quick searches take on the extended list, from the key that
  # starts them to their count and time in the status bar, as the AT-SPI
  # reader sees them: recorded here, not judged (the key's way through the
  # X server and the bus is in it). A pattern search of "?" before each
  # shows another count, so that the reader can tell the new one.
  time_search() {
    local key=$1 input=$2 label=$3 round times=() ms
    for round in 1 2 3; do
      type_pattern '?'
      xdotool key ctrl+a BackSpace
      xdotool type --delay 20 "$input"
      ms=$(timeout 60 /usr/bin/python3 "$here/atspi_literak.py" "$program_pid" --time-search "ctrl+$key" 2>"$work/timed-status") ||
        fail "Ctrl+$key on $input showed no new count"
      ms=${ms/ ms after xdotool started, / ms (}
      times+=("${ms/ ms after it had sent the keys/ after the keys were sent)}")
    done
    step "time from Ctrl+$key to the status text, $label (3 rounds, from xdotool's start): ${times[*]}; $(cat "$work/timed-status")"
  }
  time_search 7 'kot pies dom KOTARA żółw, źdźbło; radość xyzzy kotek psy domy zamek okno drzwi stół krzesło lampa biurko ołówek zeszyt' \
    'the check of 20 words'
  time_search 8 'koty' 'the forms of koty'
  time_search 9 'kot ?????' 'the meaning search kot ?????'
fi

# Keys pressed while a long search holds the window act on nothing later:
# the root search of "a", sorted by points, on the extended list, and
# Alt+S, S ("Słownik" → "Standardowy") pressed while it runs.
sort_by p
xdotool key ctrl+a BackSpace
xdotool type --delay 40 a
xdotool key ctrl+3
sleep 0.1
xdotool key alt+s s
expected_count=$(expected_words extended a --mode root --count)
if [ "$wm" = openbox ]; then
  long_search_done() { status_panels | grep -q "^Znaleziono $expected_count wyraz.* | Czas: "; }
  wait_for 60 long_search_done || fail "the root search of a did not end with $expected_count words: $(status_panels)"
  sleep 1
  status_panels | grep -q "^Znaleziono $expected_count wyraz.* | Czas: " ||
    fail "keys pressed during the search acted afterwards: $(status_panels)"
  step "root a by points on the extended list: $(status_panels); Alt+S, S pressed meanwhile did nothing"
fi
# The run has ended once the Szukaj menu opens again; the first Escape
# closes it, the second leaves the menu bar.
open_menu u
xdotool key Escape Escape
wait_menu_closed
shot "literak-$wm-sorted-root"
# Still the extended list, still by points.
type_pattern '??ęść'
check_clipboard_export extended '??ęść' --sort points
step "the list is still the extended one afterwards"
# "Według popularności" re-sorts them most common first.
sort_by o
check_clipboard_export extended '??ęść' --sort common
step "Sortuj, Według popularności: as literak-find --sort common gives them"
sort_by d

if [ "$wm" = openbox ]; then
  # The tiles search on the extended list, 7 tiles with 2 blanks, as the
  # window itself times it: the first search prepares the list's tile
  # index, the second finds it ready.
  for round in first second; do
    xdotool key ctrl+a BackSpace
    xdotool type --delay 40 'kotar??'
    xdotool key ctrl+6
    expected_count=$(expected_words extended 'kotar??' --mode rack --count)
    search_done() { status_panels | grep -q "^Znaleziono $expected_count wyraz.* | Czas: "; }
    wait_for 30 search_done || fail "the tiles search did not end with $expected_count words: $(status_panels)"
    step "tiles kotar?? on the extended list, $round search: $(status_panels)"
  done
fi

if [ "$wm" = openbox ]; then
  # Literak's accessible tree as a screen reader reads it over the AT-SPI
  # bus that Qt's bridge started on the session bus.
  step "accessible tree over AT-SPI:"
  timeout 60 /usr/bin/python3 "$here/atspi_literak.py" "$program_pid" ||
    fail "the accessible tree lacks what a screen reader needs"
fi

if [ "$wm" = openbox ]; then
  # The window menu (Alt+Space, then "Maximize") maximises the window,
  # as a keyboard user does it: the list takes the room and shows more
  # rows, the field keeps the focus and the keyboard still searches.
  list_height() { timeout 60 /usr/bin/python3 "$here/atspi_literak.py" "$program_pid" --list-height; }
  maximised() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
  # The window menu's item by its underlined letter: X for "Maximize", E
  # for "Restore".
  window_menu() {
    local before
    before=$(visible_windows)
    xdotool key alt+space
    wait_for 10 more_windows_than "$before" || fail "Alt+Space opened no window menu"
    xdotool key "$1"
  }
  rows_before=$(($(list_height) / 13))
  window_menu x
  wait_for 20 maximised || fail "Alt+Space, X did not maximise the window"
  wait_for 20 test "$(($(list_height) / 13))" -gt "$rows_before" ||
    fail "the maximised window shows no more rows than $rows_before"
  step "maximised: the list shows $(($(list_height) / 13)) rows, was $rows_before"
  type_pattern '??ęść'
  check_clipboard_export extended '??ęść'
  shot "literak-$wm-maximised"
  window_menu e
  wait_for 20 eval '! maximised' || fail "Alt+Space, E did not restore the window"
  wait_active "$main"
  step "Alt+Space, E: the window has its size back"
fi

# A line copied with its line end from a text file, pasted with Ctrl+V: the
# field keeps the line, and Enter searches it.
set_clipboard 'ko?\n'
xdotool key ctrl+a BackSpace ctrl+v Return
check_clipboard_export extended 'ko?'
step "pasted ko? with its line end: same words as typed"

# "Słownik" → "Własna lista..." from the keyboard (Alt+S, then its letter
# W), a path with Polish letters typed into the open dialog, Enter; then a
# search in the user's own list, in the list's order.
find_open_dialog() { xdotool search --onlyvisible --name '^Otwórz listę wyrazów' 2>/dev/null | head -n1; }
open_dialog_shown() { [ -n "$(find_open_dialog)" ]; }
open_dialog_gone() { ! open_dialog_shown; }
own_list="$work/moje słówka.txt"
printf 'żółw\nkąt\nzebra\nkot\nkit\n' >"$own_list"
before=$(visible_windows)
xdotool key alt+s
wait_for 10 more_windows_than "$before" || fail "Alt+S did not open the Słownik menu"
xdotool key w
wait_for 30 open_dialog_shown || fail "W in the Słownik menu did not open the list dialog"
wait_active "$(find_open_dialog)"
xdotool key ctrl+a BackSpace
xdotool type --delay 20 "$own_list"
xdotool key Return
wait_for 30 open_dialog_gone || fail "the list dialog stayed open"
[ "$wm" = openbox ] && wait_active "$main"
# As a user, the test types its search once the status says the list is
# there: typed at once, on a busy machine, it once found nothing to export.
own_list_loaded() { status_panels | grep -q '^Załadowano 5 wyrazów\.'; }
wait_for 30 own_list_loaded || fail "the own list did not load: $(status_panels)"
step "Alt+S, W: own list $own_list opened"
shot "literak-$wm-own-list"
type_pattern 'k?t'
check_clipboard_export "list:$own_list" 'k?t'

# Choices to be kept: the extended list ("Słownik" → "Rozszerzony") and
# the order by length.
before=$(visible_windows)
xdotool key alt+s
wait_for 10 more_windows_than "$before" || fail "Alt+S did not open the Słownik menu"
xdotool key o
extended_words=$("$literak_find" --dict extended --dump | wc -l)
extended_loaded() { status_panels | grep -q "^Załadowano $extended_words wyrazów\."; }
[ "$wm" = openbox ] && { wait_for 30 extended_loaded || fail "the extended list did not load: $(status_panels)"; }
sort_by u
geometry_before=$(xdotool getwindowgeometry "$main" | grep -v '^Window')

# "Koniec" closes the window and ends the program normally.
xdotool mousemove --window "$main" "$koniec_x" "$koniec_y" click 1
wait_for 60 main_window_gone || fail "the window stayed open after Koniec"
status=0
wait "$program_pid" || status=$?
program_pid=
if [ "$status" -ne 0 ]; then
  cat "$work/literak.log" >&2
  fail "Literak ended with status $status"
fi
step "Koniec: Literak ended normally"

# Started again, it has the list, the order and the place of the last run.
(
  cd "$work/out"
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    exec "$literak" >"$work/literak.log" 2>&1
) &
program_pid=$!
wait_for 60 main_window_shown || fail "no Literak window appeared again: $(cat "$work/literak.log")"
main=$(find_main_window)
wait_active "$main"
if [ "$wm" = openbox ]; then
  wait_for 30 extended_loaded || fail "the extended list was not kept: $(status_panels)"
  geometry_after=$(xdotool getwindowgeometry "$main" | grep -v '^Window')
  [ "$geometry_after" = "$geometry_before" ] || fail "the window's place was not kept: $geometry_before, now $geometry_after"
fi
type_pattern '??ęść'
check_clipboard_export extended '??ęść' --sort length
step "started again: the extended list, the order by length and the window's place were kept"

# Ctrl+Q ends the program, as "Koniec" does.
xdotool key ctrl+q
wait_for 60 main_window_gone || fail "the window stayed open after Ctrl+Q"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "Literak ended with status $status after Ctrl+Q"
step "Ctrl+Q: Literak ended normally"

step "all steps passed"
