// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../models"

// One level meter: readout, over lamp, bar with peak marker, its average
// beside it, and its index, bound to the meter's model. The bank places the
// parts, so that every meter and the scale line up.
Item {
    id: meter

    required property int index
    property bool horizontal: false
    property rect readoutRect
    property rect lampRect
    property rect trackRect
    property rect labelRect
    property rect averageRect
    property real fontSize: 12
    property real readoutFontSize: fontSize
    // The lamp's legend, where it has room.
    property bool lampLegend: true

    required property MeterModel meterModel
    required property Readings readings
    // Whether this meter's reading is the one held for a screen reader.
    readonly property bool read: readings.reading === index

    signal clearRequested()

    // What a screen reader reads. The level is `value`, read through to a
    // store: an alias of Binding.value, which has no change signal, so a
    // meter can be read at any time and tells no listener by itself that it
    // moved; the focused one tells through its accessible object (Qt 6.11
    // no longer does that for an item's own value). An unfocused meter's
    // store follows the bar with every frame. The focused meter's is the
    // readings' own, renewed with each reading, so that the value a screen
    // reader reads twice in one reading (as the value and as a percentage)
    // is the same both times. Its description says what its lamp says.
    Binding {
        id: levelStore
        when: false
        value: meter.read ? meter.readings.value : meter.meterModel.shownLevel
    }
    property alias value: levelStore.value
    readonly property int minimumValue: 0
    readonly property int maximumValue: Theme.full

    function tellValue() {
        Accessible.valueChanged();
    }
    readonly property Connections told: Connections {
        target: meter.readings
        function onLevelTold(index) {
            if (index === meter.index)
                meter.tellValue();
        }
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
        font.pixelSize: meter.readoutFontSize
        font.family: Theme.monoFamily
        // Plain digits in a monospace font come out the same unshaped.
        font.preferShaping: false
        textFormat: Text.PlainText
        text: meter.meterModel.readout
        Accessible.ignored: true
    }

    // Lit, a filled lamp with a dark legend; dark, an outline with a dim
    // one: apart by shape and lightness as well as colour.
    Rectangle {
        objectName: "overLamp"
        readonly property bool lit: meter.meterModel.over
        x: meter.lampRect.x
        y: meter.lampRect.y
        width: meter.lampRect.width
        height: meter.lampRect.height
        color: lit ? Theme.red : Theme.panel
        border.width: 1
        border.color: lit ? Theme.red : Theme.redDim
        SilentText {
            objectName: "lampLegend"
            visible: meter.lampLegend
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: Words.overLegend
            color: parent.lit ? Theme.background : Theme.dimText
            font.pixelSize: Math.max(6, Math.round(parent.height * 0.72))
            font.bold: true
        }
    }

    Rectangle {
        objectName: "average"
        readonly property real length: meter.horizontal ? meter.averageRect.width : meter.averageRect.height
        readonly property int end: Math.round(length * meter.meterModel.drawnAverage / Theme.full)
        x: meter.averageRect.x
        y: meter.horizontal ? meter.averageRect.y : meter.averageRect.y + meter.averageRect.height - end
        width: meter.horizontal ? end : meter.averageRect.width
        height: meter.horizontal ? meter.averageRect.height : end
        color: Theme.average
    }

    Bar {
        objectName: "bar"
        x: meter.trackRect.x
        y: meter.trackRect.y
        width: meter.trackRect.width
        height: meter.trackRect.height
        horizontal: meter.horizontal
        level: meter.meterModel.level
        peak: meter.meterModel.peak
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
    Accessible.description: read ? readings.description : ""
}
