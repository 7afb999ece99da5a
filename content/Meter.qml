import QtQuick

// One level meter: readout, over indicator, bar with peak marker, index.
Item {
    id: meter

    required property Theme theme
    required property Clock clock
    required property int index
    // Geometry from the bank, so every meter and the scale line up.
    property real trackTop
    property real trackHeight
    property real barWidth
    property real fontSize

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
    readonly property int from: 0
    readonly property int to: 100
    property string accessibleText: "Level 0, peak 0"

    function update(text: string, now: real) {
        const v = +text;
        level = v;
        if (v >= 100)
            over = true;
        const falling = now - heldSince - holdMs;
        const p = falling > 0 ? heldPeak - fallPerSecond * falling / 1000 : heldPeak;
        if (v >= p) {
            heldPeak = v;
            heldSince = now;
            peak = v;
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

    Text {
        id: readout
        objectName: "readout"
        width: parent.width
        height: meter.fontSize * 1.3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: meter.theme.text
        font.pixelSize: meter.fontSize
        font.family: "DejaVu Sans Mono"
        text: meter.level
    }

    Rectangle {
        id: overLamp
        objectName: "overLamp"
        x: Math.round((meter.width - width) / 2)
        y: readout.height + Math.round(meter.fontSize * 0.25)
        width: meter.barWidth
        height: Math.max(4, Math.round(meter.fontSize * 0.45))
        color: meter.over ? meter.theme.red : meter.theme.redDim
    }

    Item {
        id: track
        x: overLamp.x
        y: meter.trackTop
        width: meter.barWidth
        height: meter.trackHeight

        // Lit zones, covered from the top down to the level.
        Rectangle { y: 0; width: parent.width; height: Math.round(track.height * 0.11); color: meter.theme.red }
        Rectangle { y: Math.round(track.height * 0.11); width: parent.width; height: Math.round(track.height * 0.31) - y; color: meter.theme.amber }
        Rectangle { y: Math.round(track.height * 0.31); width: parent.width; height: track.height - y; color: meter.theme.green }

        Item {
            id: cover
            width: parent.width
            height: Math.round(track.height * (100 - meter.level) / 100)
            clip: true

            Rectangle { y: 0; width: parent.width; height: Math.round(track.height * 0.11); color: meter.theme.redDim }
            Rectangle { y: Math.round(track.height * 0.11); width: parent.width; height: Math.round(track.height * 0.31) - y; color: meter.theme.amberDim }
            Rectangle { y: Math.round(track.height * 0.31); width: parent.width; height: track.height - y; color: meter.theme.greenDim }
        }

        Rectangle {
            id: peakMarker
            objectName: "peakMarker"
            visible: meter.peak > 0
            width: parent.width
            height: 2
            y: Math.min(track.height - height, Math.round(track.height * (100 - meter.peak) / 100))
            color: Qt.lighter(meter.theme.zoneColor(meter.peak), 1.35)
        }
    }

    Text {
        id: label
        objectName: "label"
        width: parent.width
        y: track.y + track.height + Math.round(meter.fontSize * 0.2)
        height: meter.fontSize * 1.3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: meter.theme.dimText
        font.pixelSize: meter.fontSize
        text: meter.index
    }

    MouseArea {
        anchors.fill: parent
        onClicked: meter.clear(meter.clock.now())
    }

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Meter " + index
    Accessible.description: accessibleText
}
