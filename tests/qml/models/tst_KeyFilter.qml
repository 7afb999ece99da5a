// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/models"

// The key filter on its own, against a stand-in table of actions: what a
// key does where the focus is, and the keys a screen reader holds.
TestCase {
    name: "KeyFilter"

    // F and Space freeze, Q quits, Escape backs out.
    readonly property QtObject table: QtObject {
        function forKey(key: int): var {
            return key === Qt.Key_F || key === Qt.Key_Space ? { name: "freeze" }
                : key === Qt.Key_Q ? { name: "exit" } : key === Qt.Key_Escape ? { name: "back" } : undefined;
        }
    }

    Component {
        id: filterComponent
        KeyFilter {}
    }

    function make(): KeyFilter {
        return createTemporaryObject(filterComponent, this, { actions: table });
    }

    function test_actionFor_data() {
        const kp = Qt.KeypadModifier;
        const held = { name: "held" };
        return [
            { tag: "F", key: Qt.Key_F, want: { name: "freeze" } },
            { tag: "Space at the scene", key: Qt.Key_Space, want: { name: "freeze" } },
            { tag: "Space on a meter", kind: "meter", index: 4, key: Qt.Key_Space, want: { name: "freeze" } },
            { tag: "Space on a row", kind: "row", index: 4, key: Qt.Key_Space, want: { name: "freeze" } },
            { tag: "Space on a button", kind: "button", index: 1, key: Qt.Key_Space, want: { name: "press" } },
            { tag: "Return on a button", kind: "button", index: 1, key: Qt.Key_Return, want: { name: "press" } },
            { tag: "Return at the scene", key: Qt.Key_Return, want: null },
            { tag: "F on a button", kind: "button", index: 1, key: Qt.Key_F, want: { name: "freeze" } },
            { tag: "a digit", key: Qt.Key_3, want: { name: "meter", index: 3 } },
            { tag: "a keypad digit", key: Qt.Key_7, modifiers: kp, want: { name: "meter", index: 7 } },
            { tag: "a digit in the statistics", key: Qt.Key_0, stats: true, kind: "row", index: 5,
              want: { name: "row", index: 0 } },
            { tag: "Up on a row", kind: "row", index: 5, stats: true, key: Qt.Key_Up, want: { name: "row", index: 4 } },
            { tag: "Left on a row", kind: "row", index: 5, stats: true, key: Qt.Key_Left, want: { name: "row", index: 4 } },
            { tag: "Down on a row", kind: "row", index: 5, stats: true, key: Qt.Key_Down, want: { name: "row", index: 6 } },
            { tag: "Right on a row", kind: "row", index: 5, stats: true, key: Qt.Key_Right, want: { name: "row", index: 6 } },
            { tag: "Home on a row", kind: "row", index: 5, stats: true, key: Qt.Key_Home, want: { name: "row", index: 0 } },
            { tag: "End on a row", kind: "row", index: 5, stats: true, key: Qt.Key_End, want: { name: "row", index: 9 } },
            { tag: "Up on a meter", kind: "meter", index: 5, key: Qt.Key_Up, want: null },
            { tag: "Tab", key: Qt.Key_Tab, want: { name: "tab" } },
            { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, want: { name: "backtab" } },
            { tag: "Escape", key: Qt.Key_Escape, want: { name: "back" } },
            { tag: "another key", key: Qt.Key_X, want: null },
            { tag: "Ctrl+Q", key: Qt.Key_Q, modifiers: Qt.ControlModifier, want: null },
            { tag: "Alt+F", key: Qt.Key_F, modifiers: Qt.AltModifier, want: null },
            { tag: "Meta+F", key: Qt.Key_F, modifiers: Qt.MetaModifier, want: null },
            { tag: "Ctrl+5", key: Qt.Key_5, modifiers: Qt.ControlModifier, want: null },
            // A screen reader's own commands, handed on when it answers late.
            { tag: "keypad Enter on a button", kind: "button", index: 4, key: Qt.Key_Enter, modifiers: kp, want: held },
            { tag: "keypad Up on a row", kind: "row", index: 4, key: Qt.Key_Up, modifiers: kp, want: held },
            { tag: "keypad slash", key: Qt.Key_Slash, modifiers: kp, want: held },
            { tag: "keypad Insert", key: Qt.Key_Insert, modifiers: kp, want: held }
        ];
    }

    function test_actionFor(data) {
        compare(make().pressed(data.key, data.modifiers ?? Qt.NoModifier, data.kind ?? "", data.index ?? -1,
                               data.stats ?? false), data.want);
    }

    // Each step: [key, "press" | "release" | "repeat" (a release that is
    // a repeat's) | "left" (the window loses the focus)], then the action
    // of `key` pressed at the end, on a button.
    function test_held_data() {
        const held = { name: "held" };
        const press = { name: "press" };
        return [
            { tag: "Insert held over F", steps: [[Qt.Key_Insert, "press"]], key: Qt.Key_F, want: held },
            { tag: "Insert held over Space on a button", steps: [[Qt.Key_Insert, "press"]], key: Qt.Key_Space, want: held },
            { tag: "Insert held over a digit", steps: [[Qt.Key_Insert, "press"]], key: Qt.Key_1, want: held },
            { tag: "Insert repeating, held", steps: [[Qt.Key_Insert, "press"], [Qt.Key_Insert, "repeat"],
                                                     [Qt.Key_Insert, "press"]], key: Qt.Key_Q, want: held },
            { tag: "Caps Lock held over C, however long", steps: [[Qt.Key_CapsLock, "press"]], key: Qt.Key_Q, want: held },
            { tag: "F after Insert's release", steps: [[Qt.Key_Insert, "press"], [Qt.Key_Insert, "release"]],
              key: Qt.Key_F, want: { name: "freeze" } },
            { tag: "F after Caps Lock's release", steps: [[Qt.Key_CapsLock, "press"], [Qt.Key_CapsLock, "release"]],
              key: Qt.Key_F, want: { name: "freeze" } },
            { tag: "F once the window lost the focus", steps: [[Qt.Key_CapsLock, "press"], [0, "left"]],
              key: Qt.Key_F, want: { name: "freeze" } },
            { tag: "another key's release holds on", steps: [[Qt.Key_Insert, "press"], [Qt.Key_F, "release"]],
              key: Qt.Key_F, want: held },
            // The key that pressed a button presses nothing more until released.
            { tag: "Space pressing a button, again", steps: [[Qt.Key_Space, "press"]], key: Qt.Key_Space, want: held },
            { tag: "Space pressing a button, again on a row", steps: [[Qt.Key_Space, "press"]], kind: "row",
              key: Qt.Key_Space, want: held },
            { tag: "Space pressing a button, its repeat released", steps: [[Qt.Key_Space, "press"], [Qt.Key_Space, "repeat"]],
              kind: "row", key: Qt.Key_Space, want: held },
            { tag: "Space released, then on a row", steps: [[Qt.Key_Space, "press"], [Qt.Key_Space, "release"]],
              kind: "row", key: Qt.Key_Space, want: { name: "freeze" } },
            { tag: "Space released, then on a button", steps: [[Qt.Key_Space, "press"], [Qt.Key_Space, "release"]],
              key: Qt.Key_Space, want: press },
            { tag: "Return held, Space presses", steps: [[Qt.Key_Return, "press"]], key: Qt.Key_Space, want: press },
            { tag: "Space held, the window left", steps: [[Qt.Key_Space, "press"], [0, "left"]], kind: "row",
              key: Qt.Key_Space, want: { name: "freeze" } }
        ];
    }

    function test_held(data) {
        const filter = make();
        for (const [key, what] of data.steps) {
            if (what === "press")
                filter.pressed(key, Qt.NoModifier, "button", 2, false);
            else if (what === "left")
                filter.windowLeft();
            else
                filter.released(key, what === "repeat");
        }
        compare(filter.pressed(data.key, Qt.NoModifier, data.kind ?? "button", 2, false), data.want);
    }
}
