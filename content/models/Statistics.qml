// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The statistics as the view shows them and a screen reader reads them: one
// snapshot of the fold, taken when the view opens, at each of the user's
// steps (freeze, resume, clear), and a few times a second while the view is
// open and the display runs. The words for them are written here once.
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

    // --- words ---

    // A figure with none to show, before the first set since the clear.
    readonly property string none: "–"
    function figure(value: var, digits: int): string {
        return value === null || value === undefined ? none : value.toFixed(digits);
    }
    function counted(n: real, one: string, many: string): string {
        return n + " " + (n === 1 ? one : many);
    }
    function sentence(index: int, r: var): string {
        if (!r || r.mean === null)
            return "Meter " + index + ": no sets since the clear";
        return "Meter " + index + ": mean " + r.mean.toFixed(1) + ", minimum " + r.minimum
            + ", maximum " + r.maximum + ", " + counted(r.hundreds, "hundred", "hundreds");
    }
    readonly property string name: current.sets === 0 ? "Statistics, no sets since the clear"
        : "Statistics over " + counted(current.sets, "set", "sets")
    readonly property string setsLine: current.sets === 0 ? "No sets since the last clear"
        : counted(current.sets, "set", "sets") + " since the last clear"
}
