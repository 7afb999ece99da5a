// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: stateComponent
        SceneState {
            window: mainWidget
            sampler: audData
            fold: Fold {}
        }
    }

    SignalSpy {
        id: toldSpy
        signalName: "told"
    }

    OstrelTestCase {
        name: "SceneState"
        property SceneState sceneState

        function init() {
            standInData.reset();
            standInWidget.reset();
            sceneState = createTemporaryObject(stateComponent, stage);
            toldSpy.target = sceneState;
            toldSpy.clear();
        }

        // Each step: a transition (a function name of the state, or one
        // with its argument) or a visibility the window manager gives the
        // window. `each` is the mode, whether the statistics are shown and
        // whether the display is frozen after every step; then the window's
        // slots called and the words said. The window's own modes are
        // tst_WindowMode's.
        function test_steps_data() {
            const windowed = 2, full = 5;
            const w = "window", fs = "fullScreen";
            return [
                { tag: "Escape leaves full screen", steps: ["toggleFullScreen", "back"],
                  each: [[fs, false, false], [w, false, false]],
                  calls: ["showFullScreen", "showNormal"], said: ["Full screen", "Window"] },
                { tag: "Escape at a window does nothing", steps: ["back", "back"],
                  each: [[w, false, false], [w, false, false]], calls: [], said: [] },
                { tag: "Escape twice from full screen", steps: ["toggleFullScreen", "back", "back"],
                  each: [[fs, false, false], [w, false, false], [w, false, false]],
                  calls: ["showFullScreen", "showNormal"], said: ["Full screen", "Window"] },
                { tag: "Escape closes the statistics first", start: full, steps: ["toggleStats", "back", "back", "back"],
                  each: [[fs, true, false], [fs, false, false], [w, false, false], [w, false, false]],
                  calls: ["showNormal"], said: ["Statistics", "Window"] },
                { tag: "Escape after a restore leaves full screen, not the program",
                  steps: ["toggleFullScreen", "minimise", windowed, "activate", "back"],
                  each: [[fs, false, false], [fs, false, false], [fs, false, false], [fs, false, false], [w, false, false]],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen", "showNormal"],
                  said: ["Full screen", "Minimised", "Full screen", "Window"] },
                { tag: "Q quits", steps: ["toggleFullScreen", "quit"], each: [[fs, false, false], [fs, false, false]],
                  calls: ["showFullScreen", "exitApplication"], said: ["Full screen"] },
                { tag: "freeze and resume", steps: ["toggleFreeze", "toggleFreeze"],
                  each: [[w, false, true], [w, false, false]], calls: [],
                  said: ["Display frozen", "Display running"], freezes: 1 },
                { tag: "frozen, the statistics open and close", steps: ["toggleFreeze", "toggleStats", "back"],
                  each: [[w, false, true], [w, true, true], [w, false, true]], calls: [],
                  said: ["Display frozen", "Statistics"], freezes: 1 },
                { tag: "clear", steps: ["clearAll"], each: [[w, false, false]], calls: [], said: ["Peaks cleared"] },
                { tag: "a click clears one meter", steps: [["clearMeter", 7]], each: [[w, false, false]], calls: [],
                  said: ["Meter 7 cleared"] },
                { tag: "statistics open and closed", steps: ["toggleStats", "toggleStats"],
                  each: [[w, true, false], [w, false, false]], calls: [], said: ["Statistics"] },
                { tag: "readings off and on", steps: ["toggleReadings", "toggleReadings"],
                  each: [[w, false, false], [w, false, false]], calls: [], said: ["Readings off", "Readings on"],
                  readings: true }
            ];
        }

        function test_steps(data) {
            if (data.start) {
                standInWidget.visibility = data.start;
                sceneState = createTemporaryObject(stateComponent, stage);
                toldSpy.target = sceneState;
                toldSpy.clear();
                standInWidget.calls = [];
            }
            for (const [i, step] of data.steps.entries()) {
                if (typeof step === "number")
                    standInWidget.visibility = step;
                else if (step === "activate" || step === "deactivate")
                    standInWidget.active = step === "activate";
                else if (Array.isArray(step))
                    sceneState[step[0]](step[1]);
                else
                    sceneState[step]();
                compare([sceneState.mode, sceneState.statsShown, sceneState.frozen], data.each[i],
                        "after step " + i + " (" + step + ")");
            }
            compare(standInWidget.calls, data.calls);
            compare(toldBy(toldSpy), data.said);
            compare(standInData.freezeCalls, data.freezes ?? 0);
            compare(sceneState.readings, data.readings ?? true);
        }

        function test_liveOnlyWhenSeenAndRunning_data() {
            return [
                { tag: "shown, running", visibility: 2, frozen: false, live: true },
                { tag: "full screen", visibility: 5, frozen: false, live: true },
                { tag: "minimised", visibility: 3, frozen: false, live: false },
                { tag: "hidden", visibility: 0, frozen: false, live: false },
                { tag: "frozen", visibility: 2, frozen: true, live: false }
            ];
        }

        function test_liveOnlyWhenSeenAndRunning(data) {
            standInWidget.visibility = data.visibility;
            if (data.frozen)
                sceneState.toggleFreeze();
            compare(sceneState.live, data.live);
        }

        SignalSpy {
            id: clearedSpy
            signalName: "cleared"
        }

        function test_clears() {
            clearedSpy.target = sceneState;
            sceneState.fold.take(levels(50), "1");
            sceneState.clearMeter(2);
            compare(sceneState.fold.highest[2], 0);
            compare(sceneState.fold.highest[3], 53, "one meter");
            compare(sceneState.fold.sets, 1, "keeps the statistics");
            sceneState.clearAll();
            compare(sceneState.fold.highest[3], 0);
            compare(sceneState.fold.sets, 0);
            compare(clearedSpy.count, 2);
            compare(clearedSpy.signalArguments[0][0], 2);
            compare(clearedSpy.signalArguments[1][0], -1);
        }
    }
}
