# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks Quillbrook's accessibility tree as a screen reader would: from the
title to the game with the buttons' own actions, a command typed through the
command box's editable text, and the newest reply read back from the
transcript.  Every button shown on the way must have a name."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def application(timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "quillbrook" in app.name.lower():
                return app
        time.sleep(0.3)
    fail("the program never showed up on the accessibility bus")


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(app, name, role=None, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        for node in walk(app):
            if node.name == name and showing(node) and (role is None or node.getRole() == role):
                return node
        time.sleep(0.2)
    fail(f"nothing named {name!r} is shown")


unnamed_seen = set()


def check_buttons_named(app, where):
    """Every button shown now has a name."""
    named = 0
    for node in walk(app):
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON or not showing(node):
            continue
        if not node.name.strip():
            path = []
            parent = node
            while parent is not None and len(path) < 6:
                path.append(f"{parent.getRoleName()}:{parent.name}")
                parent = parent.parent
            unnamed_seen.add(f"{where}: " + " < ".join(path))
        else:
            named += 1
    return named


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    app = application()
    start = find(app, "Start a new game", pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    counted = check_buttons_named(app, "title")
    press(start)
    begin = find(app, "START THE GAME", pyatspi.ROLE_PUSH_BUTTON)
    counted += check_buttons_named(app, "story")
    press(begin)
    find(app, "Command", timeout=10)
    time.sleep(1.0)  # the tip of the day comes up over the game
    counted += check_buttons_named(app, "game with the tip of the day")
    for node in walk(app):
        if node.name == "Close tips" and showing(node):
            press(node)
            time.sleep(0.5)
            break
    counted += check_buttons_named(app, "game")
    for name in ("Menu", "Inventory", "Map", "Save game", "Load game", "Dictionary", "Enter"):
        find(app, name, pyatspi.ROLE_PUSH_BUTTON)

    command = find(app, "Command")
    command.queryEditableText().setTextContents("read newspaper")
    press(find(app, "Enter", pyatspi.ROLE_PUSH_BUTTON))
    transcript = find(app, "Transcript")
    end = time.time() + 10
    text = ""
    while time.time() < end:
        t = transcript.queryText()
        text = t.getText(0, t.characterCount)
        if "THE DRY CREEK NEWS" in text:
            break
        time.sleep(0.2)
    first = text.split("\n\n")[0] if text else ""
    if "read newspaper" not in first or "THE DRY CREEK NEWS" not in first:
        fail(f"the newest exchange is not readable from the transcript: {text[:300]!r}")
    if "stole the sacred carved eagle" not in first:
        fail(f"the reply is cut: {first!r}")

    if unnamed_seen:
        fail("buttons without a name:\n  " + "\n  ".join(sorted(unnamed_seen)))
    print(f"ok: {counted} named buttons seen; newest exchange: {first!r}")


main()
