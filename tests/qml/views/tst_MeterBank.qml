// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."

// The bank: what the fold holds, taken up at each screen frame, and the
// meters laid out in either orientation.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "MeterBank"

        function init() {
            makeScene(stage);
        }

        function test_setUpdatesReadouts() {
            sendAt(1000, [5, 17, 100, 1, 69, 70, 89, 90, 42, 8], "12345");
            const expected = [5, 17, 100, 1, 69, 70, 89, 90, 42, 8];
            for (let i = 0; i < 10; ++i) {
                compare(meter(i).level, expected[i]);
                compare(childNamed(meter(i), "readout").text, String(expected[i]), "the first at once");
            }
            compare(childNamed(scene, "frameCount").text, "12345");
            // The bars follow every frame; the numbers keep a reading pace.
            sendAt(1010, levels(20), "-2147483648");
            compare(meter(9).level, 29);
            compare(childNamed(meter(9), "readout").text, "8", "a readout waits");
            compare(childNamed(scene, "frameCount").text, "12345", "and so does the frame count");
            sendAt(1250, levels(1), "5");
            compare(childNamed(meter(9), "readout").text, "29", "then shows the highest since its last change");
            compare(childNamed(scene, "frameCount").text, "12345", "the frame count has a slower pace");
            sendAt(1500, levels(1), "6");
            compare(childNamed(meter(9), "readout").text, "10");
            compare(childNamed(scene, "frameCount").text, "6", "the latest, not the highest");
            sendAt(1510, levels(2), "-2147483648");
            keyClick(Qt.Key_F);
            compare(childNamed(meter(9), "readout").text, "11", "frozen, the numbers show what they hold");
            compare(childNamed(scene, "frameCount").text, "-2147483648");
        }

        function test_framesFoldedBetweenScreenFrames() {
            scene.clock.manualTime = 1000;
            standInData.send([100, 40, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            standInData.send([3, 90, 0, 0, 0, 0, 0, 0, 0, 0], "2");
            standInData.send([5, 20, 0, 0, 0, 0, 0, 0, 0, 0], "3");
            compare(meter(0).level, 0, "nothing shown before the frame");
            takeUp();
            compare(meter(0).level, 5, "the latest level");
            verify(meter(0).over, "an over between frames still latches");
            compare(meter(0).peak, 100, "and still sets the peak");
            compare(meter(1).peak, 90);
            compare(childNamed(scene, "frameCount").text, "3");
            sendAt(1010, levels(1), "4");
            compare(meter(1).peak, 90, "the highest starts again after a frame");
        }

        function test_takenUpByItself() {
            standInData.send(levels(30), "9");
            tryCompare(meter(0), "level", 30, 500);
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
            sendAt(1000, new Array(10).fill(100), "1");
            sendAt(1010, levels(10), "2");
            keyClick(Qt.Key_F);
            // Folded, not shown: a clear forgets these too.
            standInData.send(new Array(10).fill(90), "3");
            standInData.send(levels(20), "4");
            if (data.clear < 0)
                keyClick(Qt.Key_C);
            else
                mouseClick(meter(data.clear));
            standInData.send(levels(30), "5");
            keyClick(Qt.Key_F);
            for (let i = 0; i < 10; ++i) {
                const cleared = data.clear < 0 || data.clear === i;
                compare(meter(i).level, 30 + i, "the latest set, meter " + i);
                compare(meter(i).over, !cleared, "over kept only where not cleared, meter " + i);
                compare(meter(i).peak, cleared ? 30 + i : 100, "peak kept only where not cleared, meter " + i);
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
            compare(meter(0).level, 10);
            compare(meter(0).peak, 10);
            compare(childNamed(meter(0), "readout").text, "10");
            compare(childNamed(scene, "frameCount").text, "100");
            compare(childNamed(scene, "rateText").text, rateText);

            keyClick(Qt.Key_F);
            compare(standInData.freezeCalls, 1, "resuming does not freeze again");
            verify(!childNamed(scene, "frozenBadge").visible);
            verify(!freeze.checked, "unchecked again");
            compare(meter(0).level, 70, "the latest set at once");
            compare(childNamed(scene, "frameCount").text, "102");
        }

        function test_minimisedFoldsWithoutShowing() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_2);
            standInWidget.visibility = 3;
            verify(scene.clock.paused, "no per-frame work while minimised");
            standInData.send([10, 10, 100, 10, 10, 10, 10, 10, 10, 10], "2");
            standInData.send(levels(40), "3");
            takeUp();
            compare(meter(2).level, 12, "the display waits");
            compare(meter(2).value, 12, "and so does what a screen reader reads");
            compare(childNamed(scene, "frameCount").text, "1");
            standInWidget.visibility = 2;
            takeUp();
            compare(meter(2).level, 42, "the latest set on restore");
            verify(meter(2).over, "with the over that came meanwhile");
            compare(meter(2).peak, 100, "and its peak");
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
                    compare(meter(i).value, meter(i).level, "meter " + i + ", set " + k);
            }
            keyClick(Qt.Key_F);
            standInData.send(levels(80), "9");
            for (let i = 0; i < 10; ++i)
                compare(meter(i).value, 21 + i, "frozen, as the frozen screen shows");
        }
    }
}
