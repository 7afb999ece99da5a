// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick

// The controls, and the shortcuts when there is room.
Item {
    id: footer

    property real fontSize: 12
    property bool frozen: false
    property bool statsShown: false

    signal freezeClicked()
    signal clearClicked()
    signal statsClicked()
    signal minimiseClicked()
    signal exitClicked()

    height: Math.max(26, Math.round(fontSize * 2.6))

    Row {
        id: controls
        height: parent.height
        spacing: Math.round(footer.fontSize * 0.6)
        readonly property int count: 5
        readonly property real buttonWidth: Math.min(Math.round(footer.fontSize * 8), (footer.width - (count - 1) * spacing) / count)

        ControlButton {
            objectName: "freezeButton"
            width: controls.buttonWidth; height: parent.height; fontSize: footer.fontSize
            text: footer.frozen ? "Resume" : "Freeze"
            shortcut: "Space"
            checkable: true
            checked: footer.frozen
            onClicked: footer.freezeClicked()
        }
        ControlButton {
            objectName: "clearButton"
            width: controls.buttonWidth; height: parent.height; fontSize: footer.fontSize
            text: "Clear"
            shortcut: "C"
            onClicked: footer.clearClicked()
        }
        ControlButton {
            objectName: "statsButton"
            width: controls.buttonWidth; height: parent.height; fontSize: footer.fontSize
            text: "Stats"
            shortcut: "S"
            checkable: true
            checked: footer.statsShown
            onClicked: footer.statsClicked()
        }
        ControlButton {
            objectName: "minimiseButton"
            width: controls.buttonWidth; height: parent.height; fontSize: footer.fontSize
            text: "Minimise"
            shortcut: "M"
            onClicked: footer.minimiseClicked()
        }
        ControlButton {
            objectName: "exitButton"
            width: controls.buttonWidth; height: parent.height; fontSize: footer.fontSize
            text: "Exit"
            shortcut: "Q"
            onClicked: footer.exitClicked()
        }
    }

    // The shortcuts that no button shows: all of them when there is room,
    // else the one most asked for.
    component Hint: Text {
        required property string full
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: full
        color: Theme.dimText
        font.pixelSize: Math.max(9, Math.round(footer.fontSize * 0.85))
        Accessible.ignored: true
    }
    Hint {
        id: longHint
        objectName: "shortcutHint"
        full: "0–9 read a meter · F11 full screen · Esc leaves full screen, or quits · click a meter to clear it"
        visible: controls.width + implicitWidth + footer.fontSize * 2 <= footer.width
    }
    Hint {
        objectName: "shortcutHintShort"
        full: "F11 full screen"
        visible: !longHint.visible && controls.width + implicitWidth + footer.fontSize * 2 <= footer.width
    }
}
