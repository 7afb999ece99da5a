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

    function take() {
        current = fold.statistics();
    }

    // The figures of this moment; frozen, those of the freeze.
    function renew() {
        if (!frozen)
            take();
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
