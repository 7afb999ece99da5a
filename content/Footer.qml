// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick

// The controls, and the shortcuts when there is room.
Item {
    id: footer

    property real fontSize: 12
    property bool frozen: false
    property bool statsShown: false

    // name: "freeze", "clear", "stats", "minimise" or "exit".
    signal triggered(string name)

    // `toggle` names the footer property that a toggle button shows checked.
    readonly property var buttons: [
        { name: "freeze", text: "Freeze", spoken: "Freeze", shortcut: "Space", toggle: "frozen" },
        { name: "clear", text: "Clear", spoken: "Clear peaks", shortcut: "C", toggle: "" },
        { name: "stats", text: "Stats", spoken: "Statistics", shortcut: "S", toggle: "statsShown" },
        { name: "minimise", text: "Minimise", spoken: "Minimise", shortcut: "M", toggle: "" },
        { name: "exit", text: "Exit", spoken: "Exit", shortcut: "Q", toggle: "" }
    ]

    height: Math.max(26, Math.round(fontSize * 2.6))

    Row {
        id: controls
        height: parent.height
        spacing: Math.round(footer.fontSize * 0.6)
        readonly property int count: footer.buttons.length
        readonly property real buttonWidth: Math.min(Math.round(footer.fontSize * 8), Math.floor((footer.width - (count - 1) * spacing) / count))

        Repeater {
            model: footer.buttons
            ControlButton {
                required property var modelData
                objectName: modelData.name + "Button"
                width: controls.buttonWidth
                height: controls.height
                fontSize: footer.fontSize
                text: modelData.text
                accessibleName: modelData.spoken
                shortcut: modelData.shortcut
                checkable: modelData.toggle !== ""
                checked: checkable && footer[modelData.toggle]
                onClicked: footer.triggered(modelData.name)
            }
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
