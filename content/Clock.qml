// SPDX-License-Identifier: MIT
import QtQuick

// Monotonic milliseconds for everything that moves with time, and one
// tick per frame. It counts the time that the display runs, from the
// animation clock, so a step of the wall clock moves nothing; paused, it
// stands still and costs nothing. Tests drive it by setting `manualTime`.
FrameAnimation {
    property real manualTime: -1

    running: true

    function now(): real {
        return manualTime >= 0 ? manualTime : elapsedTime * 1000;
    }
}
