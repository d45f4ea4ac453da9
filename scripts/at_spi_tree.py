#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader sees of the running program through AT-SPI: every shown window
and, indented below it, each object with its role, name, description, text or value and the
labels it is labelled by. Decoration and nameless containers ("filler", "panel") are left out
unless something below them is shown.

Run inside the program's desktop session, with accessibility on, for instance:
  dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/app/attenuator & sleep 3;
      scripts/at_spi_tree.py'
"""

import sys

import pyatspi

PROGRAM = "Математическая модель оптического аттенюатора"


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return f"{value.currentValue:g} ({value.minimumValue:g}..{value.maximumValue:g})"


def labels_of(node):
    return [
        target.name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for target in (relation.getTarget(index) for index in range(relation.getNTargets()))
    ]


def describe(node):
    parts = [node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append(f"description={node.description!r}")
    text = text_of(node)
    if text and text != node.name:
        parts.append(f"text={text!r}")
    value = value_of(node)
    if value is not None:
        parts.append(f"value={value}")
    labels = labels_of(node)
    if labels:
        parts.append(f"labelled-by={labels!r}")
    return " ".join(parts)


def lines_of(node, depth):
    below = []
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            below.extend(lines_of(child, depth + 1))
    container = node.getRoleName() in ("filler", "panel") and not node.name
    if container and not below:
        return []
    return ["  " * depth + describe(node)] + below


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    programs = [app for app in desktop if app is not None and app.name == PROGRAM]
    if not programs:
        sys.exit(f"no application named {PROGRAM!r} on the accessibility bus")
    for window in programs[0]:
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            print("\n".join(lines_of(window, 0)))
            print()


if __name__ == "__main__":
    main()
