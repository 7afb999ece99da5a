// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Ten plain bars that follow the levels; a click on the window freezes
// and resumes, M minimises, Q quits.
Rectangle {
    id: root
    width: 400
    height: 240
    color: "#202020"
    focus: true

    property var levels: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    property bool frozen: false

    Connections {
        target: audData
        enabled: !root.frozen
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            root.levels = [+Mtr0, +Mtr1, +Mtr2, +Mtr3, +Mtr4, +Mtr5, +Mtr6, +Mtr7, +Mtr8, +Mtr9];
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        Repeater {
            model: 10
            Item {
                required property int index
                width: (parent.width - 9 * 6) / 10
                height: parent.height
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * root.levels[parent.index] / 100
                    color: root.levels[parent.index] >= 90 ? "tomato" : "mediumseagreen"
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.frozen = !root.frozen;
            audData.freeze();
        }
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_M)
            mainWidget.minimizeWindow();
        else if (event.key === Qt.Key_Q)
            mainWidget.exitApplication();
    }
}
