// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import QtTest

// When the focused meter tells a screen reader of itself.
Item {
    id: stage
    width: 720
    height: 440

    SignalSpy {
        id: valueSpy
        signalName: "levelTold"
    }

    SignalSpy {
        id: otherSpy
        signalName: "levelTold"
    }

    SignalSpy {
        id: runningSpy
        signalName: "runningChanged"
    }

    SignalSpy {
        id: descriptionSpy
        signalName: "lampChanged"
    }

    OstrelTestCase {
        name: "Readings"

        function init() {
            makeScene(stage);
        }

        // Only the focused meter tells a listener of a change, once per
        // refresh at most; no meter does on its own with each set.
        function test_onlyTheFocusedMeterTellsOfChanges() {
            sendAt(1000, [100, 100, 100, 100, 100, 100, 100, 100, 100, 100], "1");
            keyClick(Qt.Key_3);
            valueSpy.target = meter(3);
            valueSpy.clear();
            otherSpy.target = meter(4);
            otherSpy.clear();
            for (let k = 0; k < 50; ++k)
                sendAt(1010 + 10 * k, levels(k + 20), String(k + 2));
            compare(valueSpy.count, 0, "not with the sets");
            scene.readings.refresh(meter(3));
            compare(valueSpy.count, 1, "a refresh tells of the new level");
            scene.readings.refresh(meter(3));
            compare(valueSpy.count, 1, "and not again while it holds");
            compare(otherSpy.count, 0, "an unfocused meter never tells");
        }

        // The focused meter's reading holds between refreshes, so that it is
        // the same twice in one reading; frozen, it is the level on screen.
        function test_focusedMeterReadingHolds() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            compare(meter(3).value, 13, "with the focus, the level on screen");
            sendAt(1010, levels(40), "2");
            compare(meter(3).value, 13, "then as of the last refresh");
            compare(meter(4).value, 44, "while the others follow the screen");
            scene.readings.refresh(meter(3));
            compare(meter(3).value, 43, "a refresh renews it");
            sendAt(1020, levels(70), "3");
            keyClick(Qt.Key_F);
            compare(meter(3).value, 73, "frozen, the level on screen, told once");
            keyClick(Qt.Key_4);
            compare(meter(3).value, 73, "and it stays with the screen once the focus has gone");
        }

        // Resting on a meter, each refresh changes one thing at most, so that
        // a screen reader that speaks both value and description says one;
        // the lamp's news goes first, the level waits a turn.
        function test_oneChangePerRefresh() {
            sendAt(1000, levels(42), "1");
            keyClick(Qt.Key_3);
            valueSpy.target = meter(3);
            descriptionSpy.target = meter(3);
            // Each row: the level sent before a refresh, and what it tells.
            const rows = [[30, "value"], [60, "description"], [60, "value"], [61, "description"],
                          [61, "value"], [61, "nothing"], [100, "description"], [20, "value"], [20, "nothing"]];
            for (let k = 0; k < rows.length; ++k) {
                sendAt(1100 + 100 * k, [0, 0, 0, rows[k][0], 0, 0, 0, 0, 0, 0], String(k + 2));
                valueSpy.clear();
                descriptionSpy.clear();
                scene.readings.refresh(meter(3));
                const told = descriptionSpy.count ? "description" : valueSpy.count ? "value" : "nothing";
                compare(told, rows[k][1], "row " + k);
                verify(valueSpy.count + descriptionSpy.count <= 1, "row " + k + ": one thing");
            }
            compare(meter(3).Accessible.description, "Over");
        }

        function test_focusReadingIsCompleteBeforeItLands() {
            sendAt(1000, [0, 0, 0, 100, 0, 0, 0, 0, 0, 0], "1");
            descriptionSpy.target = meter(3);
            descriptionSpy.clear();
            let atFocus = "";
            const seen = () => { if (meter(3).activeFocus && atFocus === "") atFocus = meter(3).Accessible.description; };
            meter(3).activeFocusChanged.connect(seen);
            keyClick(Qt.Key_3);
            meter(3).activeFocusChanged.disconnect(seen);
            compare(atFocus, "Over");
            compare(descriptionSpy.count, 1);
        }

        // The periodic readings, running and stopped by R: each tick of the
        // readings' timer while the focus rests on meter 3.
        function test_periodicReadings_data() {
            return [
                { tag: "running", keys: [], told: 1, lampChanges: 2, lamp: "Over" },
                { tag: "stopped by R", keys: [Qt.Key_R], told: 0, lampChanges: 0, lamp: "Highest 13" },
                { tag: "R twice: running again", keys: [Qt.Key_R, Qt.Key_R], told: 1, lampChanges: 2, lamp: "Over" }
            ];
        }

        function test_periodicReadings(data) {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            for (const key of data.keys)
                keyClick(key);
            valueSpy.target = meter(3);
            valueSpy.clear();
            descriptionSpy.target = meter(3);
            descriptionSpy.clear();
            verify(scene.readings.timer.running, "the timer runs while the focus rests on a meter");
            // The promised pace: a reading every 2 seconds at most.
            compare(scene.readings.timer.interval, 2000, "a reading every 2 s");
            // Each a new lamp, a new lamp, then a new level alone.
            const steps = [40, 100, 55];
            for (let k = 0; k < steps.length; ++k) {
                sendAt(1100 + 100 * k, [0, 0, 0, steps[k], 0, 0, 0, 0, 0, 0], String(k + 2));
                scene.readings.timer.triggered();
                compare(meter(3).value, steps[k], "what is read is the level on screen, at step " + k);
            }
            compare(valueSpy.count, data.told, "levels told");
            compare(meter(3).lamp, data.lamp, "the lamp as of the last reading");
            compare(descriptionSpy.count, data.lampChanges, "lamp changes told");
            keyClick(Qt.Key_4);
            compare(meter(4).lamp, "Highest 14", "read on focus in either case");
            compare(meter(4).value, 0);
        }

        // The timer starts again with each meter the focus lands on, so that
        // no reading follows the focus's own sooner than an interval.
        function test_intervalFromEachFocus() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            runningSpy.target = scene.readings.timer;
            runningSpy.clear();
            keyClick(Qt.Key_4);
            verify(runningSpy.count >= 2, "stopped and started again");
            verify(scene.readings.timer.running);
            keyClick(Qt.Key_F);
            runningSpy.clear();
            keyClick(Qt.Key_5);
            verify(!scene.readings.timer.running, "and not started while frozen");
        }

        function test_frozenTellsOnceOnlyWhenRunning_data() {
            return [
                { tag: "readings running", keys: [], told: 1 },
                { tag: "readings stopped", keys: [Qt.Key_R], told: 0 }
            ];
        }

        function test_frozenTellsOnceOnlyWhenRunning(data) {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            for (const key of data.keys)
                keyClick(key);
            sendAt(1100, levels(30), "2");
            valueSpy.target = meter(3);
            valueSpy.clear();
            keyClick(Qt.Key_F);
            compare(valueSpy.count, data.told);
            compare(meter(3).value, 33, "the frozen level is what is read");
            verify(!scene.readings.timer.running, "and nothing more while frozen");
        }
    }
}
