// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The least a scene can show of the feed: ten plain bars, same window size.
Rectangle {
    width: 720
    height: 440
    color: "#101317"

    Row {
        id: bars
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20
        Repeater {
            id: repeater
            model: 10
            Rectangle {
                width: (bars.width - 9 * bars.spacing) / 10
                anchors.bottom: parent.bottom
                color: "#35d06a"
            }
        }
    }

    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            const h = bars.height / 100;
            repeater.itemAt(0).height = h * Mtr0; repeater.itemAt(1).height = h * Mtr1;
            repeater.itemAt(2).height = h * Mtr2; repeater.itemAt(3).height = h * Mtr3;
            repeater.itemAt(4).height = h * Mtr4; repeater.itemAt(5).height = h * Mtr5;
            repeater.itemAt(6).height = h * Mtr6; repeater.itemAt(7).height = h * Mtr7;
            repeater.itemAt(8).height = h * Mtr8; repeater.itemAt(9).height = h * Mtr9;
        }
    }
}
