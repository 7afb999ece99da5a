// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Ten plain bars that follow the levels, from numbers made of the strings
// that the feed sends; the display freezes when the handler is turned off
// (the feed runs on, and a resume shows the next set). A click on the window
// freezes and resumes, M minimises, Q quits.
Rectangle {
    id: root
    width: 400
    height: 240
    color: "#202020"
    focus: true

    property bool frozen: false

    Connections {
        target: audData
        enabled: !root.frozen
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            const set = [Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9];
            // The values are strings: unary + makes numbers of them (Mtr0 + Mtr1
            // would join the two texts, and "9" > "10").
            for (let i = 0; i < 10; ++i)
                bars.itemAt(i).level = +set[i];
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        Repeater {
            id: bars
            model: 10
            Rectangle {
                property int level: 0
                anchors.bottom: parent.bottom
                width: (parent.width - 9 * 6) / 10
                height: parent.height * level / 100
                color: level >= 90 ? "tomato" : "mediumseagreen"
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.frozen = !root.frozen
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_M)
            mainWidget.minimizeWindow();
        else if (event.key === Qt.Key_Q)
            mainWidget.exitApplication();
    }
}
