// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The bank's shape and colours, stated once; geometry and colour derive
// from the thresholds, so the two never drift apart.
QtObject {
    readonly property int meterCount: 10
    readonly property int full: 100
    readonly property int amberFrom: 70
    readonly property int redFrom: 90

    readonly property color background: "#101317"
    readonly property color panel: "#171b21"
    readonly property color grid: "#232932"
    readonly property color text: "#d5dbe3"
    readonly property color dimText: "#7f8995"
    readonly property color accent: "#4aa3ff"

    // A lit zone differs from the one next to it in lightness as well as
    // hue, so that the two stay apart without colour vision too; green and
    // red, which never touch, are the same grey. Unlit zones stand apart
    // from the panel, and lit from unlit.
    readonly property color green: "#2a9d55"
    readonly property color amber: "#ffc94d"
    readonly property color red: "#ff4b4b"
    readonly property color greenDim: "#173f27"
    readonly property color amberDim: "#433618"
    readonly property color redDim: "#572323"
    readonly property color peakGreen: "#8ef0ae"
    readonly property color peakAmber: "#fbe0a6"
    readonly property color peakRed: "#ffb0b0"
    // The peak marker's edges, dark against any lit zone.
    readonly property color markerEdge: "#000000"
    // A meter's average, light and narrow beside its bar.
    readonly property color average: "#d5dbe3"

    readonly property string monoFamily: "DejaVu Sans Mono"

    // Zone of a level: 0 green, 1 amber, 2 red.
    function zone(level: real): int {
        return level >= redFrom ? 2 : level >= amberFrom ? 1 : 0;
    }

    // Each zone's colours, lit and unlit, and its peak marker's, by zone.
    readonly property var zones: [
        { lit: green, unlit: greenDim, peak: peakGreen },
        { lit: amber, unlit: amberDim, peak: peakAmber },
        { lit: red, unlit: redDim, peak: peakRed }
    ]
    function peakColour(level: real): color {
        return zones[zone(level)].peak;
    }
}
