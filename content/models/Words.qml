// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Every word the user reads or hears, with the figures and plurals in them,
// written once. The keys' own words (hints, the key summary, the buttons)
// are the action table's (Actions.qml).
QtObject {
    // A figure with none to show: before the first set since the clear, or
    // a rate not measured yet.
    readonly property string none: "–"
    // The mean is given to this many decimals, on screen and spoken; the
    // feed rate too.
    readonly property int meanDigits: 1
    readonly property int rateDigits: 1

    function figure(value: var, digits: int): string {
        return value === null || value === undefined || Number.isNaN(value) ? none : value.toFixed(digits);
    }
    function counted(n: real, one: string, many: string): string {
        return n + " " + (n === 1 ? one : many);
    }

    function meter(index: int): string {
        return "Meter " + index;
    }

    // --- a step, said as it is taken ---
    function display(frozen: bool): string {
        return frozen ? "Display frozen" : "Display running";
    }
    readonly property string fullScreen: "Full screen"
    readonly property string window: "Window"
    readonly property string minimised: "Minimised"
    readonly property string statistics: "Statistics"
    readonly property string peaksCleared: "Peaks cleared"
    function meterCleared(index: int): string {
        return meter(index) + " cleared";
    }
    function readings(on: bool): string {
        return on ? "Readings on" : "Readings off";
    }

    // --- a meter ---
    // What its lamp says to a screen reader: over, or the highest level
    // since the clear.
    function lamp(over: bool, highest: int): string {
        return over ? "Over" : "Highest " + highest;
    }
    // On screen: the lamp's legend, the readouts' legend and the scale's unit.
    readonly property string overLegend: "OVER"
    readonly property string peakLegend: "peak"
    readonly property string unit: "%"

    // --- the status bar ---
    function state(frozen: bool, statsShown: bool, fullScreen: bool): string {
        return display(frozen) + (statsShown ? ", statistics shown" : "") + (fullScreen ? ", full screen" : "");
    }
    function frame(count: string): string {
        return "Frame " + count;
    }
    function feedRate(rate: real): string {
        return Number.isNaN(rate) ? "Feed rate not measured yet"
            : "Feed rate " + figure(rate, rateDigits) + " sets per second";
    }

    // --- the statistics ---
    readonly property string sinceTheClear: "since the last clear"
    function sets(n: real): string {
        return counted(n, "set", "sets");
    }
    function statsRow(index: int, r: var): string {
        if (!r || r.mean === null)
            return meter(index) + ": no sets " + sinceTheClear;
        return meter(index) + ": mean " + figure(r.mean, meanDigits) + ", minimum " + r.minimum
            + ", maximum " + r.maximum + ", " + r.hundreds + " at full scale; " + picture(r.bins);
    }
    // The titles of the figures' lines on screen; "full" counts the sets at
    // full scale.
    readonly property string meanTitle: "mean"
    readonly property string minimumTitle: "min"
    readonly property string maximumTitle: "max"
    readonly property string fullTitle: "full"
    // The histogram's title and legend.
    readonly property string histogramTitle: "levels"
    readonly property string histogramLegend: "each meter: levels 0 to 100 from left to right; full height, a quarter of the sets"
    // The levels a histogram bin holds: 0 to 10, 11 to 20, ... 91 to 100.
    function binName(k: int): string {
        return (k === 0 ? 0 : k * 10 + 1) + " to " + (k + 1) * 10;
    }
    // The histogram in words: its fullest and its emptiest bin, the first
    // of each where two are level, and their shares of the sets.
    function picture(bins: var): string {
        const sets = bins.reduce((a, b) => a + b, 0);
        const share = (n) => Math.round(100 * n / sets) + " percent";
        let fullest = 0, emptiest = 0;
        for (let k = 1; k < bins.length; ++k) {
            if (bins[k] > bins[fullest])
                fullest = k;
            if (bins[k] < bins[emptiest])
                emptiest = k;
        }
        return "fullest " + binName(fullest) + ", " + share(bins[fullest])
            + "; emptiest " + binName(emptiest) + ", " + share(bins[emptiest]);
    }
    function statsName(n: real): string {
        return n === 0 ? "Statistics, no sets " + sinceTheClear : "Statistics over " + sets(n);
    }
    function setsLine(n: real): string {
        return n === 0 ? "No sets " + sinceTheClear : sets(n) + " " + sinceTheClear;
    }
}
