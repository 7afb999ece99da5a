// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest

// The whole scene: its parts fit at every size, and each key's words.
Item {
    id: stage
    width: 3840
    height: 2160

    SignalSpy {
        id: toldSpy
        signalName: "told"
    }

    OstrelTestCase {
        name: "Ostrel"

        function init() {
            makeScene(stage);
            toldSpy.target = scene.sceneState;
            toldSpy.clear();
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
            scene.feedRate.rate = 100;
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

        function test_announcements_data() {
            return [
                { tag: "freeze and resume", keys: [Qt.Key_F, Qt.Key_F], said: ["Display frozen", "Display running"] },
                { tag: "statistics", keys: [Qt.Key_S], said: ["Statistics"] },
                { tag: "clear", keys: [Qt.Key_C], said: ["Peaks cleared"] },
                { tag: "full screen and back", keys: [Qt.Key_F11, Qt.Key_F11], said: ["Full screen", "Window"] },
                { tag: "minimise", keys: [Qt.Key_M], said: ["Minimised"] },
                { tag: "readings off and on", keys: [Qt.Key_R, Qt.Key_R], said: ["Readings off", "Readings on"] },
                { tag: "Escape at a window", keys: [Qt.Key_Escape], said: [] },
                { tag: "Escape from the statistics", keys: [Qt.Key_S, Qt.Key_Escape], said: ["Statistics"] }
            ];
        }

        function test_announcements(data) {
            for (const key of data.keys)
                keyClick(key);
            const said = [];
            for (let i = 0; i < toldSpy.count; ++i)
                said.push(toldSpy.signalArguments[i][0]);
            compare(said, data.said);
        }

        // Each step: a key, or a small number, the window manager's: 1
        // activates the window, others are the visibility it gives. `each`:
        // the mode and whether the statistics show, after every step.
        function test_fullScreen_data() {
            const w = "window", fs = "fullScreen", max = "maximised";
            return [
                { tag: "F11 then Escape", start: 2, keys: [Qt.Key_F11, Qt.Key_Escape],
                  each: [[fs, false], [w, false]], calls: ["showFullScreen", "showNormal"] },
                { tag: "Escape twice from full screen", start: 2, keys: [Qt.Key_F11, Qt.Key_Escape, Qt.Key_Escape],
                  each: [[fs, false], [w, false], [w, false]], calls: ["showFullScreen", "showNormal"] },
                { tag: "full screen, M, restored by the window manager, Escape", start: 2,
                  keys: [Qt.Key_F11, Qt.Key_M, 2, 1, Qt.Key_Escape, Qt.Key_Escape],
                  each: [[fs, false], [fs, false], [fs, false], [fs, false], [w, false], [w, false]],
                  calls: ["showFullScreen", "minimizeWindow", "showFullScreen", "showNormal"] },
                { tag: "maximised comes back", start: 4, keys: [Qt.Key_F11, Qt.Key_F11],
                  each: [[fs, false], [max, false]], calls: ["showFullScreen", "showMaximized"] },
                { tag: "Q quits from full screen", start: 2, keys: [Qt.Key_F11, Qt.Key_Q],
                  each: [[fs, false], [fs, false]], calls: ["showFullScreen", "exitApplication"] },
                { tag: "Escape closes the statistics first, then leaves full screen", start: 5,
                  keys: [Qt.Key_S, Qt.Key_Escape, Qt.Key_Escape, Qt.Key_Escape],
                  each: [[fs, true], [fs, false], [w, false], [w, false]], calls: ["showNormal"] }
            ];
        }

        function test_fullScreen(data) {
            standInWidget.visibility = data.start;
            for (const [i, key] of data.keys.entries()) {
                if (key === 1)
                    standInWidget.active = true;
                else if (key < 10)
                    standInWidget.visibility = key;
                else
                    keyClick(key);
                compare([scene.sceneState.mode, scene.sceneState.statsShown], data.each[i], "after step " + i);
            }
            compare(standInWidget.calls, data.calls);
        }

        // The feed runs on while the display is frozen, and so is its rate
        // measured; the header says it.
        function test_rateWhileFrozen() {
            scene.feedRate.timer.stop();
            keyClick(Qt.Key_F);
            verify(scene.sceneState.frozen);
            scene.clock.manualWallTime = 1000;
            scene.feedRate.update();
            sets(40);
            scene.clock.manualWallTime = 2000;
            scene.feedRate.update();
            compare(childNamed(scene, "rateText").text, "40.0");
            compare(childNamed(scene, "spokenRate").spokenText, "Feed rate 40.0 sets per second");
        }

        // What a screen reader names each meter, read where the scene sets it.
        function test_meterNames() {
            const names = [];
            for (let i = 0; i < 10; ++i) {
                compare(meter(i).Accessible.role, Accessible.Slider);
                names.push(meter(i).Accessible.name);
            }
            compare(names, ["Meter 0", "Meter 1", "Meter 2", "Meter 3", "Meter 4", "Meter 5", "Meter 6", "Meter 7",
                            "Meter 8", "Meter 9"]);
        }
    }
}
