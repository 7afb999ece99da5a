# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""The AT-SPI tree, through pyatspi."""
import re

from .checks import wait_for


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None):
    for node in walk(root):
        if (role is None or node.getRole() == role) and (name is None or node.name == name):
            return node
    return None


def application(name, timeout=30):
    """The named application on the AT-SPI bus, once it is there."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    return wait_for(lambda: next((a for a in desktop if a is not None and a.name == name), None), timeout)


def wait_shown(pattern, timeout=60):
    """Whether the program ("ostrel") shows, within the timeout, an
    accessible whose name matches the pattern."""
    import pyatspi
    app = application("ostrel", timeout)

    def shown():
        return any(re.search(pattern, node.name or "") and pyatspi.STATE_SHOWING in node.getState().getStates()
                   for node in walk(app))
    return app is not None and wait_for(shown, timeout) is not None
