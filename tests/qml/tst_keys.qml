// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest

// The keys and the focus through the whole scene: what each key does where
// the focus is, and what the user is told. The key filter's rules on their
// own are tst_KeyFilter's.
Item {
    id: stage
    width: 720
    height: 440

    SignalSpy {
        id: toldSpy
        signalName: "told"
    }

    SignalSpy {
        id: clearedSpy
        signalName: "cleared"
    }

    OstrelTestCase {
        name: "Keys"

        function init() {
            makeScene(stage);
            toldSpy.target = scene.sceneState;
            toldSpy.clear();
            clearedSpy.target = scene.sceneState;
            clearedSpy.clear();
        }

        // What a key did: the window's slots called, freeze() calls, clears,
        // and whether the statistics are shown.
        function outcome() {
            return { calls: standInWidget.calls.join(","), freezes: standInData.freezeCalls,
                     clears: clearedSpy.count, stats: scene.sceneState.statsShown };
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
                { tag: "Escape at a window", key: Qt.Key_Escape, want: none },
                { tag: "Escape on Exit", focus: "exitButton", key: Qt.Key_Escape, want: none },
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

        // Space on a focused button presses that button only: the same
        // press's repeats, wherever the focus went, do not also freeze.
        function test_spaceOnAButton_data() {
            return [
                { tag: "Stats", focus: "statsButton", stats: true, frozen: false },
                { tag: "Freeze", focus: "freezeButton", stats: false, frozen: true },
                { tag: "Clear", focus: "clearButton", stats: false, frozen: false }
            ];
        }

        function test_spaceOnAButton(data) {
            focusOn(data.focus);
            keyPress(Qt.Key_Space);
            keyPress(Qt.Key_Space);
            compare([scene.sceneState.statsShown, scene.sceneState.frozen], [data.stats, data.frozen],
                    "the repeat did nothing");
            keyRelease(Qt.Key_Space);
            compare(standInData.freezeCalls, data.frozen ? 1 : 0);
            if (!data.stats)
                return;
            verify(childNamed(scene, "statsView").row(0).activeFocus);
            keyClick(Qt.Key_Space);
            verify(scene.sceneState.frozen, "a Space of its own, on a row, freezes");
            keyClick(Qt.Key_S);
            verify(childNamed(scene, data.focus).activeFocus, "closed, the focus is back on the button");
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

        function test_statisticsByKeyboard() {
            sendAt(1000, [10, 100, 1, 1, 1, 1, 1, 1, 1, 1], "1");
            sendAt(1010, [20, 100, 2, 2, 2, 2, 2, 2, 2, 2], "2");
            keyClick(Qt.Key_3);
            keyClick(Qt.Key_S);
            const view = childNamed(scene, "statsView");
            verify(view.row(3).activeFocus, "S moves the focus to the meter's row");
            compare(view.row(3).Accessible.name, "Meter 3: mean 1.5, minimum 1, maximum 2, 0 at full scale; "
                    + "fullest 0 to 10, 100 percent; emptiest 11 to 20, 0 percent");
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Up);
            verify(view.row(1).activeFocus, "Up goes back");
            compare(view.row(1).Accessible.name, "Meter 1: mean 100.0, minimum 100, maximum 100, 2 at full scale; "
                    + "fullest 91 to 100, 100 percent; emptiest 0 to 10, 0 percent");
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
            verify(!scene.sceneState.statsShown, "Escape closes the view");
            verify(meter(3).activeFocus, "and gives the focus back");
            compare(standInWidget.calls, [], "without quitting");

            const stats = childNamed(scene, "statsButton");
            verify(!stats.checked, "the Stats button is unchecked while the view is closed");
            mouseClick(stats);
            verify(view.row(3).activeFocus, "the Stats button opens it too");
            verify(stats.checked, "and shows checked");
            keyClick(Qt.Key_S);
            verify(!scene.sceneState.statsShown, "S closes it");
            verify(!stats.checked, "unchecked again");
            verify(meter(3).activeFocus);
            scene.forceActiveFocus();
            keyClick(Qt.Key_S);
            verify(view.row(0).activeFocus, "with no meter focused, at the first row");
            keyClick(Qt.Key_S);
            verify(scene.activeFocus);
            keyClick(Qt.Key_Escape);
            keyClick(Qt.Key_S);
            verify(scene.sceneState.statsShown, "Escape with nothing open does nothing, and a key after it acts");
            compare(standInWidget.calls, [], "it never quits");
        }

        // Without announcements (before Qt 6.8), the words for a step show
        // as a notification, which Orca reads as it shows; the same words
        // again show it again. Leaving the window hides it.
        function test_toldWithoutAnnouncements_data() {
            return [
                { tag: "Space on a meter", focus: 4, keys: [Qt.Key_Space], said: "Display frozen" },
                { tag: "and resumed", focus: 4, keys: [Qt.Key_Space, Qt.Key_Space], said: "Display running" },
                { tag: "C on a meter", focus: 4, keys: [Qt.Key_C], said: "Peaks cleared" },
                { tag: "C twice", focus: 4, keys: [Qt.Key_C, Qt.Key_C], said: "Peaks cleared" },
                { tag: "R on a meter", focus: 4, keys: [Qt.Key_R], said: "Readings off" },
                { tag: "F in the statistics", focus: 4, keys: [Qt.Key_S, Qt.Key_F], said: "Display frozen" },
                { tag: "C in the statistics", focus: 4, keys: [Qt.Key_S, Qt.Key_C], said: "Peaks cleared" },
                { tag: "Space on Freeze", focus: "freezeButton", keys: [Qt.Key_Space], said: "Display frozen" },
                { tag: "F with nothing focused", keys: [Qt.Key_F], said: "Display frozen" },
                { tag: "F11", keys: [Qt.Key_F11], said: "Full screen" }
            ];
        }

        function test_toldWithoutAnnouncements(data) {
            scene.platform.announces = false;
            const notice = childNamed(scene, "notice");
            let shown = 0;
            const count = () => { if (notice.visible) ++shown; };
            notice.visibleChanged.connect(count);
            focusOn(data.focus);
            for (const key of data.keys)
                keyClick(key);
            notice.visibleChanged.disconnect(count);
            verify(notice.visible);
            compare(notice.Accessible.role, Accessible.Notification);
            compare(notice.Accessible.name, data.said);
            compare(shown, data.keys.length, "shown once for each step");
            compare(notice.width * notice.height, 0, "and takes no room on screen");
            scene.windowActive = false;
            verify(!notice.visible, "the window left, it is gone");
        }

        // With announcements (Qt 6.8 and later), the same steps are
        // announced, and no notification shows; here against a stand-in,
        // so that it runs on every Qt.
        function test_toldWithAnnouncements_data() {
            return test_toldWithoutAnnouncements_data();
        }

        function test_toldWithAnnouncements(data) {
            const said = [];
            scene.platform.announces = true;
            scene.platform.standIn = true;
            scene.platform.announced.connect((message) => said.push(message));
            focusOn(data.focus);
            for (const key of data.keys)
                keyClick(key);
            compare(said[said.length - 1], data.said);
            compare(said.length, data.keys.length, "one announcement a step");
            verify(!childNamed(scene, "notice").visible);
        }

        // Said with the window's first showing; not read again at each
        // activation once the user has typed or turned away.
        function test_keySummaryOnce_data() {
            return [
                { tag: "a key typed", step: () => keyClick(Qt.Key_X) },
                { tag: "the window left", step: () => scene.windowActive = false }
            ];
        }

        function test_keySummaryOnce(data) {
            const summary = childNamed(scene, "keySummary");
            compare(summary.Accessible.name, scene.actions.keySummary);
            data.step();
            compare(summary.Accessible.name, "");
        }

        // Where a screen reader says name changes, the focused row holds
        // its sentence at rest; where it does not, it is current.
        function test_rowHoldsWhereNamesAreSpoken_data() {
            return [{ tag: "names spoken", spoken: true }, { tag: "no name change said", spoken: false }];
        }

        function test_rowHoldsWhereNamesAreSpoken(data) {
            scene.platform.namesSpoken = data.spoken;
            keyClick(Qt.Key_S);
            const row = childNamed(scene, "statsView").row(0);
            verify(row.activeFocus);
            compare(row.holdsAtRest, data.spoken);
        }

        function test_pressAction() {
            const freeze = childNamed(scene, "freezeButton");
            freeze.accessiblePressAction();
            verify(scene.sceneState.frozen, "a screen reader's press presses");
            verify(freeze.Accessible.checked, "and the toggle shows checked");
            freeze.accessiblePressAction();
            verify(!scene.sceneState.frozen);
        }
    }
}
