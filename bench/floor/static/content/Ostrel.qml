// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The floor: the program and its feed with a scene that takes no set and
// never changes. Whatever a scene costs beyond this is its own.
Rectangle {
    color: "#101317"
    Text {
        anchors.centerIn: parent
        text: "static"
        color: "#d5dbe3"
    }
}
