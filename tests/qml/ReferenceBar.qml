// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../../content"

// The meter's track as it was first drawn, part for part: every zone split
// into a lit and an unlit span, and a notch of its own at each zone edge.
// The shipped bar must paint the very same pixels.
Item {
    id: bar

    property bool horizontal: false
    property real level: 0
    property real peak: 0

    readonly property real length: horizontal ? width : height
    readonly property real across: horizontal ? height : width

    // Whole pixels along the bar for a value on the 0–100 scale.
    function at(value: real): real {
        return Math.round(length * value / Theme.full);
    }

    // A part of the bar between two values, placed for the orientation.
    component Span: Rectangle {
        property real from
        property real to
        readonly property real start: bar.at(from)
        readonly property real extent: Math.max(0, bar.at(to) - start)
        x: bar.horizontal ? start : 0
        y: bar.horizontal ? 0 : bar.length - start - extent
        width: bar.horizontal ? extent : bar.across
        height: bar.horizontal ? bar.across : extent
    }

    // A level v lights the cell from v - 1 to v, so a zone that starts at
    // a threshold starts one below it on the bar.
    readonly property real amberEdge: Theme.amberFrom - 1
    readonly property real redEdge: Theme.redFrom - 1

    Repeater {
        model: [
            { from: 0, to: bar.amberEdge, lit: Theme.green, unlit: Theme.greenDim },
            { from: bar.amberEdge, to: bar.redEdge, lit: Theme.amber, unlit: Theme.amberDim },
            { from: bar.redEdge, to: Theme.full, lit: Theme.red, unlit: Theme.redDim }
        ]
        Item {
            id: zone
            required property var modelData
            required property int index
            readonly property real split: Math.max(modelData.from, Math.min(bar.level, modelData.to))
            objectName: "zone" + index
            anchors.fill: parent
            // Lit and unlit parts never overlap, so nothing is painted twice.
            Span { objectName: "lit"; from: zone.modelData.from; to: zone.split; color: zone.modelData.lit }
            Span { objectName: "unlit"; from: zone.split; to: zone.modelData.to; color: zone.modelData.unlit }
        }
    }

    // The zone edges, so that the scale reads without colour.
    Repeater {
        model: [bar.amberEdge, bar.redEdge]
        Span {
            required property real modelData
            objectName: "zoneEdge"
            from: modelData
            to: modelData
            width: bar.horizontal ? 1 : bar.across
            height: bar.horizontal ? bar.across : 1
            color: Theme.panel
        }
    }

    Span {
        id: peakMarker
        objectName: "peakMarker"
        visible: bar.peak > 0
        // Two pixels wide, ending at the peak, kept inside the bar.
        from: Math.max(0, Math.min(bar.peak, Theme.full) - 2 * Theme.full / Math.max(1, bar.length))
        to: Math.max(bar.peak, 2 * Theme.full / Math.max(1, bar.length))
        color: Theme.zone(bar.peak) === 2 ? Theme.peakRed : Theme.zone(bar.peak) === 1 ? Theme.peakAmber : Theme.peakGreen
    }
}
