// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Every action the user can take, once: the keys, the footer's buttons and
// hints and the spoken key summary are all made from this table.
QtObject {
    id: actions

    required property SceneState sceneState

    // `run`: the step it takes; `keys`: the keys that run it; `key`: the key
    // as the hints name it; `button`: the footer's label, `spoken` its name
    // to a screen reader, `toggle` the state it shows checked; `hint`: the
    // footer's text for an action without a button; `summary`: its part of
    // the key summary. The digits and a click on a meter are the keys' own,
    // listed for their hints.
    readonly property var table: [
        { name: "read", hint: "0–9 read a meter", summary: "Tab or the digits 0 to 9 read a meter" },
        { name: "freeze", run: () => actions.sceneState.toggleFreeze(), keys: [Qt.Key_F, Qt.Key_Space], key: "F",
          button: "Freeze", spoken: "Freeze", toggle: "frozen", summary: "Space or F freezes" },
        { name: "clear", run: () => actions.sceneState.clearAll(), keys: [Qt.Key_C], key: "C",
          button: "Clear", spoken: "Clear peaks" },
        { name: "stats", run: () => actions.sceneState.toggleStats(), keys: [Qt.Key_S], key: "S",
          button: "Stats", spoken: "Statistics", toggle: "statsShown", summary: "S shows statistics" },
        { name: "readings", run: () => actions.sceneState.toggleReadings(), keys: [Qt.Key_R], key: "R",
          hint: "R readings", summary: "R stops or restarts a meter's readings" },
        { name: "minimise", run: () => actions.sceneState.minimise(), keys: [Qt.Key_M], key: "M",
          button: "Minimise", spoken: "Minimise" },
        { name: "exit", run: () => actions.sceneState.quit(), keys: [Qt.Key_Q], key: "Q",
          button: "Exit", spoken: "Exit", summary: "Q quits" },
        { name: "fullScreen", run: () => actions.sceneState.toggleFullScreen(), keys: [Qt.Key_F11], key: "F11",
          hint: "F11 full screen" },
        { name: "back", run: () => actions.sceneState.back(), keys: [Qt.Key_Escape], key: "Esc",
          hint: "Esc closes statistics or leaves full screen" },
        { name: "clearOne", hint: "click a meter to clear it" }
    ]
    readonly property var buttons: table.filter(a => a.button !== undefined)
    readonly property string hint: table.filter(a => a.hint !== undefined).map(a => a.hint).join(" · ")
    readonly property string shortHint: table.find(a => a.name === "fullScreen").hint
    readonly property string keySummary: {
        const parts = table.filter(a => a.summary !== undefined).map(a => a.summary);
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
