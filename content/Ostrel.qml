import QtQuick

Rectangle {
    width: 720
    height: 440
    color: "#15181d"

    Text {
        anchors.centerIn: parent
        color: "#d8dde6"
        font.pixelSize: 20
        text: "Ostrel"
    }

    MouseArea {
        anchors.fill: parent
        onDoubleClicked: mainWidget.minimizeWindow()
    }

    focus: true
    Keys.onEscapePressed: mainWidget.exitApplication()
}
