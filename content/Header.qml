// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The name, the frozen badge, the frame count and the feed rate.
Item {
    id: header

    property real fontSize: 12
    property bool frozen: false
    property string frames: "0"
    // What a screen reader reads as the frame count, refreshed about once
    // a second rather than with every set.
    property string spokenFrames: "0"
    property real rate: 0
    // Empty until the first reading.
    property string spokenRate: ""

    height: Math.round(fontSize * 1.8)

    Text {
        id: title
        objectName: "title"
        anchors.verticalCenter: parent.verticalCenter
        text: "OSTREL"
        color: Theme.text
        font.pixelSize: Math.round(header.fontSize * 1.15)
        font.bold: true
        font.letterSpacing: header.fontSize * 0.2
        Accessible.ignored: true
    }

    Rectangle {
        objectName: "frozenBadge"
        visible: header.frozen
        anchors.left: title.right
        anchors.leftMargin: header.fontSize
        anchors.verticalCenter: parent.verticalCenter
        width: frozenText.implicitWidth + header.fontSize
        height: frozenText.implicitHeight + header.fontSize * 0.3
        radius: 3
        color: Theme.accent
        Text {
            id: frozenText
            anchors.centerIn: parent
            text: "FROZEN"
            color: Theme.background
            font.pixelSize: Math.round(header.fontSize * 0.85)
            font.bold: true
            Accessible.ignored: true
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: "Display frozen"
        Accessible.ignored: !visible
    }

    Row {
        objectName: "counters"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: header.fontSize * 1.2

        Row {
            spacing: header.fontSize * 0.4
            Text { text: "Frame"; color: Theme.dimText; font.pixelSize: header.fontSize; Accessible.ignored: true }
            // Drawn from `frames`; exposed from `spokenFrames` by the item below.
            Text {
                objectName: "frameCount"
                text: header.frames
                textFormat: Text.PlainText
                // Plain digits in a monospace font come out the same unshaped.
                font.preferShaping: false
                color: Theme.text
                font.pixelSize: header.fontSize
                font.family: Theme.monoFamily
                Accessible.ignored: true
                Item {
                    objectName: "spokenFrameCount"
                    anchors.fill: parent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Frame " + header.spokenFrames
                }
            }
        }
        Row {
            spacing: header.fontSize * 0.4
            // Exposed like the frame count, so that a screen reader does not
            // read out a figure that is not measured yet when the window opens.
            Text {
                objectName: "rateText"
                text: header.rate.toFixed(1)
                color: Theme.text
                font.pixelSize: header.fontSize
                font.family: Theme.monoFamily
                Accessible.ignored: true
                Item {
                    objectName: "spokenRate"
                    anchors.fill: parent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: header.spokenRate === "" ? "Feed rate not measured yet"
                                                              : "Feed rate " + header.spokenRate + " sets per second"
                }
            }
            Text { text: "sets/s"; color: Theme.dimText; font.pixelSize: header.fontSize; Accessible.ignored: true }
        }
    }
}
