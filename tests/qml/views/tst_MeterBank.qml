// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."

// The bank: the meters bound to their models, taken up by the frame clock,
// laid out in either orientation.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "MeterBank"

        function init() {
            makeScene(stage);
        }

        // The numbers show the models' readouts, at once at the first set.
        function test_readoutsBind() {
            sendAt(1000, [5, 17, 100, 1, 69, 70, 89, 90, 42, 8], "12345");
            const expected = [5, 17, 100, 1, 69, 70, 89, 90, 42, 8];
            for (let i = 0; i < 10; ++i)
                compare(childNamed(meter(i), "readout").text, String(expected[i]), "the first at once");
            for (const t of [1010, 1250, 1500]) {
                sendAt(t, levels(20), "2");
                for (let i = 0; i < 10; ++i)
                    compare(childNamed(meter(i), "readout").text, String(model(i).readout), "meter " + i + " at " + t);
            }
        }

        function test_takenUpByItself() {
            standInData.send(levels(30), "9");
            tryCompare(model(0), "level", 30, 500);
            compare(childNamed(scene, "frameCount").text, "9");
        }

        // The meter a click clears, or all (-1) by C; the others keep theirs.
        function test_clearForgetsEarlierSets_data() {
            return [
                { tag: "all, by C", clear: -1 },
                { tag: "meter 0, by a click", clear: 0 },
                { tag: "meter 1, by a click", clear: 1 },
                { tag: "meter 9, by a click", clear: 9 }
            ];
        }

        function test_clearForgetsEarlierSets(data) {
            // Shown: an over and a held peak of 100 everywhere.
            for (let k = 0; k < 3; ++k)
                standInData.send(new Array(10).fill(100), "1");
            sendAt(1000, new Array(10).fill(100), "1");
            sendAt(1500, levels(10), "2");
            keyClick(Qt.Key_F);
            // Folded, not shown: a clear forgets this over too.
            for (let k = 0; k < 3; ++k)
                standInData.send(new Array(10).fill(100), "3");
            standInData.send(levels(20), "4");
            if (data.clear < 0)
                keyClick(Qt.Key_C);
            else
                mouseClick(meter(data.clear));
            standInData.send(levels(30), "5");
            keyClick(Qt.Key_F);
            for (let i = 0; i < 10; ++i) {
                const cleared = data.clear < 0 || data.clear === i;
                compare(model(i).over, !cleared, "over kept only where not cleared, meter " + i);
                compare(model(i).peak, cleared ? 80 : 100, "peak kept only where not cleared, meter " + i);
                compare(model(i).highest, cleared ? 80 : 100, "and the highest, meter " + i);
            }
        }

        function test_freezeHoldsEverything() {
            sendAt(1000, levels(10), "100");
            const rateText = childNamed(scene, "rateText").text;
            const freeze = childNamed(scene, "freezeButton");
            verify(!freeze.checked, "unchecked while the display runs");
            keyClick(Qt.Key_F);
            compare(standInData.freezeCalls, 1);
            verify(childNamed(scene, "frozenBadge").visible);
            compare(freeze.Accessible.name, "Freeze", "a toggle keeps its name");
            verify(freeze.checked);

            sendAt(3000, levels(60), "101");
            sendAt(9000, levels(70), "102");
            scene.feedRate.update();
            verify(scene.clock.paused, "no frame ticks while frozen");
            takeUp();
            compare(model(0).level, 10);
            compare(model(0).peak, 10);
            compare(childNamed(meter(0), "readout").text, "10");
            compare(childNamed(scene, "frameCount").text, "100");
            compare(childNamed(scene, "rateText").text, rateText);

            keyClick(Qt.Key_F);
            compare(standInData.freezeCalls, 1, "resuming does not freeze again");
            verify(!childNamed(scene, "frozenBadge").visible);
            verify(!freeze.checked, "unchecked again");
            compare(model(0).level, 70, "the highest since at once");
            compare(childNamed(scene, "frameCount").text, "102");
        }

        function test_minimisedFoldsWithoutShowing() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_2);
            standInWidget.visibility = 3;
            verify(scene.clock.paused, "no per-frame work while minimised");
            for (let k = 0; k < 3; ++k)
                standInData.send([10, 10, 100, 10, 10, 10, 10, 10, 10, 10], "2");
            standInData.send(levels(40), "3");
            takeUp();
            compare(model(2).level, 12, "the display waits");
            compare(meter(2).value, 12, "and so does what a screen reader reads");
            compare(childNamed(scene, "frameCount").text, "1");
            standInWidget.visibility = 2;
            compare(model(2).level, 100, "the highest since, on restore");
            verify(model(2).over, "with the over that came meanwhile");
            compare(childNamed(scene, "frameCount").text, "3");
        }

        function test_orientation_data() {
            return [
                { tag: "strip", w: 1600, h: 240, horizontal: true },
                { tag: "default", w: 720, h: 440, horizontal: false },
                { tag: "tall", w: 360, h: 900, horizontal: false }
            ];
        }

        function test_orientation(data) {
            scene.width = data.w;
            scene.height = data.h;
            compare(scene.horizontal, data.horizontal);
            for (let i = 0; i < 10; ++i) {
                const m = meter(i);
                compare(m.width > m.height, data.horizontal, "meter " + i);
                if (i > 0) {
                    const prev = meter(i - 1);
                    verify(data.horizontal ? m.y >= prev.y + prev.height : m.x >= prev.x + prev.width,
                           "meters do not overlap");
                }
            }
        }

        // Any meter, focused or not, reads the level on screen at that moment.
        function test_everyMeterReadsTheLevelOnScreen() {
            for (let k = 0; k < 3; ++k) {
                sendAt(1000 + 10 * k, levels(10 * k + 1), String(k));
                for (let i = 0; i < 10; ++i)
                    compare(meter(i).value, model(i).shownLevel, "meter " + i + ", set " + k);
            }
            keyClick(Qt.Key_F);
            standInData.send(levels(80), "9");
            for (let i = 0; i < 10; ++i)
                compare(meter(i).value, 21 + i, "frozen, as the frozen screen shows");
        }
    }
}
