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
            + ", maximum " + r.maximum + ", " + counted(r.hundreds, "hundred", "hundreds");
    }
    function statsName(n: real): string {
        return n === 0 ? "Statistics, no sets " + sinceTheClear : "Statistics over " + sets(n);
    }
    function setsLine(n: real): string {
        return n === 0 ? "No sets " + sinceTheClear : sets(n) + " " + sinceTheClear;
    }
}
