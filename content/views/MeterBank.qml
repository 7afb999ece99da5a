// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../models"

// The meters side by side with a scale on the left, or, in a strip much
// wider than tall, one above the other with the scale below. At each screen
// frame it takes what the fold holds that it has not shown.
Item {
    id: bank

    required property Fold fold
    required property Clock clock
    property bool horizontal: false
    property real fontSize: 12
    property bool live: true

    signal clearRequested(int index)

    readonly property int count: Theme.meterCount

    // Meter i, Mtr0 first.
    function meter(i: int): Meter {
        return meters.itemAt(i) as Meter;
    }

    function takeUp() {
        if (!live || !fold.fresh || meters.count < count)
            return;
        const now = clock.now();
        for (let i = 0; i < count; ++i)
            meter(i).display(fold.levels[i], fold.highest[i], now);
        fold.taken();
    }

    // Clears meter `index`, or every meter for -1.
    function clear(index: int) {
        const now = clock.now();
        for (let i = 0; i < count; ++i)
            if (index < 0 || index === i)
                meter(i).clear(now);
    }

    readonly property Connections frames: Connections {
        target: bank.clock
        function onTriggered() {
            bank.takeUp();
        }
    }
    onLiveChanged: {
        if (live) {
            takeUp();
        } else {
            for (let i = 0; i < meters.count; ++i)
                meter(i).hold();
        }
    }

    // Vertical: columns, with the scale in a strip on the left.
    readonly property real scaleWidth: Math.round(fontSize * 2.4)
    readonly property real columnWidth: Math.floor((width - scaleWidth - 4) / count)
    // Horizontal: rows, with the scale in a strip below.
    readonly property real scaleHeight: Math.round(Math.max(9, fontSize * 0.85) * 1.4)
    readonly property real rowHeight: Math.floor((height - scaleHeight) / count)

    readonly property real meterFont: horizontal
        ? Math.max(9, Math.min(fontSize, Math.round(rowHeight * 0.8)))
        : Math.max(9, Math.min(fontSize, Math.round(columnWidth * 0.36)))
    readonly property real lampSize: Math.max(4, Math.round(meterFont * 0.45))
    readonly property real textHeight: Math.round(meterFont * 1.3)

    // Whole pixels throughout, so that every edge stays crisp.
    readonly property real barWidth: Math.max(6, Math.round(Math.min(columnWidth * 0.56, fontSize * 4)))
    readonly property real barX: Math.round((columnWidth - barWidth) / 2)
    readonly property real trackTop: textHeight + lampSize + Math.round(meterFont * 0.6)
    readonly property real trackHeight: Math.max(10, height - trackTop - Math.round(meterFont * 1.6))

    readonly property real labelWidth: Math.round(meterFont * 1.4)
    readonly property real readoutWidth: Math.round(meterFont * 2.4)
    readonly property real gap: Math.round(meterFont * 0.5)
    readonly property real trackLeft: labelWidth
    readonly property real trackLength: Math.max(10, width - labelWidth - readoutWidth - lampSize - 3 * gap)
    readonly property real barThickness: Math.max(4, Math.round(rowHeight * 0.55))

    Backdrop {
        anchors.fill: parent
        horizontal: bank.horizontal
        trackStart: bank.horizontal ? bank.trackLeft : bank.trackTop
        trackLength: bank.horizontal ? bank.trackLength : bank.trackHeight
        scaleSize: bank.horizontal ? bank.scaleHeight : bank.scaleWidth
        spanLength: bank.horizontal ? bank.count * bank.rowHeight : bank.count * bank.columnWidth
        fontSize: bank.meterFont
    }

    Repeater {
        id: meters
        model: bank.count
        Meter {
            id: meter
            horizontal: bank.horizontal
            fontSize: bank.meterFont
            x: bank.horizontal ? 0 : bank.scaleWidth + index * bank.columnWidth
            y: bank.horizontal ? index * bank.rowHeight : 0
            width: bank.horizontal ? bank.width : bank.columnWidth
            height: bank.horizontal ? bank.rowHeight : bank.height
            readoutRect: bank.horizontal
                ? Qt.rect(width - bank.readoutWidth, 0, bank.readoutWidth, height)
                : Qt.rect(0, 0, width, bank.textHeight)
            lampRect: bank.horizontal
                ? Qt.rect(bank.trackLeft + bank.trackLength + bank.gap, Math.round((height - bank.lampSize) / 2),
                          bank.lampSize, bank.lampSize)
                : Qt.rect(bank.barX, bank.textHeight + Math.round(bank.meterFont * 0.25), bank.barWidth, bank.lampSize)
            trackRect: bank.horizontal
                ? Qt.rect(bank.trackLeft, Math.round((height - bank.barThickness) / 2), bank.trackLength, bank.barThickness)
                : Qt.rect(bank.barX, bank.trackTop, bank.barWidth, bank.trackHeight)
            labelRect: bank.horizontal
                ? Qt.rect(0, 0, bank.labelWidth, height)
                : Qt.rect(0, bank.trackTop + bank.trackHeight + Math.round(bank.meterFont * 0.2), width, bank.textHeight)
            onClearRequested: bank.clearRequested(index)
        }
    }
}
