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
    property real barX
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

    // level: the newest; highest: the most since the last update.
    function update(newLevel: int, highest: int, now: real) {
        level = newLevel;
        if (highest >= 100)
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
        textFormat: Text.PlainText
        text: meter.level
    }

    Rectangle {
        id: overLamp
        objectName: "overLamp"
        x: meter.barX
        y: readout.height + Math.round(meter.fontSize * 0.25)
        width: meter.barWidth
        height: Math.max(4, Math.round(meter.fontSize * 0.45))
        color: meter.over ? meter.theme.red : meter.theme.redDim
    }

    Item {
        id: track
        x: meter.barX
        y: meter.trackTop
        width: meter.barWidth
        height: meter.trackHeight

        // Lit cells from the bottom up to the level, unlit ones above; the
        // six parts never overlap, so nothing is painted twice.
        readonly property real fill: Math.round(height * meter.level / 100)
        readonly property real redEnd: Math.round(height * 0.11)
        readonly property real amberEnd: Math.round(height * 0.31)
        readonly property real litTop: height - fill

        Rectangle { width: track.width; height: Math.max(0, Math.min(track.redEnd, track.litTop)); color: meter.theme.redDim }
        Rectangle { y: track.redEnd; width: track.width; height: Math.max(0, Math.min(track.amberEnd, track.litTop) - y); color: meter.theme.amberDim }
        Rectangle { y: track.amberEnd; width: track.width; height: Math.max(0, track.litTop - y); color: meter.theme.greenDim }
        Rectangle { y: Math.min(track.litTop, track.redEnd); width: track.width; height: Math.max(0, track.redEnd - y); color: meter.theme.red }
        Rectangle { y: Math.max(track.redEnd, Math.min(track.litTop, track.amberEnd)); width: track.width; height: Math.max(0, track.amberEnd - y); color: meter.theme.amber }
        Rectangle { y: Math.max(track.amberEnd, track.litTop); width: track.width; height: track.height - y; color: meter.theme.green }

        Rectangle {
            id: peakMarker
            objectName: "peakMarker"
            visible: meter.peak > 0
            width: parent.width
            height: 2
            y: Math.min(track.height - height, Math.round(track.height * (100 - meter.peak) / 100))
            color: meter.peak >= 90 ? meter.theme.peakRed : meter.peak >= 70 ? meter.theme.peakAmber : meter.theme.peakGreen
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
