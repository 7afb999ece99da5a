// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../models"

// The bank's unchanging parts: panel, scale and grid lines, along the bars
// in either orientation. Geometry comes from the bank, as for the meters.
Item {
    id: backdrop

    property bool horizontal: false
    // Where the bars start and how long they are, along their axis.
    property real trackStart
    property real trackLength
    // The scale strip's size across, and the extent of the grid lines.
    property real scaleSize
    property real spanLength
    property real fontSize: 12

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
        radius: 4
    }

    // A tick every 10, a number every 20, and a faint line across.
    Repeater {
        model: Theme.full / 10 + 1
        Item {
            id: tick
            required property int index
            readonly property int value: index * 10
            readonly property real offset: Math.round(backdrop.trackLength * value / Theme.full)
            readonly property bool numbered: value % 20 === 0
            x: backdrop.horizontal ? backdrop.trackStart + offset : 0
            y: backdrop.horizontal ? 0 : backdrop.trackStart + backdrop.trackLength - offset

            Rectangle {
                x: backdrop.horizontal ? 0 : backdrop.scaleSize - width - 2
                y: backdrop.horizontal ? backdrop.spanLength + 1 : 0
                width: backdrop.horizontal ? 1 : tick.numbered ? 7 : 4
                height: backdrop.horizontal ? (tick.numbered ? 5 : 3) : 1
                color: Theme.dimText
            }
            Rectangle {
                x: backdrop.horizontal ? 0 : backdrop.scaleSize
                width: backdrop.horizontal ? 1 : backdrop.spanLength
                height: backdrop.horizontal ? backdrop.spanLength : 1
                color: Theme.grid
            }
            Text {
                visible: tick.numbered
                x: backdrop.horizontal ? -width / 2 : backdrop.scaleSize - width - 12
                y: backdrop.horizontal ? backdrop.spanLength + 5 : -height / 2
                text: tick.value
                color: Theme.dimText
                font.pixelSize: Math.max(8, Math.round(backdrop.fontSize * 0.85))
            }
        }
    }
}
