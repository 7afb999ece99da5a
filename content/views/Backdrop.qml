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
    property rect legendRect
    property rect unitRect

    readonly property real numberFont: Math.max(8, Math.round(fontSize * 0.85))
    // The zone edges are numbered where ten on the scale have room for a
    // number; else every 20.
    readonly property bool edgesNumbered: trackLength / 10 >= numberFont * 1.3
    function numbered(value: int): bool {
        return edgesNumbered ? value % 20 === 0 && value !== 80 || value === Theme.amberFrom || value === Theme.redFrom
                             : value % 20 === 0;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
        radius: 4
    }

    // A tick every 10, a number at each zone edge and every 20 between, and
    // a faint line across.
    Repeater {
        model: Theme.full / 10 + 1
        Item {
            id: tick
            required property int index
            readonly property int value: index * 10
            readonly property real offset: Math.round(backdrop.trackLength * value / Theme.full)
            readonly property bool numbered: backdrop.numbered(value)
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
                font.pixelSize: backdrop.numberFont
            }
        }
    }

    // What the readouts show, and the scale's unit.
    SilentText {
        objectName: "readoutLegend"
        x: backdrop.legendRect.x
        y: backdrop.legendRect.y
        width: backdrop.legendRect.width
        height: backdrop.legendRect.height
        horizontalAlignment: Text.AlignRight
        text: Words.peakLegend
        color: Theme.dimText
        font.pixelSize: backdrop.numberFont
    }
    SilentText {
        objectName: "scaleUnit"
        // Upright, it needs the room above the scale's top number.
        visible: backdrop.horizontal || backdrop.unitRect.height >= backdrop.numberFont
        x: backdrop.unitRect.x
        y: backdrop.unitRect.y
        width: backdrop.horizontal ? backdrop.unitRect.width : backdrop.unitRect.width - 10
        height: backdrop.unitRect.height
        horizontalAlignment: Text.AlignRight
        text: Words.unit
        color: Theme.dimText
        font.pixelSize: backdrop.numberFont
    }
}
