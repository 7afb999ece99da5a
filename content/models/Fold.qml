// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Takes in every set the feed sends, between two screen frames or while the
// display is frozen or minimised, so nothing is lost. Per meter it keeps the
// latest level, the highest since the display last took it up, and the
// statistics since the last clear.
QtObject {
    id: fold

    // The feed (audData); a test may hand sets to take() instead.
    property var sampler: null

    readonly property int count: Theme.meterCount

    property var levels: filled(0)
    property var highest: filled(0)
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
    property real sets: 0

    signal statisticsCleared()

    function filled(value: int): var {
        return new Array(count).fill(value);
    }

    function take(values: var, totFrames: string) {
        for (let i = 0; i < count; ++i) {
            const v = +values[i];
            levels[i] = v;
            if (v > highest[i])
                highest[i] = v;
            sum[i] += v;
            if (v < minimum[i])
                minimum[i] = v;
            if (v > maximum[i])
                maximum[i] = v;
            if (v >= Theme.full)
                ++hundreds[i];
        }
        ++sets;
        ++received;
        frames = totFrames;
        fresh = true;
    }

    // The display has shown what the fold holds: the highest starts again.
    function taken() {
        forgetHighest(-1);
        shownFrames = frames;
        fresh = false;
    }

    // Forgets the highest of meter i (or of all), so that a clear is not
    // undone by a set that came before it.
    function forgetHighest(i: int) {
        if (i < 0)
            highest = filled(0);
        else
            highest[i] = 0;
    }

    function clearStatistics() {
        sum = filled(0);
        minimum = filled(Theme.full + 1);
        maximum = filled(0);
        hundreds = filled(0);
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
                hundreds: hundreds[i]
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
