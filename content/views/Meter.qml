// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../models"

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
    // The highest level shown since the last clear.
    property int highest: 0

    // Peak hold: the highest level since `heldSince` (ms) is held for holdMs,
    // then falls at fallPerSecond, reckoned from elapsed time alone.
    readonly property real holdMs: Timing.peakHoldMs
    readonly property real fallPerSecond: Timing.peakFallPerSecond
    property real heldPeak: 0
    property real heldSince: 0

    // The number above the bar, at a reading pace.
    readonly property Pace readoutPace: Pace {}

    signal clearRequested()

    // level: the newest; highestNow: the most since the last call.
    function display(newLevel: int, highestNow: int, now: real) {
        level = newLevel;
        readoutPace.offer(highestNow > newLevel ? highestNow : newLevel, now);
        if (!activeFocus)
            levelStore.value = newLevel;
        if (highestNow > highest)
            highest = highestNow;
        if (highestNow >= Theme.full)
            over = true;
        const falling = now - heldSince - holdMs;
        const p = falling > 0 ? heldPeak - fallPerSecond * falling / 1000 : heldPeak;
        if (highestNow >= p) {
            heldPeak = highestNow;
            heldSince = now;
            peak = highestNow;
        } else {
            peak = p;
        }
    }

    // The display has stopped: the readout shows what it holds at once.
    function hold() {
        readoutPace.flush();
    }

    function clear(now: real) {
        over = false;
        highest = level;
        heldPeak = level;
        heldSince = now;
        peak = level;
        // A clear is the user's own step: the focused meter shows it at once.
        if (activeFocus) {
            lamp = describe();
            levelStore.value = level;
        }
    }

    // What a screen reader reads. The level is `value`, read through to a
    // store: an alias of Binding.value, which has no change signal, so a
    // meter can be read at any time and tells no listener by itself that it
    // moved; the focused one tells through its accessible object (Qt 6.11
    // no longer does that for an item's own value). An unfocused meter's
    // store follows the screen with every frame. The focused meter's is
    // renewed with each reading, so that the value a screen reader reads
    // twice in one reading (as the value and as a percentage) is the same
    // both times. Its description says what its lamp says: over, or the
    // highest level since the clear.
    Binding {
        id: levelStore
        when: false
        value: 0
    }
    property alias value: levelStore.value
    readonly property int minimumValue: 0
    readonly property int maximumValue: Theme.full
    // Only the focused meter has one: the others would have to send every
    // change of theirs, or be read out of date.
    property string lamp: ""
    // The level a listener last heard of.
    property int spokenLevel: -1

    function describe(): string {
        return over ? "Over" : "Highest " + highest;
    }

    function store(v: int) {
        levelStore.value = v;
    }

    // Before the focus lands: the reading is complete then, so nothing
    // changes right after it is read.
    function prepareReading() {
        lamp = describe();
        spokenLevel = level;
        levelStore.value = level;
    }

    // A listener has been told of a new level.
    signal levelTold()

    function tellLevel() {
        levelStore.value = level;
        if (level === spokenLevel)
            return;
        spokenLevel = level;
        Accessible.valueChanged();
        levelTold();
    }

    onActiveFocusChanged: {
        if (activeFocus)
            prepareReading();
        else
            lamp = "";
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
        // Plain digits in a monospace font come out the same unshaped.
        font.preferShaping: false
        textFormat: Text.PlainText
        text: meter.readoutPace.shown ?? 0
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

    SilentText {
        objectName: "label"
        x: meter.labelRect.x
        y: meter.labelRect.y
        width: meter.labelRect.width
        height: meter.labelRect.height
        horizontalAlignment: meter.horizontal ? Text.AlignLeft : Text.AlignHCenter
        color: meter.activeFocus ? Theme.accent : Theme.dimText
        font.pixelSize: meter.fontSize
        font.bold: meter.activeFocus
        text: meter.index
    }

    // Lying, the label and the readout reach the row's ends: the ring
    // stands clear of them.
    FocusRing {
        visible: meter.activeFocus
        anchors.leftMargin: meter.horizontal ? -3 : 0
        anchors.rightMargin: meter.horizontal ? -3 : 0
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
    Accessible.name: Words.meter(index)
    Accessible.description: lamp
}
