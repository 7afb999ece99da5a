// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../content"

// The test case itself is invisible, so the scene is made in this item.
Item {
    id: stage
    width: 720
    height: 440

    FrameAnimation {
        id: witness
        running: false
    }

    SignalSpy {
        id: valueSpy
        signalName: "levelTold"
    }

    SignalSpy {
        id: otherSpy
        signalName: "levelTold"
    }

    SignalSpy {
        id: descriptionSpy
        signalName: "accessibleTextChanged"
    }

    SignalSpy {
        id: announceSpy
        signalName: "announce"
    }

    SignalSpy {
        id: clearedSpy
        signalName: "cleared"
    }

    Component {
        id: sceneComponent
        Ostrel {}
    }

    TestCase {
        id: testCase
        name: "Scene"
        when: windowShown

        // The stand-ins, named once here: past a name it cannot see, qmllint
        // stops checking the rest of a function.
        readonly property var standInData: audData
        readonly property var standInWidget: mainWidget
        property Ostrel scene
        property Controller ctl

        function levels(first) {
            const l = [];
            for (let i = 0; i < 10; ++i)
                l.push(first + i);
            return l;
        }

        // One set, and the screen frame that takes it up.
        function sendAt(time, values, frames) {
            ctl.clock.manualTime = time;
            standInData.send(values, frames);
            ctl.takeUp();
        }

        function sets(n) {
            for (let k = 0; k < n; ++k)
                standInData.send(levels(1), String(k));
        }

        function meter(i) {
            return (findChild(scene, "bank") as MeterBank).meter(i);
        }

        function childNamed(item, name) {
            const found = findChild(item, name);
            verify(found !== null, "no child " + name);
            return found;
        }

        function findChildren(item, name) {
            let found = [];
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.objectName === name)
                    found.push(child);
                found = found.concat(findChildren(child, name));
            }
            return found;
        }

        function init() {
            standInData.reset();
            standInWidget.reset();
            scene = createTemporaryObject(sceneComponent, stage);
            ctl = scene.controller;
            ctl.clock.manualTime = 1000;
            announceSpy.target = ctl;
            announceSpy.clear();
            clearedSpy.target = ctl;
            clearedSpy.clear();
            scene.forceActiveFocus();
            verify(meter(9) !== null);
        }

        function cleanup() {
            standInData.stopSampling();
        }

        // --- the feed on screen ---

        function test_setUpdatesReadouts() {
            sendAt(1000, [5, 17, 100, 1, 69, 70, 89, 90, 42, 8], "12345");
            const expected = [5, 17, 100, 1, 69, 70, 89, 90, 42, 8];
            for (let i = 0; i < 10; ++i) {
                compare(meter(i).level, expected[i]);
                compare(childNamed(meter(i), "readout").text, String(expected[i]));
                compare(childNamed(meter(i), "label").text, String(i));
            }
            compare(childNamed(scene, "frameCount").text, "12345");
            sendAt(1010, levels(20), "-2147483648");
            compare(childNamed(scene, "frameCount").text, "-2147483648");
            compare(childNamed(meter(9), "readout").text, "29");
        }

        function test_framesFoldedBetweenScreenFrames() {
            ctl.clock.manualTime = 1000;
            standInData.send([100, 40, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            standInData.send([3, 90, 0, 0, 0, 0, 0, 0, 0, 0], "2");
            standInData.send([5, 20, 0, 0, 0, 0, 0, 0, 0, 0], "3");
            compare(meter(0).level, 0, "nothing shown before the frame");
            ctl.takeUp();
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

        function test_clearForgetsEarlierSets_data() {
            return [
                { tag: "all, by C", clear: "all" },
                { tag: "one meter, by a click", clear: "click" }
            ];
        }

        function test_clearForgetsEarlierSets(data) {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_F);
            standInData.send([10, 100, 10, 10, 10, 10, 10, 10, 10, 10], "2");
            standInData.send(levels(20), "3");
            if (data.clear === "all")
                keyClick(Qt.Key_C);
            else
                mouseClick(meter(1));
            standInData.send(levels(30), "4");
            keyClick(Qt.Key_F);
            compare(meter(1).level, 31, "the latest set");
            verify(!meter(1).over, "no over from before the clear");
            compare(meter(1).peak, 31, "no peak from before the clear");
        }

        function test_freezeHoldsEverything() {
            sendAt(1000, levels(10), "100");
            const rateText = childNamed(scene, "rateText").text;
            keyClick(Qt.Key_F);
            compare(standInData.freezeCalls, 1);
            verify(childNamed(scene, "frozenBadge").visible);
            const freeze = childNamed(scene, "freezeButton");
            compare(freeze.Accessible.name, "Freeze", "a toggle keeps its name");
            verify(freeze.checked);

            sendAt(3000, levels(60), "101");
            sendAt(9000, levels(70), "102");
            ctl.updateRate();
            verify(ctl.clock.paused, "no frame ticks while frozen");
            compare(meter(0).level, 10);
            compare(meter(0).peak, 10);
            compare(childNamed(meter(0), "readout").text, "10");
            compare(childNamed(scene, "frameCount").text, "100");
            compare(childNamed(scene, "rateText").text, rateText);

            keyClick(Qt.Key_F);
            compare(standInData.freezeCalls, 1, "resuming does not freeze again");
            verify(!childNamed(scene, "frozenBadge").visible);
            compare(meter(0).level, 70, "the latest set at once");
            compare(childNamed(scene, "frameCount").text, "102");
        }

        function test_minimisedFoldsWithoutShowing() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_2);
            ctl.shown = false;
            verify(ctl.clock.paused, "no per-frame work while minimised");
            standInData.send([10, 10, 100, 10, 10, 10, 10, 10, 10, 10], "2");
            standInData.send(levels(40), "3");
            ctl.takeUp();
            compare(meter(2).level, 12, "the display waits");
            compare(meter(2).value, 12, "and so does what a screen reader reads");
            compare(childNamed(scene, "frameCount").text, "1");
            ctl.shown = true;
            ctl.takeUp();
            compare(meter(2).level, 42, "the latest set on restore");
            verify(meter(2).over, "with the over that came meanwhile");
            compare(meter(2).peak, 100, "and its peak");
            compare(childNamed(scene, "frameCount").text, "3");
        }

        function test_clockIsMonotonic() {
            const clock = ctl.clock;
            clock.manualTime = -1;
            // Time since the display started, never a wall-clock date.
            const t0 = clock.now();
            verify(t0 >= 0 && t0 < 3600 * 1000, "display time, not " + t0);
            tryVerify(() => clock.now() > t0, 1000, "runs while shown");
            ctl.shown = false;
            const t1 = clock.now();
            // A few frames of the animation driver go by, and it holds.
            witness.reset();
            witness.start();
            tryVerify(() => witness.currentFrame >= 5, 2000);
            witness.stop();
            compare(clock.now(), t1, "stands still while minimised");
            ctl.shown = true;
            tryVerify(() => clock.now() > t1, 1000, "runs again when shown");
        }

        // --- keys and buttons ---

        // What a key did: the window's slots called, freeze() calls, clears,
        // and whether the statistics are shown.
        function outcome() {
            return { calls: standInWidget.calls.join(","), freezes: standInData.freezeCalls,
                     clears: clearedSpy.count, stats: ctl.statsShown };
        }

        function focusOn(where) {
            if (where === undefined)
                return;
            if (typeof where === "number")
                meter(where).forceActiveFocus();
            else
                childNamed(scene, where).forceActiveFocus();
        }

        function test_keys_data() {
            const none = { calls: "", freezes: 0, clears: 0, stats: false };
            const freezes = Object.assign({}, none, { freezes: 1 });
            const quits = Object.assign({}, none, { calls: "exitApplication" });
            const kp = Qt.KeypadModifier;
            return [
                { tag: "F", key: Qt.Key_F, want: freezes },
                { tag: "Space with nothing focused", key: Qt.Key_Space, want: freezes },
                { tag: "Space on a meter", focus: 4, key: Qt.Key_Space, want: freezes },
                { tag: "F on a button", focus: "clearButton", key: Qt.Key_F, want: freezes },
                { tag: "Space on Clear peaks", focus: "clearButton", key: Qt.Key_Space,
                  want: Object.assign({}, none, { clears: 1 }) },
                { tag: "Space on Statistics", focus: "statsButton", key: Qt.Key_Space,
                  want: Object.assign({}, none, { stats: true }) },
                { tag: "Space on Minimise", focus: "minimiseButton", key: Qt.Key_Space,
                  want: Object.assign({}, none, { calls: "minimizeWindow" }) },
                { tag: "Space on Exit", focus: "exitButton", key: Qt.Key_Space, want: quits },
                { tag: "Return on Exit", focus: "exitButton", key: Qt.Key_Return, want: quits },
                { tag: "Space on Freeze", focus: "freezeButton", key: Qt.Key_Space, want: freezes },
                { tag: "M", key: Qt.Key_M, want: Object.assign({}, none, { calls: "minimizeWindow" }) },
                { tag: "C", key: Qt.Key_C, want: Object.assign({}, none, { clears: 1 }) },
                { tag: "Escape", key: Qt.Key_Escape, want: quits },
                { tag: "Q", key: Qt.Key_Q, want: quits },
                { tag: "Q on a meter", focus: 4, key: Qt.Key_Q, want: quits },
                { tag: "other key", key: Qt.Key_X, want: none },
                // A screen reader's own commands, handed on when it answers late.
                { tag: "keypad Enter on Exit", focus: "exitButton", key: Qt.Key_Enter, modifiers: kp, want: none },
                { tag: "keypad Enter on Freeze", focus: "freezeButton", key: Qt.Key_Enter, modifiers: kp, want: none },
                { tag: "keypad Enter on a meter", focus: 4, key: Qt.Key_Enter, modifiers: kp, want: none },
                { tag: "keypad Up on a meter", focus: 4, key: Qt.Key_Up, modifiers: kp, want: none },
                { tag: "keypad slash on Exit", focus: "exitButton", key: Qt.Key_Slash, modifiers: kp, want: none },
                { tag: "keypad asterisk", key: Qt.Key_Asterisk, modifiers: kp, want: none },
                { tag: "keypad minus", key: Qt.Key_Minus, modifiers: kp, want: none },
                { tag: "keypad plus", key: Qt.Key_Plus, modifiers: kp, want: none },
                { tag: "keypad Delete", key: Qt.Key_Delete, modifiers: kp, want: none },
                { tag: "keypad Insert", key: Qt.Key_Insert, modifiers: kp, want: none },
                { tag: "Ctrl+Q", key: Qt.Key_Q, modifiers: Qt.ControlModifier, want: none },
                { tag: "Alt+F", key: Qt.Key_F, modifiers: Qt.AltModifier, want: none }
            ];
        }

        function test_keys(data) {
            focusOn(data.focus);
            keyClick(data.key, data.modifiers ?? Qt.NoModifier);
            compare(outcome(), data.want);
        }

        // A screen reader's modifier held over keys: when the reader answers
        // late, Qt 6.4 hands the whole command on, the modifier's press first.
        function test_readerKeyHeld_data() {
            const none = { calls: "", freezes: 0, clears: 0, stats: false };
            const freezes = Object.assign({}, none, { freezes: 1 });
            const kp = Qt.KeypadModifier;
            return [
                { tag: "Insert held over F", held: Qt.Key_Insert, key: Qt.Key_F, want: none },
                { tag: "Insert held over Space on Exit", held: Qt.Key_Insert, focus: "exitButton",
                  key: Qt.Key_Space, want: none },
                { tag: "Insert held over Q", held: Qt.Key_Insert, key: Qt.Key_Q, want: none },
                { tag: "Insert held over a digit", held: Qt.Key_Insert, focus: 4, key: Qt.Key_1, want: none,
                  focusStays: true },
                { tag: "keypad Insert held over S", held: Qt.Key_Insert, heldModifiers: kp, key: Qt.Key_S,
                  want: none },
                { tag: "Caps Lock held over C", held: Qt.Key_CapsLock, key: Qt.Key_C, want: none },
                { tag: "F after Insert's release", held: Qt.Key_Insert, released: true, key: Qt.Key_F,
                  want: freezes },
                { tag: "F 3 s after a press whose release never came", held: Qt.Key_Insert, later: 3000,
                  key: Qt.Key_F, want: freezes }
            ];
        }

        function test_readerKeyHeld(data) {
            focusOn(data.focus);
            ctl.clock.manualWallTime = 1000;
            keyPress(data.held, data.heldModifiers ?? Qt.NoModifier);
            if (data.released)
                keyRelease(data.held, data.heldModifiers ?? Qt.NoModifier);
            ctl.clock.manualWallTime = 1000 + (data.later ?? 10);
            keyClick(data.key);
            if (!data.released)
                keyRelease(data.held, data.heldModifiers ?? Qt.NoModifier);
            compare(outcome(), data.want);
            if (data.focusStays)
                compare(scene.Window.activeFocusItem, meter(4), "the focus stays where it was");
        }

        // Each footer button does what its key does.
        function test_buttonAndKeyAgree_data() {
            const s = createTemporaryObject(sceneComponent, stage);
            return s.controller.buttons.map(b => ({ tag: b.button, name: b.name, key: b.keys[0] }));
        }

        function test_buttonAndKeyAgree(data) {
            mouseClick(childNamed(scene, data.name + "Button"));
            const clicked = outcome();
            standInData.reset();
            standInWidget.reset();
            scene = createTemporaryObject(sceneComponent, stage);
            ctl = scene.controller;
            clearedSpy.target = ctl;
            clearedSpy.clear();
            scene.forceActiveFocus();
            keyClick(data.key);
            compare(outcome(), clicked);
            verify(clicked.calls !== "" || clicked.freezes + clicked.clears > 0 || clicked.stats, "it does something");
        }

        function test_footerFromTheActions() {
            const hint = childNamed(scene, "shortcutHint").text;
            for (const action of ctl.actions) {
                if (action.hint !== undefined)
                    verify(hint.indexOf(action.hint) >= 0, action.name);
                if (action.button !== undefined)
                    compare(childNamed(scene, action.name + "Button").shortcut, action.key);
            }
            compare(childNamed(scene, "keySummary").Accessible.name, ctl.keySummary);
        }

        function test_focus() {
            verify(scene.activeFocus, "the scene has focus at start");
            keyClick(Qt.Key_Tab);
            verify(meter(0).activeFocus, "Tab reaches the first meter");
            keyClick(Qt.Key_Tab);
            verify(meter(1).activeFocus);
            keyClick(Qt.Key_Backtab);
            verify(meter(0).activeFocus, "Shift+Tab goes back");
            verify(childNamed(meter(0), "focusRing").visible);
            verify(!childNamed(meter(1), "focusRing").visible);
            for (let k = 0; k < 10; ++k)
                keyClick(Qt.Key_Tab);
            verify(childNamed(scene, "freezeButton").activeFocus, "then the buttons");
            keyClick(Qt.Key_3);
            verify(meter(3).activeFocus, "3 reads meter 3");
            keyClick(Qt.Key_7, Qt.KeypadModifier);
            verify(meter(7).activeFocus, "and so do the keypad's digits");
            keyClick(Qt.Key_0);
            verify(meter(0).activeFocus);
            keyClick(Qt.Key_5, Qt.ControlModifier);
            verify(meter(0).activeFocus, "Ctrl+5 is not a digit");
        }

        function test_fullScreen_data() {
            return [
                { tag: "F11 twice", start: 2, keys: [Qt.Key_F11, Qt.Key_F11], calls: ["showFullScreen", "showNormal"] },
                { tag: "F11 then Escape", start: 2, keys: [Qt.Key_F11, Qt.Key_Escape], calls: ["showFullScreen", "showNormal"] },
                { tag: "Escape twice from full screen", start: 2, keys: [Qt.Key_F11, Qt.Key_Escape, Qt.Key_Escape],
                  calls: ["showFullScreen", "showNormal", "exitApplication"] },
                { tag: "maximised comes back", start: 4, keys: [Qt.Key_F11, Qt.Key_F11], calls: ["showFullScreen", "showMaximized"] },
                { tag: "Q quits from full screen", start: 2, keys: [Qt.Key_F11, Qt.Key_Q], calls: ["showFullScreen", "exitApplication"] },
                { tag: "Escape closes the statistics first", start: 5, keys: [Qt.Key_S, Qt.Key_Escape, Qt.Key_Escape],
                  calls: ["showNormal"] }
            ];
        }

        function test_fullScreen(data) {
            standInWidget.visibility = data.start;
            for (const key of data.keys)
                keyClick(key);
            compare(standInWidget.calls, data.calls);
        }

        // --- what a screen reader reads ---

        function test_accessibleRoles() {
            compare(meter(0).Accessible.role, Accessible.Slider);
            verify(meter(0).Accessible.readOnly);
            compare(meter(0).Accessible.name, "Meter 0");
            compare(childNamed(scene, "counters").Accessible.role, Accessible.StatusBar);
            const freeze = childNamed(scene, "freezeButton");
            compare(freeze.Accessible.role, Accessible.CheckBox);
            compare(freeze.Accessible.name, "Freeze");
            keyClick(Qt.Key_F);
            verify(freeze.Accessible.checked);
            compare(childNamed(scene, "clearButton").Accessible.role, Accessible.Button);
            freeze.accessiblePressAction();
            verify(!ctl.frozen, "the press action presses");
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
            meter(3).refreshReading();
            compare(valueSpy.count, 1, "a refresh tells of the new level");
            meter(3).refreshReading();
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
            meter(3).refreshReading();
            compare(meter(3).value, 43, "a refresh renews it");
            sendAt(1020, levels(70), "3");
            keyClick(Qt.Key_F);
            compare(meter(3).value, 73, "frozen, the level on screen, told once");
            keyClick(Qt.Key_4);
            compare(meter(3).value, 73, "and it stays with the screen once the focus has gone");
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
            compare(meter(1).Accessible.description, "Highest 30", "a clear shows at once");
            sendAt(1020, [0, 70, 0, 0, 0, 0, 0, 0, 0, 0], "3");
            sendAt(1030, [0, 20, 0, 0, 0, 0, 0, 0, 0, 0], "4");
            meter(1).refreshReading();
            compare(meter(1).Accessible.description, "Highest 70", "the highest since the clear");
            compare(meter(1).value, 20, "beside the level on screen, renewed with it");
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
                meter(3).refreshReading();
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

        function statusText() {
            const names = [];
            for (const n of ["spokenState", "spokenFrameCount", "spokenRate"])
                names.push(childNamed(scene, n).Accessible.name);
            return names;
        }

        function test_statusBar() {
            compare(statusText(), ["Display running", "Frame 0", "Feed rate not measured yet"]);
            compare(childNamed(scene, "rateText").text, "–", "not measured, on screen too");
            sendAt(1000, levels(1), "7");
            compare(childNamed(scene, "frameCount").text, "7");
            compare(statusText()[1], "Frame 0", "not with every set");
            ctl.clock.manualWallTime = 1000;
            ctl.updateRate();
            compare(statusText()[1], "Frame 7", "with the once-a-second reading");
            sets(5);
            ctl.clock.manualWallTime = 2000;
            ctl.updateRate();
            compare(statusText()[2], "Feed rate 5.0 sets per second");
            compare(childNamed(scene, "rateText").text, "5.0");
            keyClick(Qt.Key_F);
            keyClick(Qt.Key_S);
            standInWidget.visibility = 5;
            compare(statusText()[0], "Display frozen, statistics shown, full screen");
        }

        function test_announcements_data() {
            return [
                { tag: "freeze and resume", keys: [Qt.Key_F, Qt.Key_F], said: ["Display frozen", "Display running"] },
                { tag: "statistics", keys: [Qt.Key_S], said: ["Statistics"] },
                { tag: "clear", keys: [Qt.Key_C], said: ["Peaks cleared"] },
                { tag: "full screen and back", keys: [Qt.Key_F11, Qt.Key_F11], said: ["Full screen", "Window"] },
                { tag: "minimise", keys: [Qt.Key_M], said: ["Minimised"] }
            ];
        }

        function test_announcements(data) {
            for (const key of data.keys)
                keyClick(key);
            const said = [];
            for (let i = 0; i < announceSpy.count; ++i)
                said.push(announceSpy.signalArguments[i][0]);
            compare(said, data.said);
        }

        // --- the feed rate ---

        function test_rateRightAfterResume_data() {
            return [
                { tag: "frozen, then resumed", hide: () => keyClick(Qt.Key_F), show: () => keyClick(Qt.Key_F) },
                { tag: "minimised, then restored", hide: () => ctl.shown = false, show: () => ctl.shown = true }
            ];
        }

        // The display clock stands still while frozen or minimised; the
        // feed's rate must not.
        function test_rateRightAfterResume(data) {
            ctl.clock.manualWallTime = 1000;
            ctl.updateRate();
            data.hide();
            sets(150);
            ctl.clock.manualWallTime = 2000;
            ctl.updateRate();
            sets(150);
            ctl.clock.manualWallTime = 3000;
            ctl.updateRate();
            data.show();
            sets(99);
            ctl.clock.manualWallTime = 4000;
            ctl.updateRate();
            compare(ctl.rate, 99, "the first reading after");
            ctl.clock.manualWallTime = 3000;
            ctl.updateRate();
            compare(ctl.rate, 99, "a wall clock set back gives no reading");
        }

        // Each step: the wall clock's time, then the sets that arrive after it.
        function test_rateOnlyOverATrustedPeriod_data() {
            return [
                { tag: "a second", steps: [[1000, 100], [2000, 0]], rate: 100 },
                { tag: "the call right after a late one", steps: [[1000, 5], [5500, 459], [5510, 100], [6510, 0]], rate: 100 },
                { tag: "a late call alone", steps: [[1000, 459], [5500, 0]], rate: NaN },
                { tag: "10 ms", steps: [[1000, 459], [1010, 0]], rate: NaN }
            ];
        }

        function test_rateOnlyOverATrustedPeriod(data) {
            let highest = 0;
            const watch = () => highest = Math.max(highest, ctl.rate);
            ctl.rateChanged.connect(watch);
            for (const [time, count] of data.steps) {
                ctl.clock.manualWallTime = time;
                ctl.updateRate();
                sets(count);
            }
            ctl.rateChanged.disconnect(watch);
            compare(ctl.rate, data.rate);
            verify(highest <= 100, "never more than the feed gave: " + highest);
        }

        // The real clock and a feed from another thread; the GUI thread is
        // held for two seconds while sets queue up. As in the program, the
        // overdue reading comes at the end of the hold, before the queued
        // sets are delivered, and the next one right after them.
        function test_rateAfterTheGuiThreadWasHeld() {
            ctl.clock.manualWallTime = -1;
            ctl.rateTimer.stop();
            standInData.startSampling();
            ctl.updateRate();
            for (let k = 0; k < 5 && !ctl.rateMeasured; ++k) {
                wait(1000);
                ctl.updateRate();
            }
            verify(ctl.rateMeasured, "a first reading");
            let highest = 0;
            const watch = () => highest = Math.max(highest, ctl.rate);
            ctl.rateChanged.connect(watch);
            const end = Date.now() + 2000;
            while (Date.now() < end) {}
            ctl.updateRate();
            const sent = standInData.sent;
            tryVerify(() => ctl.fold.received >= sent, 5000, "the queued sets come in");
            ctl.updateRate();
            wait(1000);
            ctl.updateRate();
            ctl.rateChanged.disconnect(watch);
            standInData.stopSampling();
            verify(highest <= 110, "a feed of 100 sets/s never reads " + highest);
        }

        function test_rateAcrossTheIntRange_data() {
            return [
                { tag: "small", received: 0 },
                { tag: "past 2^31", received: 2147483648 + 7 },
                { tag: "past 2^32", received: 4294967296 + 7 }
            ];
        }

        function test_rateAcrossTheIntRange(data) {
            ctl.fold.received = data.received;
            ctl.clock.manualWallTime = 1000;
            ctl.updateRate();
            sets(5);
            ctl.clock.manualWallTime = 2000;
            ctl.updateRate();
            compare(ctl.rate, 5);
            compare(childNamed(scene, "rateText").text, "5.0");
        }

        // --- zones and colour ---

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

        // A notch is a one-pixel gap between two zones' spans.
        function test_notchAtEveryZoneEdge() {
            for (let i = 0; i < 10; ++i) {
                const zone = (z) => childNamed(meter(i), "zone" + z);
                for (let z = 1; z < 3; ++z)
                    compare(zone(z).start - zone(z - 1).end, 1, "meter " + i + ", below zone " + z);
            }
        }

        // Relative luminance (WCAG 2.1), optionally after a colour-vision
        // simulation (Machado, Oliveira and Fernandes 2009, severity 1.0).
        readonly property var protan: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]]
        readonly property var deutan: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]]

        function luminance(c, matrix) {
            const lin = (v) => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            let rgb = [lin(c.r), lin(c.g), lin(c.b)];
            if (matrix)
                rgb = matrix.map(row => Math.min(1, Math.max(0, row[0] * rgb[0] + row[1] * rgb[1] + row[2] * rgb[2])));
            return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
        }

        function contrast(a, b, matrix) {
            const la = luminance(a, matrix), lb = luminance(b, matrix);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }

        function test_zonesApartWithoutHue_data() {
            const pairs = [["green", "amber"], ["amber", "red"]];
            const visions = [["normal", null], ["deuteranopia", deutan], ["protanopia", protan]];
            const rows = [];
            for (const [a, b] of pairs)
                for (const [vision, matrix] of visions)
                    rows.push({ tag: a + "/" + b + ", " + vision, a: a, b: b, matrix: matrix });
            return rows;
        }

        function test_zonesApartWithoutHue(data) {
            const ratio = contrast(Theme[data.a], Theme[data.b], data.matrix);
            verify(ratio >= 1.5, data.tag + ": " + ratio.toFixed(2));
        }

        function test_litColoursStandOut_data() {
            return [
                { tag: "green", lit: "green", unlit: "greenDim" },
                { tag: "amber", lit: "amber", unlit: "amberDim" },
                { tag: "red", lit: "red", unlit: "redDim" }
            ];
        }

        function test_litColoursStandOut(data) {
            const againstUnlit = contrast(Theme[data.lit], Theme[data.unlit]);
            const againstPanel = contrast(Theme[data.lit], Theme.panel);
            verify(againstUnlit >= 3, "against its unlit cells: " + againstUnlit.toFixed(2));
            verify(againstPanel >= 3, "against the panel: " + againstPanel.toFixed(2));
        }

        // --- statistics ---

        function compareStats(row, expected) {
            fuzzyCompare(row.mean, expected[0], 1e-9, "mean");
            compare(row.minimum, expected[1], "minimum");
            compare(row.maximum, expected[2], "maximum");
            compare(row.hundreds, expected[3], "count of 100s");
        }

        function test_statistics() {
            standInData.send(levels(1), "0");
            ctl.takeUp();
            compare(ctl.statistics.sets, 0, "no snapshot per set while the view is closed");
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_S);
            verify(childNamed(scene, "statsView").visible);
            verify(!childNamed(scene, "bank").visible);
            sendAt(1000, [10, 1, 1, 1, 1, 1, 1, 1, 1, 1], "1");
            sendAt(1010, [100, 2, 2, 2, 2, 2, 2, 2, 2, 2], "2");
            sendAt(1020, [40, 3, 3, 3, 3, 3, 3, 3, 3, 100], "3");
            let s = ctl.fold.statistics();
            compare(s.sets, 3);
            compareStats(s.meters[0], [50, 10, 100, 1]);
            compareStats(s.meters[9], [103 / 3, 1, 100, 1]);
            tryVerify(() => ctl.statistics.sets === 3, 1000, "the view takes the statistics up");
            compare(findChildren(scene, "stat_mean")[0].text, "50.0");
            compare(findChildren(scene, "stat_hundreds")[9].text, "1");
            compare(childNamed(scene, "statSets").text, "3 sets since the last clear");

            keyClick(Qt.Key_F);
            standInData.send(levels(60), "4");
            compare(ctl.statistics.sets, 3, "frozen, the view holds");
            compare(ctl.fold.statistics().sets, 4, "while the fold goes on");

            keyClick(Qt.Key_C);
            compare(ctl.statistics.sets, 0, "C clears it, frozen or not");
            standInData.send(levels(5), "5");
            keyClick(Qt.Key_F);
            s = ctl.statistics;
            compare(s.sets, 1);
            compareStats(s.meters[0], [5, 5, 5, 0]);
            keyClick(Qt.Key_S);
            verify(childNamed(scene, "bank").visible);
        }

        // With no sets there is no mean, minimum or maximum to show or say.
        function test_emptyStatisticsSaySo() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_S);
            const view = childNamed(scene, "statsView");
            compare(view.Accessible.name, "Statistics, no sets since the clear");
            compare(view.row(3).Accessible.name, "Meter 3: no sets since the clear");
            for (const field of ["stat_mean", "stat_minimum", "stat_maximum"])
                compare(findChildren(scene, field)[3].text, "–", field);
            compare(findChildren(scene, "stat_hundreds")[3].text, "0");
            compare(childNamed(scene, "statSets").text, "No sets since the last clear");
        }

        function test_statisticsAsOfTheFreeze() {
            sendAt(1000, levels(10), "1");
            sendAt(1010, levels(20), "2");
            keyClick(Qt.Key_F);
            standInData.send(levels(30), "3");
            keyClick(Qt.Key_S);
            compare(ctl.statistics.sets, 2, "opened while frozen: the sets up to the freeze");
            compare(findChildren(scene, "stat_mean")[0].text, "15.0");
        }

        // A row at rest is not read again as the figures move; the user's
        // own steps renew it.
        function test_rowRenewedByStepsOnly() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            keyClick(Qt.Key_S);
            const row = childNamed(scene, "statsView").row(3);
            const opened = row.Accessible.name;
            compare(opened, "Meter 3: mean 13.0, minimum 13, maximum 13, 0 hundreds");
            sendAt(1010, levels(50), "2");
            ctl.renewStatistics();
            compare(findChildren(scene, "stat_mean")[3].text, "33.0", "the screen follows");
            compare(row.Accessible.name, opened, "the reading holds");
            keyClick(Qt.Key_F);
            compare(row.Accessible.name, "Meter 3: mean 33.0, minimum 13, maximum 53, 0 hundreds", "freezing renews it");
            keyClick(Qt.Key_C);
            compare(row.Accessible.name, "Meter 3: no sets since the clear", "and so does a clear");
            keyClick(Qt.Key_F);
            sendAt(1020, levels(60), "3");
            ctl.renewStatistics();
            compare(row.Accessible.name, "Meter 3: mean 63.0, minimum 63, maximum 63, 0 hundreds",
                    "the first sets after a clear are read, not denied");
            compare(childNamed(scene, "statsView").Accessible.name, "Statistics over 1 set");
            sendAt(1030, levels(70), "4");
            ctl.renewStatistics();
            compare(row.Accessible.name, "Meter 3: mean 63.0, minimum 63, maximum 63, 0 hundreds",
                    "and then the reading holds again");
        }

        function test_statisticsByKeyboard() {
            sendAt(1000, [10, 100, 1, 1, 1, 1, 1, 1, 1, 1], "1");
            sendAt(1010, [20, 100, 2, 2, 2, 2, 2, 2, 2, 2], "2");
            keyClick(Qt.Key_3);
            keyClick(Qt.Key_S);
            const view = childNamed(scene, "statsView");
            verify(view.row(3).activeFocus, "S moves the focus to the meter's row");
            compare(view.row(3).Accessible.name, "Meter 3: mean 1.5, minimum 1, maximum 2, 0 hundreds");
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Up);
            verify(view.row(1).activeFocus, "Up goes back");
            compare(view.row(1).Accessible.name, "Meter 1: mean 100.0, minimum 100, maximum 100, 2 hundreds");
            keyClick(Qt.Key_Down);
            verify(view.row(2).activeFocus, "Down goes on");
            keyClick(Qt.Key_Up, Qt.KeypadModifier);
            verify(view.row(2).activeFocus, "the keypad's Up is the screen reader's");
            keyClick(Qt.Key_Tab);
            verify(view.row(3).activeFocus, "Tab goes on too");
            keyClick(Qt.Key_End);
            verify(view.row(9).activeFocus, "End: the last row");
            keyClick(Qt.Key_Down);
            verify(view.row(9).activeFocus, "and no further");
            keyClick(Qt.Key_Home);
            verify(view.row(0).activeFocus, "Home: the first");
            keyClick(Qt.Key_7);
            verify(view.row(7).activeFocus, "a digit reads that meter's row");

            keyClick(Qt.Key_Escape);
            verify(!ctl.statsShown, "Escape closes the view");
            verify(meter(3).activeFocus, "and gives the focus back");
            compare(standInWidget.calls, [], "without quitting");

            mouseClick(childNamed(scene, "statsButton"));
            verify(view.row(3).activeFocus, "the Stats button opens it too");
            keyClick(Qt.Key_S);
            verify(!ctl.statsShown, "S closes it");
            verify(meter(3).activeFocus);
            scene.forceActiveFocus();
            keyClick(Qt.Key_S);
            verify(view.row(0).activeFocus, "with no meter focused, at the first row");
            keyClick(Qt.Key_S);
            verify(scene.activeFocus);
            keyClick(Qt.Key_Escape);
            compare(standInWidget.calls, ["exitApplication"], "Escape with nothing open quits");
        }

        // --- layout and window ---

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

        // The window takes the scene's size before its minimum, so that no
        // toolkit version opens it at the minimum instead.
        function test_windowSizeAndMinimum() {
            compare(standInWidget.title, "Ostrel");
            compare(standInWidget.width, 720);
            compare(standInWidget.height, 440);
            compare(standInWidget.minimumWidth, 360);
            compare(standInWidget.minimumHeight, 240);
        }

        function inside(item, outer) {
            const p = item.mapToItem(outer, 0, 0);
            return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= outer.width + 0.5
                && p.y + item.height <= outer.height + 0.5;
        }

        function test_layoutFits_data() {
            return [
                { tag: "minimum", w: 360, h: 240 },
                { tag: "default", w: 720, h: 440 },
                { tag: "narrow and tall", w: 360, h: 900 },
                { tag: "wide and short", w: 1600, h: 240 },
                { tag: "just short of a strip", w: 1199, h: 400 },
                { tag: "full screen", w: 1920, h: 1080 },
                { tag: "4K", w: 3840, h: 2160 }
            ];
        }

        function test_layoutFits(data) {
            scene.width = data.w;
            scene.height = data.h;
            sendAt(1000, [100, 100, 100, 100, 100, 100, 100, 100, 100, 100], "-2147483648");
            ctl.rate = 100;
            keyClick(Qt.Key_F);

            const header = childNamed(scene, "header");
            const bank = childNamed(scene, "bank");
            const footer = childNamed(scene, "footer");
            for (const part of [header, bank, footer])
                verify(inside(part, scene), part.objectName);
            verify(header.y + header.height <= bank.y, "header above the bank");
            verify(bank.y + bank.height <= footer.y, "bank above the footer");

            for (let i = 0; i < 10; ++i) {
                const m = meter(i);
                verify(inside(m, bank), "meter " + i);
                for (const name of ["readout", "label", "overLamp"]) {
                    const part = childNamed(m, name);
                    verify(inside(part, m), name + " of meter " + i);
                }
                const readout = childNamed(m, "readout");
                verify(readout.contentWidth <= m.width, "readout fits");
                verify(readout.font.pixelSize >= 9, "legible");
            }

            // Header: the title and badge stay clear of the counters on the right.
            const badge = childNamed(scene, "frozenBadge");
            const frame = childNamed(scene, "frameCount");
            const right = childNamed(scene, "counters");
            verify(badge.visible);
            verify(badge.mapToItem(header, badge.width, 0).x <= right.x, "badge clear of the counters");
            verify(childNamed(scene, "rateText").text === "100.0");

            for (const name of ["freezeButton", "clearButton", "statsButton", "minimiseButton", "exitButton"]) {
                const button = childNamed(scene, name);
                verify(inside(button, footer), name);
                // Whole labels, clear of the border.
                const label = childNamed(button, "label");
                verify(label.contentWidth + 2 * 3 <= button.width, name + " label fits: " + label.contentWidth + " in " + button.width);
                verify(label.contentHeight + 2 * 2 <= button.height, name + " label fits across");
            }
            const exit = childNamed(scene, "exitButton");
            for (const name of ["shortcutHint", "shortcutHintShort"]) {
                const hint = childNamed(scene, name);
                if (hint.visible)
                    verify(exit.mapToItem(footer, 0, 0).x + exit.width <= hint.x, name + " clear of the buttons");
            }
            if (data.w >= 720)
                verify(childNamed(scene, "shortcutHint").visible || childNamed(scene, "shortcutHintShort").visible,
                       "a hint at the default size and up");
        }
    }
}
