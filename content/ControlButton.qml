// SPDX-License-Identifier: MIT
import QtQuick

// A flat push button with its keyboard shortcut shown beside the label.
Rectangle {
    id: button

    property string text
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

    implicitWidth: row.implicitWidth + 2 * fontSize
    implicitHeight: fontSize * 2.4
    radius: 4
    color: mouse.pressed ? Qt.darker(Theme.panel, 1.4)
         : checked ? Qt.darker(Theme.accent, 2.2)
         : mouse.containsMouse ? Qt.lighter(Theme.panel, 1.5) : Theme.panel
    border.color: activeFocus || checked ? Theme.accent : Theme.grid
    border.width: activeFocus ? 2 : 1

    activeFocusOnTab: true
    // Enter presses a focused button; Space keeps its meaning for the scene.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: button.fontSize * 0.5

        Text {
            id: label
            text: button.text
            color: Theme.text
            font.pixelSize: button.fontSize
        }
        Text {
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

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: "Shortcut: " + shortcut
    Accessible.focusable: true
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.pressed: checkable && checked
}
