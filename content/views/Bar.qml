// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../models"

// One meter's track: lit cells from zero up to the level, unlit ones beyond,
// a notch at each zone edge, and the peak marker. Vertical bars grow up,
// horizontal ones to the right.
//
// Drawn for the least work per frame: each zone's unlit span is a static
// rectangle and its lit span is laid over it, both opaque, so a new level
// moves only the end of one lit span. Only that span's binding follows the
// level; the others follow which zone holds the level's end. A notch is a
// one-pixel gap between two zones, where the panel shows through.
Item {
    id: bar

    property bool horizontal: false
    property real level: 0
    property real peak: 0

    readonly property real length: horizontal ? width : height
    readonly property real across: horizontal ? height : width
    // Read once: the bindings below run with every frame.
    readonly property int full: Theme.full

    // The level's end in whole pixels from the zero end, and the highest
    // zone that it lights part of: below it the zones are whole, above it
    // dark. Each binding works the end out itself, so that a new level runs
    // two bindings in all: this one and the lit span of the zone it is in.
    readonly property int levelZone: {
        const end = Math.round(length * level / full);
        return end > redNotch + 1 ? 2 : end > amberNotch + 1 ? 1 : 0;
    }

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
        model: Theme.zones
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
            // Whole below the level's zone, dark above it; only the zone
            // that holds the level's end reads the level, so the others'
            // bindings do not run as it moves.
            Span {
                objectName: "lit"
                start: zone.start
                width: !bar.horizontal ? bar.across
                     : bar.levelZone !== zone.index ? (bar.levelZone > zone.index ? zone.end - zone.start : 0)
                     : Math.min(Math.max(Math.round(bar.length * bar.level / bar.full), zone.start), zone.end) - zone.start
                height: bar.horizontal ? bar.across
                      : bar.levelZone !== zone.index ? (bar.levelZone > zone.index ? zone.end - zone.start : 0)
                      : Math.min(Math.max(Math.round(bar.length * bar.level / bar.full), zone.start), zone.end) - zone.start
                color: zone.modelData.lit
            }
        }
    }

    // The peak marker: a light fill at least markerThickness thick, ending
    // at the peak, between two dark edges that stand out from a lit zone
    // as the fill does from an unlit one; all kept inside the bar. Of its
    // bindings only its place along the bar, whether it shows and its
    // colour read the peak.
    // The zone the peak is in: the marker's colour follows it, not every
    // move of the peak.
    readonly property int peakZone: peak >= Theme.redFrom ? 2 : peak >= Theme.amberFrom ? 1 : 0
    readonly property int markerThickness: Math.max(2, Math.ceil(length * 0.008))
    readonly property int markerEnd: Math.min(Math.round(length) - 1,
                                              Math.max(markerThickness + 1, Math.round(length * peak / full)))
    Rectangle {
        objectName: "peakMarker"
        visible: bar.peak > 0
        x: bar.horizontal ? bar.markerEnd - bar.markerThickness - 1 : 0
        y: bar.horizontal ? 0 : bar.length - bar.markerEnd - 1
        width: bar.horizontal ? bar.markerThickness + 2 : bar.across
        height: bar.horizontal ? bar.across : bar.markerThickness + 2
        color: Theme.markerEdge
        Rectangle {
            objectName: "peakFill"
            x: bar.horizontal ? 1 : 0
            y: bar.horizontal ? 0 : 1
            width: bar.horizontal ? bar.markerThickness : bar.across
            height: bar.horizontal ? bar.across : bar.markerThickness
            color: Theme.zones[bar.peakZone].peak
        }
    }
}
