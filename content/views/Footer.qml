// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import "../models"

// The controls, and the shortcuts that no button shows when there is room;
// both come from the table of actions.
Item {
    id: footer

    property real fontSize: 12
    required property Actions actions
    required property SceneState sceneState

    // Button i, in the table's order.
    function button(i: int): ControlButton {
        return buttons.itemAt(i) as ControlButton;
    }

    height: Math.max(26, Math.round(fontSize * 2.6))

    Row {
        id: controls
        height: parent.height
        spacing: Math.round(footer.fontSize * 0.6)
        readonly property int count: footer.actions.buttons.length
        readonly property real buttonWidth: Math.min(Math.round(footer.fontSize * 8), Math.floor((footer.width - (count - 1) * spacing) / count))

        Repeater {
            id: buttons
            model: footer.actions.buttons
            ControlButton {
                required property var modelData
                required property int index
                objectName: modelData.name + "Button"
                place: index
                width: controls.buttonWidth
                height: controls.height
                fontSize: footer.fontSize
                text: modelData.button
                accessibleName: modelData.spoken
                shortcut: footer.actions.key(modelData)
                checkable: modelData.toggle !== undefined
                checked: checkable && footer.sceneState[modelData.toggle]
                onClicked: modelData.run()
            }
        }
    }

    // All of them when there is room, else the one most asked for.
    component Hint: SilentText {
        required property string full
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: full
        color: Theme.dimText
        font.pixelSize: Math.max(9, Math.round(footer.fontSize * 0.85))
    }
    Hint {
        id: longHint
        objectName: "shortcutHint"
        full: footer.actions.hint
        visible: controls.width + implicitWidth + footer.fontSize * 2 <= footer.width
    }
    Hint {
        objectName: "shortcutHintShort"
        full: footer.actions.shortHint
        visible: !longHint.visible && controls.width + implicitWidth + footer.fontSize * 2 <= footer.width
    }
}
