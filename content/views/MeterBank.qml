// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../models"

// The meters side by side with a scale on the left, or, in a strip much
// wider than tall, one above the other with the scale below, each bound to
// its model.
Item {
    id: bank

    required property Meters meters
    required property Readings readings
    property bool horizontal: false
    property real fontSize: 12

    signal clearRequested(int index)

    readonly property int count: Theme.meterCount

    // Meter i, Mtr0 first.
    function meter(i: int): Meter {
        return meterViews.itemAt(i) as Meter;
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
    // At the default size and up, marks to be read from across a room.
    readonly property bool roomy: fontSize >= 13
    readonly property real readoutFont: horizontal ? meterFont
        : Math.max(meterFont, Math.min(Math.round(fontSize * 1.5), Math.floor(columnWidth * 0.3)))
    readonly property real textHeight: Math.round(readoutFont * 1.3)
    readonly property real labelHeight: Math.round(meterFont * 1.3)
    // Upright, the lamp is as wide as the bar; lying, as tall as its row.
    readonly property real lampSize: horizontal ? Math.max(4, rowHeight - 1)
        : Math.max(4, Math.round(meterFont * 0.45), roomy ? Math.round(fontSize * 0.75) : 0)
    readonly property bool lampLegend: lampSize >= 9
    readonly property real lampLength: horizontal && lampLegend ? Math.round(lampSize * 2.6) : lampSize
    // The lamp stands clear of the track by its own height at least.
    readonly property real lampGap: Math.max(lampSize, Math.round(meterFont * 0.35))

    // Whole pixels throughout, so that every edge stays crisp.
    readonly property real barWidth: Math.max(6, Math.round(Math.min(columnWidth * 0.56, fontSize * 4)))
    readonly property real barX: Math.round((columnWidth - barWidth) / 2)
    readonly property real lampY: textHeight + Math.round(meterFont * 0.25)
    readonly property real trackTop: lampY + lampSize + lampGap
    readonly property real trackHeight: Math.max(10, height - trackTop - Math.round(meterFont * 1.6))
    // The average, narrow beside the bar (upright) or below it (lying).
    readonly property real averageWidth: Math.max(2, Math.round(barWidth * 0.14))
    readonly property real averageX: barX + barWidth + Math.max(1, Math.round(barWidth * 0.08))

    readonly property real labelWidth: Math.round(meterFont * 1.4)
    readonly property real readoutWidth: Math.round(meterFont * 2.4)
    readonly property real gap: Math.round(meterFont * 0.5)
    readonly property real trackLeft: labelWidth
    readonly property real trackLength: Math.max(10, width - labelWidth - readoutWidth - lampLength - lampGap - 2 * gap)
    readonly property real barThickness: Math.max(4, Math.round(rowHeight * 0.55))
    readonly property real averageThickness: Math.max(1, Math.round(barThickness * 0.25))
    readonly property real barY: Math.max(0, Math.round((rowHeight - barThickness - averageThickness - 1) / 2))

    Backdrop {
        anchors.fill: parent
        horizontal: bank.horizontal
        trackStart: bank.horizontal ? bank.trackLeft : bank.trackTop
        trackLength: bank.horizontal ? bank.trackLength : bank.trackHeight
        scaleSize: bank.horizontal ? bank.scaleHeight : bank.scaleWidth
        spanLength: bank.horizontal ? bank.count * bank.rowHeight : bank.count * bank.columnWidth
        fontSize: bank.meterFont
        // The readouts' legend: in the scale's strip, beside the first
        // readout or below the last.
        legendRect: bank.horizontal
            ? Qt.rect(bank.width - bank.readoutWidth - bank.gap, bank.count * bank.rowHeight, bank.readoutWidth + bank.gap, bank.scaleHeight)
            : Qt.rect(0, 0, bank.scaleWidth - 2, bank.textHeight)
        // The unit, above the scale's top or before its zero.
        unitRect: bank.horizontal
            ? Qt.rect(0, bank.count * bank.rowHeight, bank.trackLeft - Math.round(bank.meterFont * 0.9), bank.scaleHeight)
            : Qt.rect(0, bank.lampY, bank.scaleWidth - 2,
                      bank.lampSize + bank.lampGap - Math.round(Math.max(8, bank.meterFont * 0.85) * 0.6))
    }

    Repeater {
        id: meterViews
        model: bank.count
        Meter {
            id: meter
            meterModel: bank.meters.at(index)
            readings: bank.readings
            horizontal: bank.horizontal
            fontSize: bank.meterFont
            readoutFontSize: bank.readoutFont
            lampLegend: bank.lampLegend
            x: bank.horizontal ? 0 : bank.scaleWidth + index * bank.columnWidth
            y: bank.horizontal ? index * bank.rowHeight : 0
            width: bank.horizontal ? bank.width : bank.columnWidth
            height: bank.horizontal ? bank.rowHeight : bank.height
            readoutRect: bank.horizontal
                ? Qt.rect(width - bank.readoutWidth, 0, bank.readoutWidth, height)
                : Qt.rect(0, 0, width, bank.textHeight)
            lampRect: bank.horizontal
                ? Qt.rect(bank.trackLeft + bank.trackLength + bank.lampGap, Math.floor((height - bank.lampSize) / 2),
                          bank.lampLength, bank.lampSize)
                : Qt.rect(bank.barX, bank.lampY, bank.barWidth, bank.lampSize)
            trackRect: bank.horizontal
                ? Qt.rect(bank.trackLeft, bank.barY, bank.trackLength, bank.barThickness)
                : Qt.rect(bank.barX, bank.trackTop, bank.barWidth, bank.trackHeight)
            averageRect: bank.horizontal
                ? Qt.rect(bank.trackLeft, bank.barY + bank.barThickness + 1, bank.trackLength, bank.averageThickness)
                : Qt.rect(bank.averageX, bank.trackTop, bank.averageWidth, bank.trackHeight)
            labelRect: bank.horizontal
                ? Qt.rect(0, 0, bank.labelWidth, height)
                : Qt.rect(0, bank.trackTop + bank.trackHeight + Math.round(bank.meterFont * 0.2), width, bank.labelHeight)
            onClearRequested: bank.clearRequested(index)
        }
    }
}
