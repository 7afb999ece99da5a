// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../models"

// Per meter, since the last clear: mean, minimum, maximum, the count of sets
// at full scale and a histogram of its levels in ten bins, and how many sets
// that covers, from the statistics' snapshot. Each meter's column takes the
// focus and reads as one sentence.
Rectangle {
    id: view

    required property Statistics statistics
    // Whether the focused row holds its sentence at rest.
    property bool holdFocused: true
    property real fontSize: 12

    color: Theme.panel
    radius: 4

    readonly property var rows: [
        { title: Words.meanTitle, field: "mean", digits: Words.meanDigits },
        { title: Words.minimumTitle, field: "minimum", digits: 0 },
        { title: Words.maximumTitle, field: "maximum", digits: 0 },
        { title: Words.fullTitle, field: "hundreds", digits: 0 }
    ]
    readonly property real headWidth: Math.round(fontSize * 3.2)
    readonly property real cellWidth: Math.floor((width - headWidth - fontSize) / Theme.meterCount)
    readonly property real cellHeight: Math.min(Math.round(fontSize * 2), Math.floor((height - fontSize) / (rows.length + 2)))
    readonly property real cellFont: Math.max(9, Math.min(fontSize, Math.round(cellWidth * 0.3), Math.round(cellHeight * 0.7)))
    readonly property real padLeft: Math.round(fontSize * 0.5)
    readonly property real padTop: Math.round(fontSize * 0.5)

    // Row i, the statistics of meter i.
    function row(i: int): StatsRow {
        return meterRows.itemAt(i) as StatsRow;
    }

    Column {
        x: view.padLeft
        y: view.padTop

        Row {
            Item { width: view.headWidth; height: view.cellHeight }
            Repeater {
                model: Theme.meterCount
                SilentText {
                    required property int index
                    width: view.cellWidth; height: view.cellHeight
                    horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                    text: index
                    color: Theme.dimText
                    font.pixelSize: view.cellFont
                }
            }
        }
        Repeater {
            model: view.rows
            Row {
                id: statRow
                required property var modelData
                SilentText {
                    width: view.headWidth; height: view.cellHeight
                    verticalAlignment: Text.AlignVCenter
                    text: statRow.modelData.title
                    color: Theme.dimText
                    font.pixelSize: view.cellFont
                }
                // By index, so that a new snapshot changes texts, not items.
                Repeater {
                    model: Theme.meterCount
                    SilentText {
                        required property int index
                        objectName: "stat_" + statRow.modelData.field
                        width: view.cellWidth; height: view.cellHeight
                        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                        // Nothing to show before the first set since the clear.
                        readonly property var row: view.statistics.current.meters[index]
                        readonly property var figure: row ? row[statRow.modelData.field] : null
                        text: view.statistics.figure(figure, statRow.modelData.digits)
                        color: Theme.text
                        font.pixelSize: view.cellFont
                        font.family: Theme.monoFamily
                    }
                }
            }
        }
        SilentText {
            objectName: "statSets"
            height: view.cellHeight
            verticalAlignment: Text.AlignVCenter
            text: view.statistics.setsLine
            color: Theme.dimText
            font.pixelSize: view.cellFont
        }
    }

    // Below the figures, each meter's histogram: ten bins from 0 on the
    // left to 100 on the right, in the colours of their zones, a bin's
    // height its share of the sets; a share of a quarter or more fills it.
    readonly property real histogramTop: padTop + cellHeight * (rows.length + 2) + Math.round(fontSize * 0.8)
    readonly property real histogramHeight: Math.max(0, height - histogramTop - 2 * padTop - cellHeight)
    readonly property real binWidth: Math.max(1, Math.floor(cellWidth * 0.8 / 10))
    readonly property real fullShare: 0.25

    SilentText {
        objectName: "histogramTitle"
        visible: view.histogramHeight >= view.cellFont * 2
        x: view.padLeft
        y: view.histogramTop
        width: view.headWidth
        height: view.histogramHeight
        verticalAlignment: Text.AlignTop
        text: Words.histogramTitle
        color: Theme.dimText
        font.pixelSize: view.cellFont
    }
    Repeater {
        model: view.histogramHeight >= view.cellFont * 2 ? Theme.meterCount : 0
        Item {
            id: histogram
            required property int index
            readonly property var bins: view.statistics.drawnBins[index] ?? []
            objectName: "histogram"
            x: view.padLeft + view.headWidth + index * view.cellWidth + view.cellWidth - 10 * view.binWidth
            y: view.histogramTop
            width: 10 * view.binWidth
            height: view.histogramHeight
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.grid
            }
            Repeater {
                model: 10
                Rectangle {
                    required property int index
                    objectName: "bin"
                    readonly property real sets: histogram.bins.reduce((a, b) => a + b, 0)
                    readonly property real share: sets > 0 ? (histogram.bins[index] ?? 0) / sets : 0
                    x: index * view.binWidth
                    width: Math.max(1, view.binWidth - 1)
                    height: Math.round(Math.min(1, share / view.fullShare) * (histogram.height - 1))
                    y: histogram.height - 1 - height
                    color: Theme.zones[Theme.zone(index * 10 + 1)].lit
                }
            }
        }
    }
    SilentText {
        objectName: "histogramScale"
        visible: view.histogramHeight >= view.cellFont * 2
        x: view.padLeft + view.headWidth
        y: view.histogramTop + view.histogramHeight + 2
        height: view.cellHeight
        text: Words.histogramLegend
        color: Theme.dimText
        font.pixelSize: Math.max(8, Math.round(view.cellFont * 0.85))
    }

    // The focusable columns, over the cells they read out.
    Repeater {
        id: meterRows
        model: Theme.meterCount
        StatsRow {
            x: view.padLeft + view.headWidth + index * view.cellWidth + Math.round(view.cellWidth * 0.2)
            y: view.padTop
            width: Math.round(view.cellWidth * 0.8)
            height: view.cellHeight * (view.rows.length + 1)
            statistics: view.statistics
            holdsAtRest: view.holdFocused
        }
    }

    // Out of the tree, and no name to change, while hidden: Orca 43 keeps
    // the states it first read of an object, and Qt 6.4 says only "showing"
    // when an item is shown, never "visible", so a list Orca first met hidden
    // would stay out of its flat review.
    Accessible.role: Accessible.List
    Accessible.name: visible ? statistics.name : ""
    Accessible.ignored: !visible
}
