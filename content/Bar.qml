// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick

// One meter's track: lit cells from zero up to the level, unlit ones beyond,
// a notch at each zone edge, and the peak marker. Vertical bars grow up,
// horizontal ones to the right.
//
// Drawn for the least work per frame: each zone's unlit span is a static
// rectangle and its lit span is laid over it, both opaque, so a new level
// moves only the end of one lit span. A notch is a one-pixel gap between two
// zones, where the panel shows through.
Item {
    id: bar

    property bool horizontal: false
    property real level: 0
    property real peak: 0

    readonly property real length: horizontal ? width : height
    readonly property real across: horizontal ? height : width
    // Read once: the bindings below run with every frame.
    readonly property int full: Theme.full

    // Whole pixels from the zero end for a value on the 0–100 scale.
    readonly property int levelPixels: Math.round(length * level / full)

    // A level v lights the cell from v - 1 to v, so a zone that starts at
    // a threshold starts one below it on the bar. The notch is the topmost
    // pixel of the lower zone in a vertical bar, the first of the upper
    // zone in a horizontal one.
    readonly property int amberNotch: Math.round(length * (Theme.amberFrom - 1) / full) - (horizontal ? 0 : 1)
    readonly property int redNotch: Math.round(length * (Theme.redFrom - 1) / full) - (horizontal ? 0 : 1)

    // Pixels from `start` on, placed for the orientation; the extent along
    // the bar is set by each use.
    component Span: Rectangle {
        property int start
        // Anchored on both sides in either orientation, so that a turn of
        // the bar leaves nothing where the other orientation put it.
        anchors.left: parent.left
        anchors.leftMargin: bar.horizontal ? start : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: bar.horizontal ? 0 : start
        width: bar.across
        height: bar.across
    }

    Repeater {
        model: [
            { lit: Theme.green, unlit: Theme.greenDim },
            { lit: Theme.amber, unlit: Theme.amberDim },
            { lit: Theme.red, unlit: Theme.redDim }
        ]
        Item {
            id: zone
            required property var modelData
            required property int index
            readonly property int start: index === 0 ? 0 : (index === 1 ? bar.amberNotch : bar.redNotch) + 1
            readonly property int end: index === 0 ? bar.amberNotch : index === 1 ? bar.redNotch : Math.round(bar.length)
            objectName: "zone" + index
            anchors.fill: parent
            Span {
                objectName: "unlit"
                start: zone.start
                width: bar.horizontal ? Math.max(0, zone.end - zone.start) : bar.across
                height: bar.horizontal ? bar.across : Math.max(0, zone.end - zone.start)
                color: zone.modelData.unlit
            }
            // One binding a frame: only the extent along the bar follows the level.
            Span {
                objectName: "lit"
                start: zone.start
                width: bar.horizontal ? Math.min(Math.max(bar.levelPixels, zone.start), zone.end) - zone.start : bar.across
                height: bar.horizontal ? bar.across : Math.min(Math.max(bar.levelPixels, zone.start), zone.end) - zone.start
                color: zone.modelData.lit
            }
        }
    }

    Span {
        objectName: "peakMarker"
        readonly property real twoPixels: 2 * bar.full / Math.max(1, bar.length)
        readonly property int end: Math.round(bar.length * Math.max(bar.peak, twoPixels) / bar.full)
        readonly property int peakZone: Theme.zone(bar.peak)
        visible: bar.peak > 0
        // Two pixels wide, ending at the peak, kept inside the bar.
        start: end - 2
        width: bar.horizontal ? Math.max(0, end - start) : bar.across
        height: bar.horizontal ? bar.across : Math.max(0, end - start)
        color: peakZone === 2 ? Theme.peakRed : peakZone === 1 ? Theme.peakAmber : Theme.peakGreen
    }
}
