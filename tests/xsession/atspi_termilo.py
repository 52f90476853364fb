#!/usr/bin/python3
"""Reads Termilo's accessible tree over the AT-SPI bus and checks that the
slider and the picture carry their Polish names, as the buttons carry their
captions.

Usage: atspi_termilo.py PID   (exits 1 when something is missing)
"""
import sys

import pyatspi

from atspi_literak import find_application, walk


def main():
    app = find_application(int(sys.argv[1]))
    if app is None:
        print("no application with that process on the AT-SPI bus")
        return 1
    found = []
    walk(app, 0, found)
    problems = []
    if not any(f[0] == pyatspi.ROLE_SLIDER and f[1] == "Temperatura na zewnątrz" for f in found):
        problems.append("no slider named 'Temperatura na zewnątrz'")
    if not any(f[1] == "Jabłko" for f in found):
        problems.append("no picture named 'Jabłko'")
    for problem in problems:
        print("missing:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
