// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/models"

// One meter's display, frame by frame on a manual clock: the bar's
// ballistics, the average, the peak's hold and fall, the lamp's hold, the
// clear and the readout's pace.
Item {
    id: stage

    Component {
        id: modelComponent
        MeterModel {
            index: 0
        }
    }

    TestCase {
        name: "MeterModel"
        property MeterModel m

        function init() {
            m = createTemporaryObject(modelComponent, stage);
        }

        // Frames every 10 ms from `from` to `to`, each with one set of
        // `level` (highest and mean alike).
        function run(from: real, to: real, level: real) {
            for (let t = from; t <= to; t += 10)
                m.frame(level, level, false, t);
        }

        // A step 100 -> 0: at once to 100, then down at 40 % of the scale a
        // second, however the frames fall.
        function test_ballistics_data() {
            return [
                { tag: "a frame every 10 ms", step: 10 },
                { tag: "a frame every 16.7 ms", step: 1000 / 60 },
                { tag: "a frame every 100 ms", step: 100 }
            ];
        }

        function test_ballistics(data) {
            m.frame(0, 0, false, 1000);
            m.frame(100, 100, false, 1000 + data.step);
            compare(m.level, 100, "within one frame to the highest");
            const start = 1000 + data.step;
            let at150 = NaN;
            for (let t = start + data.step; t <= start + 2600 + data.step; t += data.step) {
                m.frame(0, 0, false, t);
                if (isNaN(at150) && t >= start + 150)
                    at150 = m.level + 40 * (t - start - 150) / 1000;
                if (t - start <= 2600)
                    verify(m.level >= 100 - 40 * (t - start) / 1000 - 1e-9, "no faster than 40 a second at " + t);
            }
            verify(at150 >= 93 && at150 <= 95, "93 to 95 at +150 ms: " + at150);
            m.frame(0, 0, false, start + 2600);
            compare(m.level, 0, "empty by +2.6 s");
            compare(m.shownLevel, 0);
        }

        // Between two frames 50 ms apart the bar moves 2 at most, unless a
        // higher set came; one that did lifts it to itself.
        function test_barFallsSlowlyRisesAtOnce() {
            m.frame(80, 80, false, 1000);
            m.frame(30, 30, false, 1050);
            fuzzyCompare(m.level, 78, 1e-9, "2 in 50 ms");
            m.frame(79, 79, false, 1100);
            compare(m.level, 79, "a higher set lifts it");
            m.frame(76.5, 76.5, false, 1150);
            compare(m.level, 77, "a set below the fall is not seen");
            compare(m.shownLevel, 77);
        }

        // An exponential average: 63 % of a step in 300 ms, whatever the
        // frame rate.
        function test_average_data() {
            return [
                { tag: "every 10 ms", step: 10 },
                { tag: "every 50 ms", step: 50 }
            ];
        }

        function test_average(data) {
            m.frame(0, 0, false, 1000);
            for (let t = 1000 + data.step; t <= 1300; t += data.step)
                m.frame(100, 100, false, t);
            fuzzyCompare(m.average, 100 * (1 - Math.exp(-1)), 1e-6, "one time constant");
            for (let t = 1300 + data.step; t <= 4300; t += data.step)
                m.frame(100, 40, false, t);
            fuzzyCompare(m.average, 40, 0.01, "the mean of the sets, not their highest");
            m.frame(100, 100, false, 4300 + data.step);
            fuzzyCompare(m.drawnAverage, 40, 0.01, "drawn at most every 100 ms");
            m.frame(100, 100, false, 4400);
            compare(m.drawnAverage, m.average, "and then as it is");
            compare(m.level, 100, "while the bar shows the highest");
        }

        function test_peakHoldsThenFalls() {
            m.frame(80, 80, false, 1000);
            run(1010, 2500, 1);
            compare(m.peak, 80, "held for 1.5 s");
            m.frame(1, 1, false, 3000);
            fuzzyCompare(m.peak, 60, 1e-9, "then falls at 40 a second");
            m.frame(1, 1, false, 3500);
            fuzzyCompare(m.peak, 40, 1e-9);
            m.frame(1, 1, false, 10000);
            compare(m.peak, 1, "never below the bar");
            m.frame(50, 50, false, 11000);
            m.frame(60, 60, false, 12000);
            m.frame(1, 1, false, 13400);
            compare(m.peak, 60, "a higher level starts the hold again");
        }

        // The lamp is lit by an over and goes dark 2 s after the last set
        // at full scale of the last over.
        function test_overHold() {
            m.frame(100, 100, false, 1000);
            verify(!m.over, "a set at full scale is no over by itself");
            m.frame(100, 100, true, 1010);
            verify(m.over, "an over lights it");
            m.frame(100, 100, true, 1500);
            run(1510, 3490, 1);
            verify(m.over, "lit until 2 s after the last");
            m.frame(1, 1, false, 3500);
            verify(!m.over, "dark 2 s after it");
            m.frame(100, 100, true, 4000);
            m.clear(4010);
            verify(!m.over, "a clear puts it out at once");
            m.frame(1, 1, false, 4020);
            verify(!m.over, "and it stays out");
        }

        function test_clear() {
            m.frame(100, 100, true, 1000);
            m.frame(30, 30, false, 1010);
            compare(m.highest, 100);
            m.clear(1010);
            compare(m.highest, m.shownLevel, "the highest starts from the bar");
            compare(m.peak, m.level, "and so does the peak");
            verify(!m.over);
        }

        // The readout: at most four changes a second, each the highest the
        // bar reached since the last, so that no peak goes unseen.
        function test_readoutAtAReadingPace() {
            let changes = 0;
            let seen = 0;
            const count = () => { ++changes; seen = Math.max(seen, m.readout); };
            m.readoutChanged.connect(count);
            for (let k = 0; k < 200; ++k)
                m.frame(k === 101 ? 100 : 40 + k % 3, 40, false, 1000 + 10 * k);
            m.readoutChanged.disconnect(count);
            verify(changes <= 2000 / m.readoutPace.interval + 1, "at most 4 a second: " + changes);
            verify(changes >= 4, "and it does change: " + changes);
            compare(seen, 100, "a peak between two changes is shown");
            m.frame(90, 90, false, 2995);
            m.frame(40, 40, false, 2998);
            verify(m.readout !== 90, "90 waits its turn");
            m.hold();
            compare(m.readout, 90, "held, what waits shows at once");
            // The readout tells the bar's story: after a peak, it follows
            // the bar down, within the 20 it falls in two of the readout's
            // intervals (the highest since the last change, shown until the
            // next).
            m.frame(100, 100, false, 5000);
            for (let t = 5010; t <= 5600; t += 10) {
                m.frame(10, 10, false, t);
                verify(m.readout >= m.shownLevel && m.readout <= m.shownLevel + 20,
                       "readout " + m.readout + " beside a bar of " + m.shownLevel + " at " + t);
            }
        }
    }
}
