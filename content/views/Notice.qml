// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Words for a screen reader where the toolkit cannot announce (Speech says
// what and when): a notification, read as it shows, that takes no room on
// screen.
Item {
    property string text

    width: 0
    height: 0
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: text
}
