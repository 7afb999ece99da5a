// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The name, the frozen badge, the frame count and the feed rate. To a screen
// reader the right-hand part is the window's status bar: the display's state,
// the frame count and the rate, read when asked.
Item {
    id: header

    property real fontSize: 12
    property bool frozen: false
    property bool fullScreen: false
    property bool statsShown: false
    // The count drawn with every frame, and the one a screen reader reads,
    // which follows about once a second.
    property string frames: "0"
    property string spokenFrames: "0"
    // Sets per second; NaN until the first reading.
    property real rate: NaN
    readonly property bool rateMeasured: !isNaN(rate)

    height: Math.round(fontSize * 1.8)

    // What a screen reader reads in place of the text drawn beneath it. A
    // read-only text edit, never drawn: unlike a Text it gives a screen
    // reader its text, which Orca 48 wants of a status bar's labels.
    component Spoken: TextEdit {
        required property string spokenText
        anchors.fill: parent
        text: spokenText
        readOnly: true
        activeFocusOnPress: false
        selectByMouse: false
        color: "transparent"
        Accessible.role: Accessible.StaticText
        Accessible.name: spokenText
        Accessible.focusable: false
    }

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
        Accessible.ignored: true
        Text {
            id: frozenText
            anchors.centerIn: parent
            text: "FROZEN"
            color: Theme.background
            font.pixelSize: Math.round(header.fontSize * 0.85)
            font.bold: true
            Accessible.ignored: true
        }
    }

    Row {
        objectName: "counters"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: header.fontSize * 1.2

        Accessible.role: Accessible.StatusBar

        Row {
            spacing: header.fontSize * 0.4
            Text {
                text: "Frame"
                color: Theme.dimText
                font.pixelSize: header.fontSize
                Accessible.ignored: true
                Spoken {
                    objectName: "spokenState"
                    spokenText: (header.frozen ? "Display frozen" : "Display running")
                          + (header.statsShown ? ", statistics shown" : "")
                          + (header.fullScreen ? ", full screen" : "")
                }
            }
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
                Spoken {
                    objectName: "spokenFrameCount"
                    spokenText: "Frame " + header.spokenFrames
                }
            }
        }
        Row {
            spacing: header.fontSize * 0.4
            Text {
                objectName: "rateText"
                text: header.rateMeasured ? header.rate.toFixed(1) : "–"
                color: Theme.text
                font.pixelSize: header.fontSize
                font.family: Theme.monoFamily
                Accessible.ignored: true
                Spoken {
                    objectName: "spokenRate"
                    spokenText: header.rateMeasured ? "Feed rate " + header.rate.toFixed(1) + " sets per second"
                                              : "Feed rate not measured yet"
                }
            }
            Text { text: "sets/s"; color: Theme.dimText; font.pixelSize: header.fontSize; Accessible.ignored: true }
        }
    }
}
