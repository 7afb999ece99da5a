// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../models"

// The outline that shows which meter or row has the keyboard focus.
Rectangle {
    objectName: "focusRing"
    anchors.fill: parent
    color: "transparent"
    radius: 3
    border.color: Theme.accent
    border.width: 2
}
