// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../models"

// A flat push button, or a toggle with `checkable`, with its keyboard
// shortcut beside the label where there is room. The label shrinks rather
// than being cut off in a narrow window.
Rectangle {
    id: button

    property string text
    // Its place among the footer's buttons.
    property int place: -1
    property string accessibleName: text
    property string shortcut
    property bool checkable: false
    property bool checked: false
    property real fontSize: 12
    signal clicked()

    // The screen reader's press; the role's own "Press" action calls it, so
    // the action is listed once.
    function accessiblePressAction() {
        clicked();
    }

    readonly property real padding: Math.max(3, Math.round(fontSize * 0.5))
    readonly property bool roomForShortcut: label.implicitWidth + row.spacing + hint.implicitWidth + 2 * padding <= width

    implicitWidth: row.implicitWidth + 2 * fontSize
    implicitHeight: fontSize * 2.4
    radius: 4
    color: mouse.pressed ? Qt.darker(Theme.panel, 1.4)
         : checked ? Qt.darker(Theme.accent, 2.2)
         : mouse.containsMouse ? Qt.lighter(Theme.panel, 1.5) : Theme.panel
    border.color: activeFocus || checked ? Theme.accent : Theme.grid
    border.width: activeFocus ? 2 : 1

    // Space and Return press a focused button; the scene's keys do that.
    activeFocusOnTab: true

    Row {
        id: row
        anchors.centerIn: parent
        spacing: button.fontSize * 0.5

        SilentText {
            id: label
            objectName: "label"
            width: Math.min(implicitWidth, button.width - 2 * button.padding)
            text: button.text
            color: Theme.text
            font.pixelSize: button.fontSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
        }
        SilentText {
            id: hint
            visible: button.roomForShortcut
            anchors.baseline: label.baseline
            text: button.shortcut
            color: Theme.dimText
            font.pixelSize: Math.round(button.fontSize * 0.8)
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    // A toggle keeps its name; its checked state says whether it is on.
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: "Shortcut: " + shortcut
    Accessible.focusable: true
    Accessible.checkable: checkable
    Accessible.checked: checked
}
