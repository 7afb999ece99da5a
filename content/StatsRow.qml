// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// One meter's statistics as a screen reader hears them, in one sentence.
// Like a meter, only the focused row refreshes what it says, at most every
// 2 s, and at once when it takes the focus.
Item {
    id: statsRow

    required property int index
    // { mean, minimum, maximum, hundreds }, or null before the first snapshot.
    property var row: null
    property string sentence: ""

    function describe(): string {
        const r = row ?? { mean: 0, minimum: 0, maximum: 0, hundreds: 0 };
        return "Meter " + index + ": mean " + r.mean.toFixed(1) + ", minimum " + r.minimum
            + ", maximum " + r.maximum + ", " + r.hundreds + (r.hundreds === 1 ? " hundred" : " hundreds");
    }

    function refreshAccessible() {
        sentence = describe();
    }

    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus) refreshAccessible()
    Component.onCompleted: refreshAccessible()

    Timer {
        interval: 2000
        repeat: true
        running: statsRow.activeFocus
        onTriggered: statsRow.refreshAccessible()
    }

    Rectangle {
        objectName: "focusRing"
        visible: statsRow.activeFocus
        anchors.fill: parent
        anchors.margins: -2
        color: "transparent"
        radius: 3
        border.color: Theme.accent
        border.width: 1
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: sentence
    Accessible.focusable: true
}
