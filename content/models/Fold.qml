// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Takes in every set the feed sends, between two screen frames or while the
// display is frozen or minimised, so nothing is lost. Per meter it keeps the
// latest level, the highest and the mean since the display last took it up,
// whether an over came meanwhile, and the statistics since the last clear,
// with a histogram of the levels in ten bins.
QtObject {
    id: fold

    // The feed (audData); a test may hand sets to take() instead.
    property var sampler: null

    readonly property int count: Theme.meterCount

    property var levels: filled(0)
    property var highest: filled(0)
    // Since the display last took the fold up: the sum of the levels, and
    // whether a set at full scale made or went on with an over.
    property var frameSum: filled(0)
    property real frameSets: 0
    property var overSeen: filled(false)
    // An over: this many sets in a row at full scale. `run` counts them.
    readonly property int overRun: 3
    property var run: filled(0)
    // The newest frame count, and the one the display last took up.
    property string frames: "0"
    property string shownFrames: "0"
    // Sets the display has not taken up yet.
    property bool fresh: false
    // Sets ever received; a double, exact far beyond any run's length.
    property real received: 0

    property var sum: filled(0)
    property var minimum: filled(Theme.full + 1)
    property var maximum: filled(0)
    property var hundreds: filled(0)
    // Ten bins per meter, meter i's from i * bins: 0 to 10 in the first,
    // 11 to 20 in the next, and so on to 91 to 100.
    readonly property int bins: 10
    property var histogram: new Array(count * bins).fill(0)
    property real sets: 0

    signal statisticsCleared()

    function filled(value: var): var {
        return new Array(count).fill(value);
    }

    // Every set passes here: the arrays are read once per set, not once
    // per meter.
    function take(values: var, totFrames: string) {
        const lv = levels, hi = highest, su = sum, mn = minimum, mx = maximum, fs = frameSum;
        const hu = hundreds, rn = run, os = overSeen, hg = histogram;
        const full = Theme.full, overAt = overRun, n = bins;
        for (let i = 0; i < count; ++i) {
            const v = +values[i];
            lv[i] = v;
            if (v > hi[i])
                hi[i] = v;
            su[i] += v;
            fs[i] += v;
            if (v < mn[i])
                mn[i] = v;
            if (v > mx[i])
                mx[i] = v;
            if (v >= full) {
                ++hu[i];
                if (++rn[i] >= overAt)
                    os[i] = true;
            } else {
                rn[i] = 0;
            }
            ++hg[i * n + (v <= n ? 0 : Math.min(n - 1, Math.floor((v - 1) / n)))];
        }
        ++frameSets;
        ++sets;
        ++received;
        frames = totFrames;
        fresh = true;
    }

    // The display has shown what the fold holds: the highest, the mean and
    // the overs start again.
    // In place: it runs with every frame, and no one binds to these.
    function taken() {
        highest.fill(0);
        overSeen.fill(false);
        frameSum.fill(0);
        frameSets = 0;
        shownFrames = frames;
        fresh = false;
    }

    // Forgets the highest and the over of meter i (or of all), so that a
    // clear is not undone by a set that came before it; an over after it
    // takes three new sets at full scale.
    function forgetHighest(i: int) {
        for (let k = 0; k < count; ++k) {
            if (i < 0 || i === k) {
                highest[k] = 0;
                overSeen[k] = false;
                run[k] = 0;
            }
        }
    }

    function clearStatistics() {
        sum = filled(0);
        minimum = filled(Theme.full + 1);
        maximum = filled(0);
        hundreds = filled(0);
        histogram = new Array(count * bins).fill(0);
        sets = 0;
        statisticsCleared();
    }

    // A copy, so that it holds when frozen. With no sets there is no mean,
    // minimum or maximum: those are null.
    function statistics(): var {
        const rows = [];
        for (let i = 0; i < count; ++i) {
            rows.push({
                mean: sets > 0 ? sum[i] / sets : null,
                minimum: sets > 0 ? minimum[i] : null,
                maximum: sets > 0 ? maximum[i] : null,
                hundreds: hundreds[i],
                bins: histogram.slice(i * bins, (i + 1) * bins)
            });
        }
        return { meters: rows, sets: sets };
    }

    readonly property Connections intake: Connections {
        target: fold.sampler
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            fold.take([Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9], totFrames);
        }
    }
}
