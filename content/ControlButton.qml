import QtQuick

// A flat push button with its keyboard shortcut shown beside the label.
Rectangle {
    id: button

    property Theme theme
    property string text
    property string shortcut
    property bool checkable: false
    property bool checked: false
    property real fontSize: 12
    signal clicked()

    implicitWidth: row.implicitWidth + 2 * fontSize
    implicitHeight: fontSize * 2.4
    radius: 4
    color: mouse.pressed ? Qt.darker(theme.panel, 1.4)
         : checked ? Qt.darker(theme.accent, 2.2)
         : mouse.containsMouse ? Qt.lighter(theme.panel, 1.5) : theme.panel
    border.color: checked ? theme.accent : theme.grid
    border.width: 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: button.fontSize * 0.5

        Text {
            id: label
            text: button.text
            color: button.theme.text
            font.pixelSize: button.fontSize
        }
        Text {
            anchors.baseline: label.baseline
            text: button.shortcut
            color: button.theme.dimText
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
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: clicked()
}
