// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

// One meter: peak hold, the over lamp, zone colours, its readout's pace
// and what its description says.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "Meter"

        function init() {
            makeScene(stage);
        }

        function test_peakHoldsThenFalls_data() {
            return [
                { tag: "no sets between", between: 0 },
                { tag: "one set between", between: 1 },
                { tag: "a set every 10 ms", between: 199 }
            ];
        }

        function test_peakHoldsThenFalls(data) {
            sendAt(1000, [80, 0, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            compare(meter(0).peak, 80);
            verify(childNamed(meter(0), "peakMarker").visible);
            verify(!childNamed(meter(1), "peakMarker").visible, "no marker on an empty bar");
            // However many sets arrive, only elapsed time moves the peak.
            for (let k = 1; k <= data.between; ++k)
                sendAt(1000 + k * 2000 / (data.between + 1), levels(1), "2");
            sendAt(2500, levels(1), "3");
            compare(meter(0).peak, 80, "held for 1.5 s");
            sendAt(3000, levels(1), "4");
            fuzzyCompare(meter(0).peak, 60, 1e-9, "falls at 40 per second");
            sendAt(3500, levels(1), "5");
            fuzzyCompare(meter(0).peak, 40, 1e-9);
            sendAt(10000, levels(1), "6");
            compare(meter(0).peak, 1, "never below the level");
            const marker = childNamed(meter(0), "peakMarker");
            verify(marker.visible);
        }

        function test_higherLevelRestartsHold() {
            sendAt(1000, levels(50), "1");
            sendAt(2000, levels(60), "2");
            sendAt(3400, levels(1), "3");
            compare(meter(0).peak, 60);
        }

        function test_overLatchesAndClears() {
            sendAt(1000, [99, 100, 0, 100, 0, 0, 0, 0, 0, 0], "1");
            verify(!meter(0).over);
            verify(meter(1).over);
            verify(meter(3).over);
            sendAt(1010, levels(1), "2");
            verify(meter(1).over, "stays lit");

            mouseClick(meter(1));
            verify(!meter(1).over, "a click clears its meter");
            verify(meter(3).over, "and no other");

            sendAt(1020, [100, 0, 0, 0, 0, 0, 0, 0, 0, 100], "3");
            keyClick(Qt.Key_C);
            for (let i = 0; i < 10; ++i) {
                verify(!meter(i).over);
                compare(meter(i).peak, meter(i).level);
            }
        }

        // The colour of the topmost lit part of a meter's bar.
        function topLitColour(m) {
            let colour = null;
            for (let z = 0; z < 3; ++z) {
                const lit = childNamed(childNamed(m, "zone" + z), "lit");
                if (lit.width > 0 && lit.height > 0)
                    colour = lit.color;
            }
            return colour;
        }

        function test_zones_data() {
            return [
                { tag: "69", level: 69, lit: "green", peak: "peakGreen" },
                { tag: "70", level: 70, lit: "amber", peak: "peakAmber" },
                { tag: "89", level: 89, lit: "amber", peak: "peakAmber" },
                { tag: "90", level: 90, lit: "red", peak: "peakRed" },
                { tag: "100", level: 100, lit: "red", peak: "peakRed" }
            ];
        }

        function test_zones(data) {
            scene.height = 540; // 500 px of bar and more: one pixel per level at least
            const values = [data.level, 0, 0, 0, 0, 0, 0, 0, 0, 0];
            sendAt(1000, values, "1");
            compare(topLitColour(meter(0)), Theme[data.lit]);
            compare(childNamed(meter(0), "peakMarker").color, Theme[data.peak]);
        }

        function test_descriptionSaysTheLamp() {
            sendAt(1000, [40, 100, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            compare(meter(1).Accessible.description, "", "an unfocused meter has none, which cannot go stale");
            keyClick(Qt.Key_0);
            compare(meter(0).Accessible.description, "Highest 40");
            keyClick(Qt.Key_1);
            compare(meter(1).Accessible.description, "Over");
            compare(meter(0).Accessible.description, "", "nor once the focus has gone");
            sendAt(1010, [0, 30, 0, 0, 0, 0, 0, 0, 0, 0], "2");
            keyClick(Qt.Key_C);
            compare(meter(1).lamp, "Highest 30", "a clear shows at once");
            sendAt(1020, [0, 70, 0, 0, 0, 0, 0, 0, 0, 0], "3");
            sendAt(1030, [0, 20, 0, 0, 0, 0, 0, 0, 0, 0], "4");
            scene.readings.refresh(meter(1));
            compare(meter(1).lamp, "Highest 70", "the highest since the clear");
            compare(meter(1).value, 20, "beside the level on screen, renewed with it");
        }

        // A set every 10 ms for 2 s: the bar at each frame, the readout a
        // few times a second, its text renewed only when it changes, and no
        // peak unseen.
        function test_readoutAtAReadingPace() {
            const readout = childNamed(meter(0), "readout");
            let changes = 0;
            let seen = 0;
            const count = () => { ++changes; seen = Math.max(seen, Number(readout.text)); };
            readout.textChanged.connect(count);
            for (let k = 0; k < 200; ++k) {
                const level = 40 + k % 3;
                // Once, a peak between two screen frames.
                if (k === 101)
                    standInData.send([100, 0, 0, 0, 0, 0, 0, 0, 0, 0], "peak");
                sendAt(1000 + 10 * k, [level, 0, 0, 0, 0, 0, 0, 0, 0, 0], String(k));
                compare(meter(0).level, level, "the bar at every frame");
            }
            readout.textChanged.disconnect(count);
            verify(changes <= 2000 / meter(0).readoutPace.interval + 1, "at most 4 a second: " + changes);
            verify(changes >= 4, "and it does change: " + changes);
            compare(seen, 100, "a peak between two changes is shown");
        }
    }
}
