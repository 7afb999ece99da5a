// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Window

// The obvious alternative: the same scene in the stock qml runtime, fed by a
// 10 ms Timer through stand-ins with the program's names.
Window {
    id: window
    width: 720
    height: 440
    visible: true

    QtObject {
        id: audData
        signal valuesChanged(string Mtr0, string Mtr1, string Mtr2, string Mtr3, string Mtr4,
                             string Mtr5, string Mtr6, string Mtr7, string Mtr8, string Mtr9,
                             string totFrames)
        function freeze() { }
    }

    QtObject {
        id: mainWidget
        function minimizeWindow() { window.showMinimized(); }
        function exitApplication() { Qt.quit(); }
    }

    Timer {
        property int frames: 0
        interval: 10
        repeat: true
        running: true
        function level(): string { return String(Math.floor(Math.random() * 100) + 1); }
        onTriggered: {
            ++frames;
            audData.valuesChanged(level(), level(), level(), level(), level(), level(), level(),
                                  level(), level(), level(), String(frames));
        }
    }

    Loader {
        anchors.fill: parent
        focus: true
        source: "content/Ostrel.qml"
    }
}
