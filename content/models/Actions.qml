// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Every action the user can take, once: the keys, the footer's buttons and
// hints and the spoken key summary are all made from this table.
QtObject {
    id: actions

    required property SceneState sceneState

    // `run`: the step it takes; `keys`: the keys that run it, the last the
    // one the buttons and hints name; `button`: the footer's label, `spoken`
    // its name to a screen reader, `toggle` the state it shows checked;
    // `hint`: the footer's words for an action without a button, after its
    // key; `summary`: its part of the key summary, after its keys. The
    // digits and a click on a meter are the key filter's own, listed for
    // their words.
    readonly property var table: [
        { name: "read", hint: "0–9 read a meter", summary: "Tab or the digits 0 to 9 read a meter" },
        { name: "freeze", run: () => actions.sceneState.toggleFreeze(), keys: [Qt.Key_Space, Qt.Key_F],
          button: "Freeze", spoken: "Freeze", toggle: "frozen", summary: "freezes" },
        { name: "clear", run: () => actions.sceneState.clearAll(), keys: [Qt.Key_C],
          button: "Clear", spoken: "Clear peaks" },
        { name: "stats", run: () => actions.sceneState.toggleStats(), keys: [Qt.Key_S],
          button: "Stats", spoken: "Statistics", toggle: "statsShown", summary: "shows statistics" },
        { name: "readings", run: () => actions.sceneState.toggleReadings(), keys: [Qt.Key_R],
          hint: "readings", summary: "stops or restarts a meter's readings" },
        { name: "minimise", run: () => actions.sceneState.minimise(), keys: [Qt.Key_M],
          button: "Minimise", spoken: "Minimise" },
        { name: "exit", run: () => actions.sceneState.quit(), keys: [Qt.Key_Q],
          button: "Exit", spoken: "Exit", summary: "quits" },
        { name: "fullScreen", run: () => actions.sceneState.toggleFullScreen(), keys: [Qt.Key_F11],
          hint: "full screen" },
        { name: "back", run: () => actions.sceneState.back(), keys: [Qt.Key_Escape],
          hint: "closes statistics or leaves full screen" },
        { name: "clearOne", hint: "click a meter to clear it" }
    ]

    // A key as the words name it.
    function keyName(key: int): string {
        switch (key) {
        case Qt.Key_Space: return "Space";
        case Qt.Key_Escape: return "Esc";
        case Qt.Key_F11: return "F11";
        }
        return String.fromCharCode(key);
    }
    // The key the buttons and hints name, or "".
    function key(a: var): string {
        return a.keys ? keyName(a.keys[a.keys.length - 1]) : "";
    }
    function withKeys(a: var, words: string, all: bool): string {
        if (!a.keys)
            return words;
        return (all ? a.keys.map(k => keyName(k)).join(" or ") : key(a)) + " " + words;
    }

    readonly property var buttons: table.filter(a => a.button !== undefined)
    readonly property string hint: table.filter(a => a.hint !== undefined).map(a => withKeys(a, a.hint, false)).join(" · ")
    readonly property string shortHint: withKeys(byName("fullScreen"), byName("fullScreen").hint, false)
    readonly property string keySummary: {
        const parts = table.filter(a => a.summary !== undefined).map(a => withKeys(a, a.summary, true));
        return parts[0] + ". " + parts.slice(1).join(", ") + ".";
    }

    function byName(name: string): var {
        return table.find(a => a.name === name);
    }

    // The action that `key` runs, or undefined.
    function forKey(key: int): var {
        return table.find(a => a.keys !== undefined && a.keys.indexOf(key) >= 0);
    }
}
