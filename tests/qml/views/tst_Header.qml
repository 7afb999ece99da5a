// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."

// The header: the frozen badge, the frame count at its pace, and the
// status bar a screen reader reads.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "Header"

        function init() {
            makeScene(stage);
        }

        function statusText() {
            const names = [];
            for (const n of ["spokenState", "spokenFrameCount", "spokenRate"])
                names.push(childNamed(scene, n).Accessible.name);
            return names;
        }

        function test_statusBar() {
            compare(statusText(), ["Display running", "Frame 0", "Feed rate not measured yet"]);
            compare(childNamed(scene, "rateText").text, "–", "not measured, on screen too");
            sendAt(1000, levels(1), "7");
            compare(childNamed(scene, "frameCount").text, "7");
            compare(statusText()[1], "Frame 7", "the first at once");
            sendAt(1600, levels(1), "8");
            compare(childNamed(scene, "frameCount").text, "8");
            compare(statusText()[1], "Frame 7", "then not with every change on screen");
            sendAt(1999, levels(1), "9");
            compare(statusText()[1], "Frame 7");
            sendAt(2000, levels(1), "10");
            compare(statusText()[1], "Frame 10", "but about once a second");
            scene.clock.manualWallTime = 1000;
            scene.feedRate.update();
            sets(5);
            scene.clock.manualWallTime = 2000;
            scene.feedRate.update();
            compare(statusText()[2], "Feed rate 5.0 sets per second");
            compare(childNamed(scene, "rateText").text, "5.0");
            sendAt(2100, levels(1), "11");
            keyClick(Qt.Key_F);
            compare(statusText()[1], "Frame 11", "frozen, the count the display shows");
            keyClick(Qt.Key_S);
            keyClick(Qt.Key_F11);
            compare(statusText()[0], "Display frozen, statistics shown, full screen");
        }
    }
}
