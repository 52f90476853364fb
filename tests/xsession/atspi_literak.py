#!/usr/bin/python3
"""Reads Literak's accessible tree over the AT-SPI bus, as a screen reader
does, prints it, and checks what a screen reader needs: the nine flat
buttons as push buttons named by their captions, each with a press action
and a description of what it finds; the input field, the two length fields
and the result list (with rows) named by their labels; the status panels'
text: the count and the time of the last search; the chosen list and order
checked in their menus.

Usage: atspi_literak.py PID   (exits 1 when something is missing)
       atspi_literak.py PID --list-height   (prints the result list's height)
       atspi_literak.py PID --status        (prints the status panels)
       atspi_literak.py PID --time-switch KEYS...
           (presses KEYS with xdotool, then prints the milliseconds until the
           first status panel says the list is loaded, "Załadowano ...",
           from the start of xdotool and from its end)
       atspi_literak.py PID --time-search KEYS...
           (the same, until a search's new count and its time are shown;
           the count must differ from the one shown before)
"""
import subprocess
import sys
import time

import pyatspi

BUTTONS = ["Szukaj wyrazów", "Szukaj anagramów", "Szukaj rdzeni", "Szukaj końcówek", "Ułóż sam",
           "Szukaj z liter", "Sprawdź wyrazy", "Formy", "Koniec"]
FIELDS = ["Szukany tekst", "Długość od", "Długość do"]


def find_application(pid):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                pass
        time.sleep(0.5)
    return None


# A list's rows are read a few at a time, as a screen reader reads the rows
# in sight: each row is a round trip on the bus, and after a search of the
# extended list the result list holds thousands of them.
ROWS_READ = 5


def children(node):
    """The node's children; of a list, only its first rows."""
    count = node.childCount
    if node.getRole() == pyatspi.ROLE_LIST:
        count = min(count, ROWS_READ)
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node, depth, found, parent_role=None, quiet=False):
    role = node.getRoleName()
    name = node.name or ""
    text = ""
    try:
        value = node.queryText()
        text = value.getText(0, value.characterCount)
    except NotImplementedError:
        pass
    actions = []
    try:
        action = node.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    state = node.getState()
    checkable = state.contains(pyatspi.STATE_CHECKABLE)
    checked = state.contains(pyatspi.STATE_CHECKED)
    if not quiet:
        print(f"  {'  ' * depth}{role} {name!r}" + (f" text={text!r}" if text else "")
              + (f" actions={actions}" if actions else "")
              + ("" if state.contains(pyatspi.STATE_ENABLED) else " disabled")
              + (" checkable" if checkable else "") + (" checked" if checked else ""))
    found.append((node.getRole(), name, text, actions, node.childCount, parent_role,
                  node.description or "", checkable, checked))
    for child in children(node):
        walk(child, depth + 1, found, node.getRole(), quiet)
    if node.getRole() == pyatspi.ROLE_LIST and node.childCount > ROWS_READ and not quiet:
        print(f"  {'  ' * (depth + 1)}... {node.childCount} rows in all")


def list_height(node):
    if node.getRole() == pyatspi.ROLE_LIST and node.name == "Znalezione wyrazy":
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
    for child in children(node):
        height = list_height(child)
        if height is not None:
            return height
    return None


def status_panels(node):
    """The status bar's panels: the first says when a load or a search is
    done and what it found, the second a search's time."""
    if node.getRole() == pyatspi.ROLE_STATUS_BAR:
        return [child for child in node if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
    for child in children(node):
        panels = status_panels(child)
        if panels:
            return panels
    return []


def time_keys(keys, done, options=()):
    """Presses KEYS with xdotool and prints the milliseconds until done()
    holds, from the start of xdotool and from its end."""
    start = time.monotonic()
    subprocess.run(["xdotool", "key", *options] + keys, check=True)
    sent = time.monotonic()
    while time.monotonic() - start < 30:
        if done():
            end = time.monotonic()
            print(f"{(end - start) * 1000:.0f} ms after xdotool started, "
                  f"{(end - sent) * 1000:.0f} ms after it had sent the keys")
            return 0
        time.sleep(0.001)
    return 1


def main():
    pid = int(sys.argv[1])
    app = find_application(pid)
    if app is None:
        print("no application with that process on the AT-SPI bus")
        return 1
    if sys.argv[2:] == ["--status"]:
        found = []
        walk(app, 0, found, quiet=True)
        print(" | ".join(f[1] for f in found
                         if f[5] == pyatspi.ROLE_STATUS_BAR and f[0] == pyatspi.ROLE_LABEL))
        return 0
    if sys.argv[2:3] == ["--time-switch"]:
        panels = status_panels(app)
        if not panels:
            return 1
        before = panels[0].name

        def loaded():
            name = panels[0].name or ""
            return name != before and name.startswith("Załadowano")
        return time_keys(sys.argv[3:], loaded)
    if sys.argv[2:3] == ["--time-search"]:
        panels = status_panels(app)
        if len(panels) < 2:
            return 1
        # A search still running (the one before) first ends.
        deadline = time.monotonic() + 30
        while not (panels[1].name or "").startswith("Czas") and time.monotonic() < deadline:
            time.sleep(0.01)
        before = [panel.name for panel in panels]

        # The run blanks the time as it starts and tells it once the count
        # is final: a count other than before, with a time, is the end.
        def searched():
            names = [panel.name or "" for panel in panels]
            return names[0] != before[0] and names[1].startswith("Czas")
        # Without xdotool's pause between the key events, which would
        # otherwise be most of the time measured.
        status = time_keys(sys.argv[3:], searched, ["--delay", "0"])
        print(" | ".join(panel.name for panel in panels), file=sys.stderr)
        return status
    if sys.argv[2:] == ["--list-height"]:
        height = list_height(app)
        if height is None:
            return 1
        print(height)
        return 0
    found = []
    walk(app, 0, found)
    problems = []
    for caption in BUTTONS:
        matches = [f for f in found if f[0] == pyatspi.ROLE_PUSH_BUTTON and f[1] == caption]
        if not matches:
            problems.append(f"no push button named {caption!r}")
        elif "Press" not in matches[0][3]:
            problems.append(f"the button {caption!r} has no press action")
        elif caption != "Koniec" and "np. " not in matches[0][6]:
            problems.append(f"the button {caption!r} does not say what it finds")
    for field in FIELDS:
        if not any(f[0] == pyatspi.ROLE_TEXT and f[1] == field for f in found):
            problems.append(f"no text field named {field!r}")
    # The menus' check items pass their state on: of the lists and of the
    # orders, the one chosen, and that one alone, is checked. That they can
    # be checked at all does not reach the bus with Qt 6.4: the bridge builds
    # an object's states in spiStatesFromQState (qspi_constant_mappings.cpp),
    # which has no line for QAccessible::State::checkable, and GetState
    # (atspiadaptor.cpp) adds only "manages descendants" and "transient".
    # No QAccessible role maps to a check or radio menu item either, and an
    # item of our own with the role of a check box or radio button would
    # lose its index in the menu (QAccessibleMenu::indexOfChild takes menu
    # items and separators only). Told, not required.
    for group in (["Standardowy", "Rozszerzony", "Własna lista..."],
                  ["Domyślnie", "Według listy", "Według punktów", "Według długości",
                   "Według popularności"]):
        rows = [f for f in found if f[1] in group and f[0] == pyatspi.ROLE_MENU_ITEM]
        checked = [f[1] for f in rows if f[8]]
        if len(rows) != len(group) or len(checked) != 1:
            problems.append(f"of the menu items {group}, {len(rows)} found and {checked} checked; "
                            "one should be")
    for item in ["Z punktami", "Standardowy", "Według punktów"]:
        rows = [f for f in found if f[1] == item and f[0] in
                (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)]
        if rows and not rows[0][7]:
            print(f"note: menu item {item!r} shows no checkable state over AT-SPI (Qt 6.4's bridge)")
    if not any(f[0] == pyatspi.ROLE_LIST and f[1] == "Znalezione wyrazy" and f[4] > 0 for f in found):
        problems.append("no list named 'Znalezione wyrazy' with rows")
    panels = [f[1] for f in found if f[5] == pyatspi.ROLE_STATUS_BAR and f[0] == pyatspi.ROLE_LABEL]
    if not any(p.startswith("Znaleziono ") for p in panels) or not any(p.startswith("Czas: ") for p in panels):
        problems.append(f"the status panels do not tell the count and the time: {panels}")
    for problem in problems:
        print("missing:", problem)
    if not problems:
        print("  the eight buttons, the named fields and list and the status panels are all there")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
