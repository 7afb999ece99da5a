// SPDX-License-Identifier: MIT
import QtQuick

// One level meter: readout, over lamp, bar with peak marker, and its index.
// The bank places the parts, so that every meter and the scale line up.
Item {
    id: meter

    required property int index
    property bool horizontal: false
    property rect readoutRect
    property rect lampRect
    property rect trackRect
    property rect labelRect
    property real fontSize: 12

    property int level: 0
    property real peak: 0
    property bool over: false

    // Peak hold: the highest level since `heldSince` (ms) is held for holdMs,
    // then falls at fallPerSecond, reckoned from elapsed time alone.
    readonly property real holdMs: 1500
    readonly property real fallPerSecond: 40
    property real heldPeak: 0
    property real heldSince: 0

    // What assistive technology reads; refreshed a few times a second.
    property int value: 0
    readonly property int minimumValue: 0
    readonly property int maximumValue: Theme.full
    property string accessibleText: "Level 0, peak 0"

    signal clearRequested()

    // level: the newest; highest: the most since the last update.
    function update(newLevel: int, highest: int, now: real) {
        level = newLevel;
        if (highest >= Theme.full)
            over = true;
        const falling = now - heldSince - holdMs;
        const p = falling > 0 ? heldPeak - fallPerSecond * falling / 1000 : heldPeak;
        if (highest >= p) {
            heldPeak = highest;
            heldSince = now;
            peak = highest;
        } else {
            peak = p;
        }
    }

    function clear(now: real) {
        over = false;
        heldPeak = level;
        heldSince = now;
        peak = level;
    }

    function refreshAccessible() {
        value = level;
        accessibleText = "Level " + level + ", peak " + Math.round(peak) + (over ? ", over" : "");
    }

    activeFocusOnTab: true

    Text {
        objectName: "readout"
        x: meter.readoutRect.x
        y: meter.readoutRect.y
        width: meter.readoutRect.width
        height: meter.readoutRect.height
        horizontalAlignment: meter.horizontal ? Text.AlignRight : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        font.pixelSize: meter.fontSize
        font.family: Theme.monoFamily
        textFormat: Text.PlainText
        text: meter.level
    }

    Rectangle {
        objectName: "overLamp"
        x: meter.lampRect.x
        y: meter.lampRect.y
        width: meter.lampRect.width
        height: meter.lampRect.height
        color: meter.over ? Theme.red : Theme.redDim
    }

    Bar {
        x: meter.trackRect.x
        y: meter.trackRect.y
        width: meter.trackRect.width
        height: meter.trackRect.height
        horizontal: meter.horizontal
        level: meter.level
        peak: meter.peak
    }

    Text {
        objectName: "label"
        x: meter.labelRect.x
        y: meter.labelRect.y
        width: meter.labelRect.width
        height: meter.labelRect.height
        horizontalAlignment: meter.horizontal ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: meter.activeFocus ? Theme.accent : Theme.dimText
        font.pixelSize: meter.fontSize
        font.bold: meter.activeFocus
        text: meter.index
    }

    Rectangle {
        objectName: "focusRing"
        visible: meter.activeFocus
        anchors.fill: parent
        color: "transparent"
        radius: 3
        border.color: Theme.accent
        border.width: 1
    }

    MouseArea {
        anchors.fill: parent
        onClicked: meter.clearRequested()
    }

    // A slider role, read-only: on this toolkit it is the role that gives
    // screen readers the level as a value (0 to 100).
    Accessible.role: Accessible.Slider
    Accessible.readOnly: true
    Accessible.focusable: true
    Accessible.name: "Meter " + index
    Accessible.description: accessibleText
}
