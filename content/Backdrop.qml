import QtQuick

// The meter bank's unchanging parts: panel, scale and grid lines. Geometry
// comes from the bank, as for the meters.
Item {
    id: backdrop

    required property Theme theme
    property real scaleWidth
    property real columnWidth
    property real trackTop
    property real trackHeight
    property real fontSize

    Rectangle {
        anchors.fill: parent
        color: backdrop.theme.panel
        radius: 4
    }

    // A tick every 10, a number every 20, and a faint line across.
    Repeater {
        model: 11
        Item {
            id: tick
            required property int index
            readonly property int value: index * 10
            y: backdrop.trackTop + Math.round(backdrop.trackHeight * (100 - value) / 100)
            width: backdrop.width
            height: 1

            Rectangle {
                x: backdrop.scaleWidth - width - 2
                width: tick.value % 20 === 0 ? 7 : 4
                height: 1
                color: backdrop.theme.dimText
            }
            Rectangle {
                x: backdrop.scaleWidth
                width: 10 * backdrop.columnWidth
                height: 1
                color: backdrop.theme.grid
            }
            Text {
                visible: tick.value % 20 === 0
                x: backdrop.scaleWidth - width - 12
                anchors.verticalCenter: parent.verticalCenter
                text: tick.value
                color: backdrop.theme.dimText
                font.pixelSize: Math.max(8, Math.round(backdrop.fontSize * 0.85))
            }
        }
    }
}
