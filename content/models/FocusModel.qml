// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Where the focus is: `kind` "meter", "row" (of the statistics), "button"
// or "" (the scene itself), and which one (`index`, -1 for the scene). The
// scene moves the focus when `moveAsked` says so and reports where it
// landed with `landed`; the views follow.
QtObject {
    id: focusModel

    property string kind: ""
    property int index: -1

    // Move the focus there, for `reason` (a Qt.FocusReason).
    signal moveAsked(string kind, int index, int reason)

    function landed(k: string, i: int) {
        kind = k;
        index = k === "" ? -1 : i;
    }

    function meter(i: int) {
        moveAsked("meter", i, Qt.ShortcutFocusReason);
    }

    // Rows past either end stop there.
    function row(i: int) {
        moveAsked("row", Math.max(0, Math.min(Theme.meterCount - 1, i)), Qt.ShortcutFocusReason);
    }

    // The statistics take the focus, to the focused meter's row or the
    // first, and give it back to what had it when they close.
    property string kindBeforeStats: ""
    property int indexBeforeStats: -1
    function statsOpened() {
        kindBeforeStats = kind;
        indexBeforeStats = index;
        row(kind === "meter" ? index : 0);
    }
    function statsClosed() {
        moveAsked(kindBeforeStats, indexBeforeStats, Qt.OtherFocusReason);
        kindBeforeStats = "";
        indexBeforeStats = -1;
    }
}
