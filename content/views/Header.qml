// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../models"

// The name, the frozen badge, the frame count and the feed rate. To a screen
// reader the right-hand part is the window's status bar: the display's state,
// the frame count and the rate, read when asked.
Item {
    id: header

    required property SceneState sceneState
    required property Meters meters
    required property FeedRate feedRate
    property real fontSize: 12

    readonly property bool frozen: sceneState.frozen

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

    SilentText {
        id: title
        objectName: "title"
        anchors.verticalCenter: parent.verticalCenter
        text: "OSTREL"
        color: Theme.text
        font.pixelSize: Math.round(header.fontSize * 1.15)
        font.bold: true
        font.letterSpacing: header.fontSize * 0.2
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
        SilentText {
            id: frozenText
            anchors.centerIn: parent
            text: "FROZEN"
            color: Theme.background
            font.pixelSize: Math.round(header.fontSize * 0.85)
            font.bold: true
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
            SilentText {
                text: "Frame"
                color: Theme.dimText
                font.pixelSize: header.fontSize
                Spoken {
                    objectName: "spokenState"
                    spokenText: Words.state(header.frozen, header.sceneState.statsShown,
                                            header.sceneState.fullScreen)
                }
            }
            SilentText {
                objectName: "frameCount"
                text: header.meters.frames
                // Plain digits in a monospace font come out the same unshaped.
                font.preferShaping: false
                color: Theme.text
                font.pixelSize: header.fontSize
                font.family: Theme.monoFamily
                Spoken {
                    objectName: "spokenFrameCount"
                    spokenText: Words.frame(header.meters.spokenFrames)
                }
            }
        }
        Row {
            spacing: header.fontSize * 0.4
            SilentText {
                objectName: "rateText"
                text: header.feedRate.text
                color: Theme.text
                font.pixelSize: header.fontSize
                font.family: Theme.monoFamily
                Spoken {
                    objectName: "spokenRate"
                    spokenText: header.feedRate.spoken
                }
            }
            SilentText { text: "sets/s"; color: Theme.dimText; font.pixelSize: header.fontSize }
        }
    }
}
