// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: modeComponent
        WindowMode {
            window: mainWidget
        }
    }

    SignalSpy {
        id: toldSpy
        signalName: "told"
    }

    OstrelTestCase {
        name: "WindowMode"
        property WindowMode windowMode

        // Each step: "F11" or "M" (the keys' steps), a visibility the window
        // manager gives the window, "activate"/"deactivate", or "settled",
        // the window manager done with its own change. `each` is
        // the mode after every step; then the window's slots called and the
        // words said.
        function test_steps_data() {
            const hidden = 0, minimised = 3, windowed = 2, maximised = 4, full = 5;
            return [
                { tag: "F11 twice", steps: ["F11", "F11"], each: ["fullScreen", "window"],
                  calls: ["showFullScreen", "showNormal"], said: ["Full screen", "Window"] },
                { tag: "maximised comes back", start: maximised, steps: ["F11", "F11"],
                  each: ["fullScreen", "maximised"], calls: ["showFullScreen", "showMaximized"],
                  said: ["Full screen", "Window"] },
                { tag: "full screen, M, restored: full screen again, said",
                  steps: ["F11", "M", windowed, "activate"], each: ["fullScreen", "fullScreen", "fullScreen", "fullScreen"],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen"],
                  said: ["Full screen", "Minimised", "Full screen"] },
                { tag: "X11: a minimised full screen window says it is a plain one; it is not restored yet",
                  steps: ["F11", "M", windowed], each: ["fullScreen", "fullScreen", "fullScreen"],
                  calls: ["showFullScreen", "minimizeWindow"], said: ["Full screen", "Minimised"] },
                { tag: "restored once active, before any visibility", steps: ["F11", "M", "activate"],
                  each: ["fullScreen", "fullScreen", "fullScreen"],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen"],
                  said: ["Full screen", "Minimised", "Full screen"] },
                { tag: "maximised, M, restored: maximised, nothing said", start: maximised,
                  steps: ["M", windowed, "activate"], each: ["maximised", "maximised", "maximised"],
                  calls: ["minimizeWindow", "showMaximized"], said: ["Minimised"] },
                { tag: "a window restored as a window", steps: ["M", windowed, "activate"],
                  each: ["window", "window", "window"], calls: ["minimizeWindow"], said: ["Minimised"] },
                { tag: "the window manager maximises", steps: [maximised, "F11", "F11"],
                  each: ["maximised", "fullScreen", "maximised"], calls: ["showFullScreen", "showMaximized"],
                  said: ["Full screen", "Window"] },
                { tag: "minimised by the window manager, restored as a plain window",
                  steps: ["F11", minimised, "deactivate", windowed, "activate"],
                  each: ["fullScreen", "fullScreen", "fullScreen", "fullScreen", "fullScreen"],
                  calls: ["showFullScreen", "showFullScreen"], said: ["Full screen", "Full screen"] },
                // The walk's findings.
                { tag: "minimised by the window manager, restored to full screen: said all the same",
                  steps: ["F11", minimised, "deactivate", full, "activate"],
                  each: ["fullScreen", "fullScreen", "fullScreen", "fullScreen", "fullScreen"],
                  calls: ["showFullScreen"], said: ["Full screen", "Full screen"] },
                { tag: "maximised, F11, F11, the window manager's plain window and full screen, F11: a window",
                  start: maximised, steps: ["F11", "F11", windowed, full, "F11"],
                  each: ["fullScreen", "maximised", "window", "fullScreen", "window"],
                  calls: ["showFullScreen", "showMaximized", "showNormal"],
                  said: ["Full screen", "Window", "Window"] },
                { tag: "maximised, the window manager's full screen, M, restore, F11: maximised",
                  start: maximised, steps: [full, "M", windowed, "activate", "F11"],
                  each: ["fullScreen", "fullScreen", "fullScreen", "fullScreen", "maximised"],
                  calls: ["minimizeWindow", "showFullScreen", "showMaximized"],
                  said: ["Minimised", "Full screen", "Window"] },
                { tag: "maximised, F11, the window manager leaves full screen: maximised",
                  start: maximised, steps: ["F11", windowed, "settled"], each: ["fullScreen", "maximised", "maximised"],
                  calls: ["showFullScreen", "showMaximized"], said: ["Full screen"] },
                { tag: "and F11 then enters full screen from maximised again",
                  start: maximised, steps: ["F11", windowed, "settled", "F11", "F11"],
                  each: ["fullScreen", "maximised", "maximised", "fullScreen", "maximised"],
                  calls: ["showFullScreen", "showMaximized", "showFullScreen", "showMaximized"],
                  said: ["Full screen", "Full screen", "Window"] },
                { tag: "the window manager's full screen and back, from a window",
                  steps: [full, windowed], each: ["fullScreen", "window"], calls: [], said: [] },
                { tag: "hidden before its first showing: no restore", startHidden: true,
                  steps: [windowed, "activate"], each: ["window", "window"], calls: [], said: [] },
                { tag: "hidden and shown again full screen", steps: ["F11", hidden, "deactivate", windowed, "activate"],
                  each: ["fullScreen", "fullScreen", "fullScreen", "fullScreen", "fullScreen"],
                  calls: ["showFullScreen", "showFullScreen"], said: ["Full screen", "Full screen"] }
            ];
        }

        function test_steps(data) {
            standInData.reset();
            standInWidget.reset();
            if (data.start)
                standInWidget.visibility = data.start;
            if (data.startHidden) {
                standInWidget.visibility = 0;
                standInWidget.active = false;
            }
            windowMode = createTemporaryObject(modeComponent, stage);
            toldSpy.target = windowMode;
            toldSpy.clear();
            standInWidget.calls = [];
            for (const [i, step] of data.steps.entries()) {
                if (typeof step === "number")
                    standInWidget.visibility = step;
                else if (step === "activate" || step === "deactivate")
                    standInWidget.active = step === "activate";
                else if (step === "settled") {
                    verify(windowMode.settle.running, "the window manager's change is let settle");
                    windowMode.settle.stop();
                    windowMode.settle.triggered();
                } else if (step === "F11")
                    windowMode.toggleFullScreen();
                else
                    windowMode.minimise();
                compare(windowMode.mode, data.each[i], "after step " + i + " (" + step + ")");
            }
            compare(standInWidget.calls, data.calls);
            compare(toldBy(toldSpy), data.said);
        }

        // The window manager passing through other modes on the way to the
        // one asked of it changes no mode.
        function test_waysThrough() {
            standInWidget.reset();
            windowMode = createTemporaryObject(modeComponent, stage);
            windowMode.enter("maximised");
            windowMode.enter("fullScreen");
            windowMode.asked = "window";
            standInWidget.visibility = 4;
            compare(windowMode.mode, "fullScreen", "on the way");
            standInWidget.visibility = 2;
            compare(windowMode.mode, "fullScreen", "arrived: the mode is the one already set");
            compare(windowMode.asked, "");
            standInWidget.visibility = 4;
            compare(windowMode.mode, "maximised", "then the window manager's own change");
        }
    }
}
