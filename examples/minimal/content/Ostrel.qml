// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The smallest useful scene: the set number and the ten levels of each set
// as text, straight from the handler's strings.
Rectangle {
    id: root
    width: 480
    height: 120
    color: "black"

    property string set: "0"
    property var levels: []

    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            root.levels = [Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9];
            root.set = totFrames;
        }
    }

    Text {
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 20
        text: "Set " + root.set + "\n" + root.levels.join("  ")
    }

    // Q quits; Escape, as in any main window, does not.
    focus: true
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Q)
            mainWidget.exitApplication();
    }
}
