// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// What a key does where the focus is: `pressed` gives an action, or null
// for a key that is not the scene's. An action is `{ name }`, with `index`
// for a move of the focus:
//   "held"           taken, and nothing done: a screen reader's key
//   "press"          press the focused button
//   "meter", "row"   move the focus to meter or statistics row `index`
//   "tab", "backtab" the next or previous in the focus chain
//   any other        the action table's step of that name
QtObject {
    id: filter

    // The table whose keys run its steps: anything with `forKey(key)`.
    required property var actions

    // A screen reader takes the keypad (but for its digits) for its own
    // commands, and the keys typed while its own modifier (Insert, on the
    // keypad too, or Caps Lock) is held. When it answers late, Qt 6.4 hands
    // such keys on all the same, the modifier's press first; here they do
    // nothing. The modifier counts as held from its press until its release
    // or until the window loses the focus, however long, whether it repeats
    // or not.
    property bool readerHeld: false
    // The key that pressed a button, until it is released: its repeats
    // press nothing else where the focus went.
    property int pressingKey: 0

    function isReaderKey(key: int): bool {
        return key === Qt.Key_Insert || key === Qt.Key_CapsLock;
    }

    // The action of a key with nothing held; `kind` and `index` say where
    // the focus is (FocusModel), `statsShown` which view is up.
    function actionFor(key: int, modifiers: int, kind: string, index: int, statsShown: bool): var {
        const digit = key >= Qt.Key_0 && key <= Qt.Key_9;
        if ((modifiers & Qt.KeypadModifier) && !digit)
            return { name: "held" };
        if (modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return null;
        if (kind === "button" && (key === Qt.Key_Space || key === Qt.Key_Return))
            return { name: "press" };
        if (digit)
            return { name: statsShown ? "row" : "meter", index: key - Qt.Key_0 };
        if (kind === "row") {
            switch (key) {
            case Qt.Key_Up:
            case Qt.Key_Left: return { name: "row", index: index - 1 };
            case Qt.Key_Down:
            case Qt.Key_Right: return { name: "row", index: index + 1 };
            case Qt.Key_Home: return { name: "row", index: 0 };
            case Qt.Key_End: return { name: "row", index: Theme.meterCount - 1 };
            }
        }
        if (key === Qt.Key_Tab)
            return { name: "tab" };
        if (key === Qt.Key_Backtab)
            return { name: "backtab" };
        const action = actions.forKey(key);
        return action ? { name: action.name } : null;
    }

    function pressed(key: int, modifiers: int, kind: string, index: int, statsShown: bool): var {
        if (isReaderKey(key)) {
            readerHeld = true;
            return { name: "held" };
        }
        if (readerHeld || key === pressingKey)
            return { name: "held" };
        const action = actionFor(key, modifiers, kind, index, statsShown);
        if (action && action.name === "press")
            pressingKey = key;
        return action;
    }

    function released(key: int, autoRepeat: bool) {
        if (autoRepeat)
            return;
        if (isReaderKey(key))
            readerHeld = false;
        if (key === pressingKey)
            pressingKey = 0;
    }

    function windowLeft() {
        readerHeld = false;
        pressingKey = 0;
    }
}
