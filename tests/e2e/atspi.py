"""The program's widgets as a screen reader finds them on the AT-SPI bus: by role or by name."""

import re

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APPLICATION = "dendra-calendar"


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APPLICATION:
            return app
    return None


def find(root, predicate):
    """The first object under root (the program when None) that predicate takes, breadth
    first."""
    queue = [root or application()]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        if predicate(node):
            return node
        queue.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
    return None


def find_role(root, role):
    return find(root, lambda node: node.get_role() == role)


def find_name(pattern, root=None):
    """The first object whose whole accessible name matches pattern."""
    return find(root, lambda node: re.fullmatch(pattern, node.get_name() or ""))


def grab_focus(node):
    if not Atspi.Component.grab_focus(node):
        raise RuntimeError(f"{node.get_name()!r} did not take the focus")
