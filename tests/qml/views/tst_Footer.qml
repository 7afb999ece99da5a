// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"
import "../../../content/views"

// The footer: a button for each of the table's actions that has one, in
// its order, each showing its state; and the hints as room allows.
Item {
    id: stage
    width: 1600
    height: 100

    Component {
        id: footerComponent
        Footer {
            id: footer
            fontSize: 12
            sceneState: SceneState {
                window: mainWidget
                sampler: audData
                fold: Fold {}
            }
            actions: Actions {
                sceneState: footer.sceneState
            }
        }
    }

    OstrelTestCase {
        name: "Footer"

        function make(width: real): Footer {
            standInData.reset();
            standInWidget.reset();
            return createTemporaryObject(footerComponent, stage, { width: width });
        }

        function test_buttons() {
            const footer = make(720);
            const labels = [];
            for (let i = 0; i < 5; ++i) {
                const b = footer.button(i);
                compare(b.place, i, "button " + i + " knows its place");
                labels.push([b.text, b.accessibleName, b.shortcut, b.checkable]);
            }
            compare(labels, [["Freeze", "Freeze", "F", true], ["Clear", "Clear peaks", "C", false],
                             ["Stats", "Statistics", "S", true], ["Minimise", "Minimise", "M", false],
                             ["Exit", "Exit", "Q", false]]);
            compare(footer.button(5), null);
            footer.sceneState.toggleFreeze();
            verify(footer.button(0).checked, "Freeze shows the display frozen");
            verify(!footer.button(2).checked);
            footer.button(2).clicked();
            verify(footer.sceneState.statsShown, "a click runs the action");
            verify(footer.button(2).checked);
        }

        function test_hints_data() {
            return [
                { tag: "wide", width: 1600, long: true, short: false },
                { tag: "default", width: 692, long: false, short: true },
                { tag: "minimum", width: 332, long: false, short: false }
            ];
        }

        function test_hints(data) {
            const footer = make(data.width);
            compare([findChild(footer, "shortcutHint").visible, findChild(footer, "shortcutHintShort").visible],
                    [data.long, data.short]);
        }
    }
}
