# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is told about the windows of the running host
program, read from the accessibility bus: check_names.py APPLICATION_NAME.
Exits 0 when every check holds, 1 with the failures on stderr otherwise."""

import sys
import time

import pyatspi

STATIONS = [
    "China Radio International", "Polish Radio", "Radio 3ZZZ", "Radio Boa Nova",
    "Radio Vatikana", "Radio Habana Cuba", "Esperanta Retradio", "Radio Verda",
    "Varsovia Vento", "Radio Esperanto", "Radio Aktiva", "Vocxoj el Japanio",
    "Radio Cxerizo",
]
LISTS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX}
TEXT_FIELDS = {pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT}


def wait_for(what, probe, seconds=20.0):
    """probe() until it gives something, for at most `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # the bus or the program is not ready yet
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"gave up waiting for {what}")
        time.sleep(0.1)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def focused(app):
    return [n for n in nodes(app) if n.getState().contains(pyatspi.STATE_FOCUSED)]


def main():
    app = wait_for("the program on the accessibility bus", lambda: application(sys.argv[1]))
    # The focus arrives once the window is active.
    wait_for("the focus", lambda: focused(app))
    everything = list(nodes(app))
    failures = []

    def kind(node):
        role = node.getRole()
        return "list" if role in LISTS else "text" if role in TEXT_FIELDS else None

    fields = sorted((kind(n), n.name) for n in everything if kind(n))
    expected = sorted([("list", s) for s in STATIONS] + [("text", s) for s in STATIONS] +
                      [("text", "URL"), ("list", "Drives"), ("list", "Folders"),
                       ("list", "MP3 files")])
    if fields != expected:
        failures.append(f"lists and text fields: {fields}, expected {expected}")

    url = [n for n in everything if kind(n) == "text" and n.name == "URL"]
    labels = [t.name for n in url for r in n.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    if labels != ["URL"]:
        failures.append(f"the URL line is labelled by {labels}, expected the caption URL")

    claims = sorted((kind(n) or ("item" if n.getRole() == pyatspi.ROLE_LIST_ITEM else n.getRoleName()), n.name)
                    for n in focused(app))
    if claims != [("item", "2013-02-14"), ("list", "Radio Vatikana")]:
        failures.append(f"these say they have the focus: {claims}, expected Radio Vatikana's "
                        "list and its chosen entry only")

    for failure in failures:
        print(failure, file=sys.stderr)
    if not failures:
        print(f"{len(fields)} lists and text fields named as expected; the focus: {claims}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
