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

        // Each step: a transition (a function name of the state) or a
        // visibility the window manager gives the window. Then the window's
        // slots called and the words said; "each" gives the mode and the
        // statistics after every step.
        function test_steps_data() {
            const minimised = 3, windowed = 2, maximised = 4, full = 5;
            return [
                { tag: "F11 twice", steps: ["toggleFullScreen", "toggleFullScreen"],
                  calls: ["showFullScreen", "showNormal"], said: ["Full screen", "Window"], mode: "window" },
                { tag: "maximised comes back", start: maximised, steps: ["toggleFullScreen", "toggleFullScreen"],
                  calls: ["showFullScreen", "showMaximized"], said: ["Full screen", "Window"], mode: "maximised" },
                { tag: "Escape leaves full screen", steps: ["toggleFullScreen", "back"],
                  calls: ["showFullScreen", "showNormal"], said: ["Full screen", "Window"], mode: "window" },
                { tag: "Escape at a window does nothing", steps: ["back", "back"], calls: [], said: [], mode: "window" },
                { tag: "Escape twice from full screen", steps: ["toggleFullScreen", "back", "back"],
                  calls: ["showFullScreen", "showNormal"], said: ["Full screen", "Window"], mode: "window" },
                { tag: "Escape closes the statistics first", start: full, steps: ["toggleStats", "back", "back", "back"],
                  calls: ["showNormal"], said: ["Statistics", "Window"], mode: "window", stats: false,
                  each: [["fullScreen", true], ["fullScreen", false], ["window", false], ["window", false]] },
                { tag: "full screen, minimised, restored: full screen again",
                  steps: ["toggleFullScreen", "minimise", windowed, "activate"],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen"],
                  said: ["Full screen", "Minimised", "Full screen"], mode: "fullScreen" },
                { tag: "and the next Escape leaves full screen, not the program",
                  steps: ["toggleFullScreen", "minimise", windowed, "activate", "back"],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen", "showNormal"],
                  said: ["Full screen", "Minimised", "Full screen", "Window"], mode: "window" },
                { tag: "X11: a minimised full screen window says it is a plain one; it is not restored yet",
                  steps: ["toggleFullScreen", "minimise", windowed],
                  calls: ["showFullScreen", "minimizeWindow"], said: ["Full screen", "Minimised"], mode: "fullScreen" },
                { tag: "restored once active, before any visibility", steps: ["toggleFullScreen", "minimise", "activate"],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen"],
                  said: ["Full screen", "Minimised", "Full screen"], mode: "fullScreen" },
                { tag: "maximised, minimised, restored: maximised", start: maximised, steps: ["minimise", windowed, "activate"],
                  calls: ["minimizeWindow", "showMaximized"], said: ["Minimised"], mode: "maximised" },
                { tag: "a window restored as a window", steps: ["minimise", windowed, "activate"],
                  calls: ["minimizeWindow"], said: ["Minimised"], mode: "window" },
                { tag: "the window manager maximises", steps: [maximised, "toggleFullScreen", "toggleFullScreen"],
                  calls: ["showFullScreen", "showMaximized"], said: ["Full screen", "Window"], mode: "maximised" },
                { tag: "minimised by the window manager from full screen",
                  steps: ["toggleFullScreen", minimised, "deactivate", windowed, "activate"],
                  calls: ["showFullScreen", "showFullScreen"], said: ["Full screen", "Full screen"], mode: "fullScreen" },
                { tag: "Q quits", steps: ["toggleFullScreen", "quit"], calls: ["showFullScreen", "exitApplication"],
                  said: ["Full screen"], mode: "fullScreen" },
                { tag: "freeze and resume", steps: ["toggleFreeze", "toggleFreeze"], calls: [],
                  said: ["Display frozen", "Display running"], mode: "window", freezes: 1 },
                { tag: "clear", steps: ["clearAll"], calls: [], said: ["Peaks cleared"], mode: "window" },
                { tag: "a click clears one meter", steps: [["clearMeter", 7]], calls: [], said: ["Meter 7 cleared"],
                  mode: "window" },
                { tag: "statistics open and closed", steps: ["toggleStats", "toggleStats"], calls: [],
                  said: ["Statistics"], mode: "window" },
                { tag: "readings off and on", steps: ["toggleReadings", "toggleReadings"], calls: [],
                  said: ["Readings off", "Readings on"], mode: "window" }
            ];
        }

        function test_steps(data) {
            if (data.start)
                standInWidget.visibility = data.start;
            for (const [i, step] of data.steps.entries()) {
                if (typeof step === "number")
                    standInWidget.visibility = step;
                else if (step === "activate" || step === "deactivate")
                    standInWidget.active = step === "activate";
                else if (Array.isArray(step))
                    sceneState[step[0]](step[1]);
                else
                    sceneState[step]();
                if (data.each)
                    compare([sceneState.mode, sceneState.statsShown], data.each[i], "after step " + i);
            }
            compare(standInWidget.calls, data.calls);
            compare(toldBy(toldSpy), data.said);
            compare(sceneState.mode, data.mode);
            compare(sceneState.statsShown, data.stats ?? sceneState.statsShown);
            compare(standInData.freezeCalls, data.freezes ?? 0);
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
