// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../models"

// One meter's statistics as a screen reader hears them, in one sentence,
// from the statistics' snapshot of the moment, its histogram in words. Where a screen reader says
// every change of the focused part's name (from Qt 6.8 on), the focused row
// holds its sentence at rest, so that it is not read out again and again;
// the user's own steps and the focus landing renew it.
Item {
    id: statsRow

    required property int index
    required property Statistics statistics
    property bool holdsAtRest: true
    readonly property string current: statistics.sentence(index, statistics.current.meters[index])

    activeFocusOnTab: true

    FocusRing {
        visible: statsRow.activeFocus
        anchors.margins: -2
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: activeFocus && holdsAtRest && statistics.heldRow === index ? statistics.held : current
    Accessible.focusable: true
    // As the list's, first met shown.
    Accessible.ignored: !visible
}
