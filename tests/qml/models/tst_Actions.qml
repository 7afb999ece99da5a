// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: actionsComponent
        Actions {
            sceneState: SceneState {
                window: mainWidget
                sampler: audData
                fold: Fold {}
            }
        }
    }

    OstrelTestCase {
        name: "Actions"
        property Actions actions

        function init() {
            standInData.reset();
            standInWidget.reset();
            actions = createTemporaryObject(actionsComponent, stage);
        }

        // The words a user hears and reads for the keys.
        function test_words() {
            compare(actions.keySummary, "Tab or the digits 0 to 9 read a meter. Space or F freezes, S shows statistics, "
                    + "R stops or restarts a meter's readings, Q quits.");
            compare(actions.hint, "0–9 read a meter · R readings · F11 full screen · "
                    + "Esc closes statistics or leaves full screen · click a meter to clear it");
            compare(actions.shortHint, "F11 full screen");
            compare(actions.buttons.map(a => a.button + " " + actions.key(a)),
                    ["Freeze F", "Clear C", "Stats S", "Minimise M", "Exit Q"], "the buttons' keys");
        }

        // Each key, the step of the state it takes.
        function test_keys_data() {
            return [
                { tag: "F", key: Qt.Key_F, frozen: true },
                { tag: "Space", key: Qt.Key_Space, frozen: true },
                { tag: "S", key: Qt.Key_S, statsShown: true },
                { tag: "R", key: Qt.Key_R, readings: false },
                { tag: "F11", key: Qt.Key_F11, calls: ["showFullScreen"] },
                { tag: "M", key: Qt.Key_M, calls: ["minimizeWindow"] },
                { tag: "Q", key: Qt.Key_Q, calls: ["exitApplication"] },
                { tag: "Escape", key: Qt.Key_Escape, calls: [] },
                { tag: "C", key: Qt.Key_C, calls: [] },
                { tag: "X", key: Qt.Key_X, none: true }
            ];
        }

        function test_keys(data) {
            const action = actions.forKey(data.key);
            if (data.none) {
                compare(action, undefined);
                return;
            }
            action.run();
            const sceneState = actions.sceneState;
            compare(sceneState.frozen, data.frozen ?? false, "frozen");
            compare(sceneState.statsShown, data.statsShown ?? false, "statistics");
            compare(sceneState.readings, data.readings ?? true, "readings");
            compare(standInWidget.calls, data.calls ?? []);
        }
    }
}
