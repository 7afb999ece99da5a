// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The floor plus delivery: every set reaches a handler that does nothing,
// so the difference from the static floor is the queued signal's own cost.
Rectangle {
    color: "#101317"
    Text {
        anchors.centerIn: parent
        text: "handler"
        color: "#d5dbe3"
    }
    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
        }
    }
}
