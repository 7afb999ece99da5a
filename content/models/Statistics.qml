// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The statistics as the view shows them and a screen reader reads them: one
// snapshot of the fold, taken when the view opens, at each of the user's
// steps (freeze, resume, clear), and a few times a second while the view is
// open and the display runs. Their words are Words'.
QtObject {
    id: statistics

    required property Fold fold
    property bool open: false
    property bool frozen: false
    property bool live: true

    property var current: ({ meters: [], sets: 0 })
    // The snapshot after one of the user's steps: what a focused reading,
    // which holds at rest, follows.
    signal stepped()

    readonly property int renewMs: Timing.statisticsMs
    // A step that finds no sets while the feed runs (a clear, a resume
    // after one): the focused reading follows the next snapshot, which
    // holds the first sets since, rather than say "no sets" and then be
    // wrong.
    property bool stepPending: false

    // The histograms as drawn: renewed with every snapshot that a step
    // takes, and else with every fourth, once a second, which their slow
    // change allows and which spares the screen three redraws in four.
    // What a screen reader hears of them is the snapshot's own.
    property var drawnBins: []
    readonly property int histogramEvery: Math.max(1, Math.round(Timing.histogramMs / renewMs))
    property int sinceDrawn: 0

    function take() {
        current = fold.statistics();
        drawnBins = current.meters.map(r => r.bins);
        sinceDrawn = 0;
    }

    // The focused row's sentence, held while the focus rests on it where a
    // screen reader says every change of a name: made as the focus lands,
    // from the figures of that moment, and renewed at each of the user's
    // steps.
    property int heldRow: -1
    property string held: ""
    function prepare(i: int) {
        renew();
        heldRow = i;
        held = sentence(i, current.meters[i]);
    }
    // The focused row, -1 for none: a focus that came by some other way
    // than the keys' is made ready as it is seen.
    property int focusedRow: -1
    onFocusedRowChanged: {
        if (focusedRow < 0)
            heldRow = -1;
        else if (focusedRow !== heldRow)
            prepare(focusedRow);
    }
    onStepped: {
        if (heldRow >= 0)
            held = sentence(heldRow, current.meters[heldRow]);
    }

    // The figures of this moment; frozen, those of the freeze.
    function renew() {
        if (frozen)
            return;
        current = fold.statistics();
        if (++sinceDrawn >= histogramEvery) {
            drawnBins = current.meters.map(r => r.bins);
            sinceDrawn = 0;
        }
    }

    function step() {
        stepPending = current.sets === 0 && open && !frozen;
        if (!stepPending)
            stepped();
    }

    onOpenChanged: {
        if (open) {
            renew();
            step();
        }
    }
    onFrozenChanged: {
        take();
        step();
    }
    Component.onCompleted: take()

    readonly property Connections clears: Connections {
        target: statistics.fold
        function onStatisticsCleared() {
            statistics.take();
            statistics.step();
        }
    }

    readonly property Timer timer: Timer {
        interval: statistics.renewMs
        repeat: true
        running: statistics.open && statistics.live
        onTriggered: {
            statistics.renew();
            if (statistics.stepPending)
                statistics.step();
        }
    }

    // --- words, from Words ---
    function figure(value: var, digits: int): string {
        return Words.figure(value, digits);
    }
    function sentence(index: int, r: var): string {
        return Words.statsRow(index, r);
    }
    readonly property string name: Words.statsName(current.sets)
    readonly property string setsLine: Words.setsLine(current.sets)
}
