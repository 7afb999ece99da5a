// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// What this toolkit and the screen readers on it can do, found once at run
// time; every part of the scene that differs reads it here, and a test may
// set it to try the other branch on any Qt.
//
// What differs:
//  - `announces`: Qt 6.8 and later can tell a screen reader outright
//    (Accessible.announce); before, the words show as a notification, which
//    Orca 43 says as it shows (Speech).
//  - `namesSpoken`: from Qt 6.8 on, a change of the focused part's name or
//    description is said, so a focused statistics row holds its sentence at
//    rest (StatsRow), and the focused meter's lamp is news by itself; Orca
//    43 on Qt 6.4 says no change of a name or a description, nor a focus
//    that comes back to where it was, so there the lamp's news is told as
//    a step's words are (Ostrel.qml).
// What every Qt gets alike, commented where it lives: a disabled key summary
// (Ostrel.qml, for Orca 51), the status bar's read-only text edits
// (Header.qml, for Orca 48), a statistics list out of the tree while hidden
// (StatsView.qml, for Orca 43), a meter's value read through a store
// (Meter.qml, for Qt 6.11).
QtObject {
    id: platform

    // Any item of the scene: its attached Accessible is the toolkit's.
    required property Item item
    readonly property var accessible: item.Accessible

    property bool announces: typeof accessible.announce === "function"
    property bool namesSpoken: announces

    // Tells a screen reader `message` outright; where `announces` is false
    // it is never called. With `standIn`, a test's, it is only `announced`.
    property bool standIn: false
    signal announced(string message)
    function announce(message: string) {
        announced(message);
        if (!standIn)
            accessible.announce(message);
    }
}
