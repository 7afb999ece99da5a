// SPDX-FileCopyrightText: 2026 The Ostrel developers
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

    // Whether the display runs (not frozen, not hidden); frozen is said too.
    property bool live: true
    property bool frozen: false

    // What assistive technology reads. Only the focused meter refreshes it,
    // and at most every 2 s, so that a screen reader is not flooded.
    property int value: 0
    readonly property int minimumValue: 0
    readonly property int maximumValue: Theme.full
    property string accessibleText: "Level 0, peak 0"

    signal clearRequested()

    // level: the newest; highest: the most since the last call.
    function display(newLevel: int, highest: int, now: real) {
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

    function describe(): string {
        return "Level " + level + ", peak " + Math.round(peak) + (over ? ", over" : "") + (frozen ? ", frozen" : "");
    }

    // All at once, when the focus arrives: read out together with the name.
    function refreshAccessible() {
        value = level;
        accessibleText = describe();
    }

    // While the focus rests here: one change each time, the description when
    // it is its turn and out of date, else the value, since a screen reader
    // that speaks both would say two things every time.
    property bool describeNext: false
    function refreshAccessibleInTurn() {
        const text = describe();
        if (describeNext && text !== accessibleText)
            accessibleText = text;
        else
            value = level;
        describeNext = !describeNext;
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            refreshAccessible();
            describeNext = false;
        }
    }
    // Freezing holds the level, so only the description changes: it says so.
    onFrozenChanged: if (activeFocus) accessibleText = describe()

    Timer {
        interval: 2000
        repeat: true
        running: meter.activeFocus && meter.live
        onTriggered: meter.refreshAccessibleInTurn()
    }

    activeFocusOnTab: true
    // Tab from here: the next meter's figures are made fresh before the
    // focus lands, as the digits do; the key then moves the focus as usual.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            const next = meter.nextItemInFocusChain(event.key === Qt.Key_Tab) as Meter;
            if (next)
                next.refreshAccessible();
        }
        event.accepted = false;
    }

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
        // Plain digits in a monospace font come out the same unshaped.
        font.preferShaping: false
        textFormat: Text.PlainText
        text: meter.level
        Accessible.ignored: true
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
        objectName: "bar"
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
        Accessible.ignored: true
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
