#!/usr/bin/python3
"""A desktop notification service of the test's own on the session bus it is given.

Usage: notifications.py RECORD ANSWER
Each Notify call is appended to RECORD as a line of JSON; then the notification is answered:
ANSWER "open" invokes its action "open", "close" closes it. The file RECORD.ready appears
once the service has its name on the bus.
"""

import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Notifications(dbus.service.Object):
    def __init__(self, bus, record, answer):
        super().__init__(bus, PATH)
        self.record = record
        self.answer = answer

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        with open(self.record, "a", encoding="utf-8") as f:
            f.write(json.dumps({"app_name": str(app_name), "app_icon": str(app_icon),
                                "summary": str(summary), "body": str(body),
                                "actions": [str(a) for a in actions],
                                "hints": {str(k): str(v) for k, v in hints.items()}}) + "\n")
        GLib.idle_add(self.respond, 7)
        return 7

    def respond(self, notification):
        if self.answer == "open":
            self.ActionInvoked(notification, "open")
        self.NotificationClosed(notification, 2)
        return False

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, notification, action):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, notification, reason):
        pass

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]


def main(record, answer):
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus)
    service = Notifications(bus, record, answer)
    open(record + ".ready", "w").close()
    GLib.MainLoop().run()
    del name, service


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
