// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import QtTest

// What a screen reader reads of the focused meter, and when it is told.
Item {
    id: stage
    width: 720
    height: 440

    SignalSpy {
        id: toldSpy
        signalName: "levelTold"
    }

    SignalSpy {
        id: runningSpy
        signalName: "runningChanged"
    }

    SignalSpy {
        id: descriptionSpy
        signalName: "descriptionChanged"
    }

    OstrelTestCase {
        name: "Readings"

        function init() {
            makeScene(stage);
            toldSpy.target = scene.readings;
            toldSpy.clear();
            descriptionSpy.target = scene.readings;
            descriptionSpy.clear();
        }

        // Meter 3 at `level`, the others empty.
        function three(level: int): var {
            return [0, 0, 0, level, 0, 0, 0, 0, 0, 0];
        }

        // Three sets at full scale on meter 3: an over.
        function overAt(time: real) {
            for (let k = 0; k < 3; ++k)
                standInData.send(three(100), "over");
            sendAt(time, three(100), "over");
        }

        // Only the focused meter tells a listener of a change, once per
        // refresh at most; no meter does on its own with each set.
        function test_onlyTheFocusedMeterTellsOfChanges() {
            sendAt(1000, levels(90), "1");
            keyClick(Qt.Key_3);
            toldSpy.clear();
            for (let k = 0; k < 50; ++k)
                sendAt(1010 + 10 * k, levels(k + 20), String(k + 2));
            compare(toldSpy.count, 0, "not with the sets");
            scene.readings.refresh();
            compare(toldSpy.count, 1, "a refresh tells of the new level");
            compare(toldSpy.signalArguments[0][0], 3, "the focused meter's");
            scene.readings.refresh();
            compare(toldSpy.count, 1, "and not again while it holds");
        }

        // The focused meter's reading holds between refreshes, so that it is
        // the same twice in one reading; frozen, it is the level on screen.
        function test_focusedMeterReadingHolds() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            compare(meter(3).value, 13, "with the focus, the level on screen");
            sendAt(1010, levels(40), "2");
            compare(meter(3).value, 13, "then as of the last refresh");
            compare(meter(4).value, 44, "while the others follow the bar");
            scene.readings.refresh();
            compare(meter(3).value, 43, "a refresh renews it");
            sendAt(1020, levels(70), "3");
            keyClick(Qt.Key_F);
            compare(meter(3).value, 73, "frozen, the level on screen, told once");
            keyClick(Qt.Key_4);
            compare(meter(3).value, 73, "and it stays with the screen once the focus has gone");
            sendAt(1520, levels(1), "4");
            compare(meter(4).value, model(4).shownLevel, "what is read is the level the bar shows");
            compare(meter(4).value, 74, "held while frozen");
        }

        // Resting on a meter, each refresh changes one thing at most, so that
        // a screen reader that speaks both value and description says one;
        // a new highest goes first, the level waits a turn. Sets 3 s apart,
        // so that the bar shows each.
        function test_oneChangePerRefresh() {
            sendAt(1000, three(45), "1");
            keyClick(Qt.Key_3);
            const rows = [[30, "value"], [60, "description"], [60, "value"], [61, "description"],
                          [61, "value"], [61, "nothing"], [20, "value"], [20, "nothing"]];
            for (let k = 0; k < rows.length; ++k) {
                sendAt(4000 + 3000 * k, three(rows[k][0]), String(k + 2));
                toldSpy.clear();
                descriptionSpy.clear();
                scene.readings.refresh();
                const told = descriptionSpy.count ? "description" : toldSpy.count ? "value" : "nothing";
                compare(told, rows[k][1], "row " + k);
                verify(toldSpy.count + descriptionSpy.count <= 1, "row " + k + ": one thing");
                compare(meter(3).value, rows[k][0], "row " + k + ": the level on screen");
            }
            compare(meter(3).Accessible.description, "Highest 61");
        }

        // "Over" only while the lamp is lit: said as it lights, and gone as
        // it goes dark, between two refreshes too.
        function test_overFollowsTheLamp() {
            sendAt(1000, three(50), "1");
            keyClick(Qt.Key_3);
            compare(meter(3).Accessible.description, "Highest 50");
            standInData.send(three(100), "2");
            standInData.send(three(100), "3");
            sendAt(1010, three(99), "4");
            compare(meter(3).Accessible.description, "Highest 50", "two sets at full scale are no over");
            overAt(1100);
            compare(meter(3).Accessible.description, "Over", "lit: at once");
            compare(meter(3).value, 50, "the level waits for its reading");
            sendAt(3090, three(1), "5");
            compare(meter(3).Accessible.description, "Over", "lit until 2 s after the last at full scale");
            sendAt(3100, three(1), "6");
            compare(meter(3).Accessible.description, "Highest 100", "dark: at once");
            overAt(3200);
            compare(meter(3).Accessible.description, "Over");
            keyClick(Qt.Key_C);
            compare(meter(3).Accessible.description, "Highest 100", "C: at once, the highest as the bar shows");
            compare(meter(3).value, 100);
            sendAt(6000, three(30), "7");
            mouseClick(meter(3));
            compare(meter(3).Accessible.description, "Highest 30", "and so for a click");
        }

        // The lamp's news: the readings tell it as it lights and goes dark;
        // where a screen reader does not say a description's change by
        // itself, the scene tells it as it tells a step.
        function test_lampToldWhereNotSaidByItself_data() {
            return [
                { tag: "description changes said", spoken: true, notices: [] },
                { tag: "description changes not said", spoken: false, notices: ["Over", "Highest 100"] }
            ];
        }

        function test_lampToldWhereNotSaidByItself(data) {
            scene.platform.announces = false;
            scene.platform.namesSpoken = data.spoken;
            const told = [];
            const notices = [];
            const lamp = (words) => told.push(words);
            const notice = () => { if (scene.speech.noticeShown) notices.push(scene.speech.notice); };
            scene.readings.lampTold.connect(lamp);
            scene.speech.noticeShownChanged.connect(notice);
            sendAt(1000, three(50), "1");
            keyClick(Qt.Key_3);
            overAt(1100);
            sendAt(3100, three(1), "2");
            scene.readings.lampTold.disconnect(lamp);
            scene.speech.noticeShownChanged.disconnect(notice);
            compare(told, ["Over", "Highest 100"], "lit, then dark");
            compare(notices, data.notices);
        }

        function test_focusReadingIsCompleteBeforeItLands() {
            overAt(1000);
            let atFocus = "";
            const seen = () => { if (meter(3).activeFocus && atFocus === "") atFocus = meter(3).Accessible.description; };
            meter(3).activeFocusChanged.connect(seen);
            keyClick(Qt.Key_3);
            meter(3).activeFocusChanged.disconnect(seen);
            compare(atFocus, "Over");
            compare(descriptionSpy.count, 1, "made once");
            compare(meter(2).Accessible.description, "", "an unfocused meter has none, which cannot go stale");
            keyClick(Qt.Key_2);
            compare(meter(3).Accessible.description, "", "nor once the focus has gone");
            keyClick(Qt.Key_Tab);
            verify(meter(3).activeFocus);
            compare(meter(3).Accessible.description, "Over", "Tab makes it ready too");
        }

        // The periodic readings, running and stopped by R: each tick of the
        // readings' timer while the focus rests on meter 3.
        function test_periodicReadings_data() {
            return [
                { tag: "running", keys: [], told: 1, changes: 2, description: "Highest 55" },
                { tag: "stopped by R", keys: [Qt.Key_R], told: 0, changes: 0, description: "Highest 13" },
                { tag: "R twice: running again", keys: [Qt.Key_R, Qt.Key_R], told: 1, changes: 2, description: "Highest 55" }
            ];
        }

        function test_periodicReadings(data) {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            for (const key of data.keys)
                keyClick(key);
            toldSpy.clear();
            descriptionSpy.clear();
            verify(scene.readings.timer.running, "the timer runs while the focus rests on a meter");
            compare(scene.readings.timer.interval, 2000, "a reading every 2 s");
            // A new highest, another, then a new level alone.
            const steps = [40, 55, 50];
            for (let k = 0; k < steps.length; ++k) {
                sendAt(4000 + 3000 * k, three(steps[k]), String(k + 2));
                scene.readings.timer.triggered();
                compare(meter(3).value, steps[k], "what is read is the level on screen, at step " + k);
            }
            compare(toldSpy.count, data.told, "levels told");
            compare(meter(3).Accessible.description, data.description, "as of the last reading");
            compare(descriptionSpy.count, data.changes, "descriptions changed");
            keyClick(Qt.Key_4);
            compare(meter(4).Accessible.description, "Highest 14", "read on focus in either case");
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
            toldSpy.clear();
            keyClick(Qt.Key_F);
            compare(toldSpy.count, data.told);
            compare(meter(3).value, 33, "the frozen level is what is read");
            verify(!scene.readings.timer.running, "and nothing more while frozen");
        }
    }
}
