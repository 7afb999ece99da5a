// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/views"

// A footer button: pressed by the mouse or a screen reader's action, and
// what a screen reader reads of it.
Item {
    id: stage
    width: 400
    height: 100

    Component {
        id: buttonComponent
        ControlButton {
            width: 120
            height: 30
            text: "Freeze"
            shortcut: "F"
        }
    }

    SignalSpy {
        id: clicks
        signalName: "clicked"
    }

    TestCase {
        name: "ControlButton"
        when: windowShown

        function make(properties: var): ControlButton {
            const b = createTemporaryObject(buttonComponent, stage, properties);
            clicks.target = b;
            clicks.clear();
            return b;
        }

        function test_read_data() {
            return [
                { tag: "a push button", checkable: false, role: Accessible.Button, name: "Clear peaks" },
                { tag: "a toggle", checkable: true, checked: true, role: Accessible.CheckBox, name: "Freeze" }
            ];
        }

        function test_read(data) {
            const b = make({ checkable: data.checkable, checked: data.checked ?? false, accessibleName: data.name });
            compare(b.Accessible.role, data.role);
            compare(b.Accessible.name, data.name);
            compare(b.Accessible.description, "Shortcut: F");
            compare(b.Accessible.checked, data.checked ?? false);
            verify(b.Accessible.focusable);
        }

        function test_pressed_data() {
            return [
                { tag: "the mouse", press: (b) => mouseClick(b) },
                { tag: "a screen reader's action", press: (b) => b.accessiblePressAction() }
            ];
        }

        function test_pressed(data) {
            const b = make({});
            data.press(b);
            compare(clicks.count, 1);
        }

        // The shortcut shows only where there is room; the label stays.
        function test_shortcutWhereThereIsRoom_data() {
            return [{ tag: "wide", width: 200, shown: true }, { tag: "narrow", width: 40, shown: false }];
        }

        function test_shortcutWhereThereIsRoom(data) {
            const b = make({ width: data.width });
            compare(b.roomForShortcut, data.shown);
            const label = findChild(b, "label");
            verify(label.width <= b.width, "the label fits");
        }
    }
}
