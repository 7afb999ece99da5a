// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/models"

// The words, figures and plurals the user reads and hears.
TestCase {
    name: "Words"

    function test_words_data() {
        const stats = (mean, minimum, maximum, hundreds, bins) => ({ mean, minimum, maximum, hundreds, bins });
        return [
            { tag: "no figure", said: () => Words.figure(null, 1), want: "–" },
            { tag: "no rate yet", said: () => Words.figure(NaN, Words.rateDigits), want: "–" },
            { tag: "a mean", said: () => Words.figure(12.34, Words.meanDigits), want: "12.3" },
            { tag: "a zero", said: () => Words.figure(0, 0), want: "0" },
            { tag: "frozen", said: () => Words.display(true), want: "Display frozen" },
            { tag: "running", said: () => Words.display(false), want: "Display running" },
            { tag: "the state, plain", said: () => Words.state(false, false, false), want: "Display running" },
            { tag: "the state, all of it", said: () => Words.state(true, true, true),
              want: "Display frozen, statistics shown, full screen" },
            { tag: "a meter", said: () => Words.meter(7), want: "Meter 7" },
            { tag: "a lamp lit", said: () => Words.lamp(true, 100), want: "Over" },
            { tag: "a lamp dark", said: () => Words.lamp(false, 64), want: "Highest 64" },
            { tag: "a meter cleared", said: () => Words.meterCleared(0), want: "Meter 0 cleared" },
            { tag: "peaks cleared", said: () => Words.peaksCleared, want: "Peaks cleared" },
            { tag: "statistics", said: () => Words.statistics, want: "Statistics" },
            { tag: "full screen", said: () => Words.fullScreen, want: "Full screen" },
            { tag: "window", said: () => Words.window, want: "Window" },
            { tag: "minimised", said: () => Words.minimised, want: "Minimised" },
            { tag: "readings off", said: () => Words.readings(false), want: "Readings off" },
            { tag: "readings on", said: () => Words.readings(true), want: "Readings on" },
            { tag: "the frame count", said: () => Words.frame("42"), want: "Frame 42" },
            { tag: "a rate", said: () => Words.feedRate(99.96), want: "Feed rate 100.0 sets per second" },
            { tag: "no rate", said: () => Words.feedRate(NaN), want: "Feed rate not measured yet" },
            { tag: "a row, spread", said: () => Words.statsRow(3, stats(50, 10, 100, 1, [0, 1, 0, 0, 1, 1, 0, 0, 0, 1])),
              want: "Meter 3: mean 50.0, minimum 10, maximum 100, 1 at full scale; "
                    + "fullest 11 to 20, 25 percent; emptiest 0 to 10, 0 percent" },
            { tag: "a row, biased high", said: () => Words.statsRow(3, stats(99.96, 99, 100, 2, [0, 0, 0, 0, 0, 0, 0, 0, 0, 3])),
              want: "Meter 3: mean 100.0, minimum 99, maximum 100, 2 at full scale; "
                    + "fullest 91 to 100, 100 percent; emptiest 0 to 10, 0 percent" },
            { tag: "a row, low, emptiest last", said: () => Words.statsRow(3, stats(1.25, 1, 2, 0, [2, 1, 1, 1, 1, 1, 1, 1, 1, 0])),
              want: "Meter 3: mean 1.3, minimum 1, maximum 2, 0 at full scale; "
                    + "fullest 0 to 10, 20 percent; emptiest 91 to 100, 0 percent" },
            { tag: "a row, none", said: () => Words.statsRow(3, stats(null, null, null, 0, new Array(10).fill(0))),
              want: "Meter 3: no sets since the last clear" },
            { tag: "no row yet", said: () => Words.statsRow(3, undefined), want: "Meter 3: no sets since the last clear" },
            { tag: "the view, none", said: () => Words.statsName(0), want: "Statistics, no sets since the last clear" },
            { tag: "the view, one", said: () => Words.statsName(1), want: "Statistics over 1 set" },
            { tag: "the view, many", said: () => Words.statsName(12), want: "Statistics over 12 sets" },
            { tag: "the sets line, none", said: () => Words.setsLine(0), want: "No sets since the last clear" },
            { tag: "the sets line, one", said: () => Words.setsLine(1), want: "1 set since the last clear" }
        ];
    }

    function test_words(data) {
        compare(data.said(), data.want);
    }
}
