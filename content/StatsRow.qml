// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// One meter's statistics as a screen reader hears them, in one sentence. It
// is renewed by the user's own steps (opening the view, freezing, clearing)
// and when the row takes the focus, never while the focus rests on it.
Item {
    id: statsRow

    required property int index
    // { mean, minimum, maximum, hundreds } as the view shows it, and as it
    // was at the user's last step; null before the first snapshot.
    property var row: null
    property var spokenRow: null
    property string sentence: describe(null)

    function describe(r: var): string {
        if (!r || r.mean === null)
            return "Meter " + index + ": no sets since the clear";
        return "Meter " + index + ": mean " + r.mean.toFixed(1) + ", minimum " + r.minimum
            + ", maximum " + r.maximum + ", " + r.hundreds + (r.hundreds === 1 ? " hundred" : " hundreds");
    }

    // Before the focus lands, from the figures on screen.
    function prepareReading() {
        sentence = describe(row);
    }

    onSpokenRowChanged: sentence = describe(spokenRow)

    activeFocusOnTab: true

    FocusRing {
        visible: statsRow.activeFocus
        anchors.margins: -2
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: sentence
    Accessible.focusable: true
}
