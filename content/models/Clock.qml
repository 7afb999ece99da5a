// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Monotonic milliseconds for everything that moves with the display, and
// one tick per frame. It counts the time that the display runs, from the
// animation clock, so a step of the wall clock moves nothing; paused, it
// stands still and costs nothing. `wallNow` keeps running in every state,
// for what belongs to the feed rather than to the display. Tests drive both
// by setting `manualTime` and `manualWallTime`.
FrameAnimation {
    property real manualTime: -1
    property real manualWallTime: -1

    running: true

    function now(): real {
        return manualTime >= 0 ? manualTime : elapsedTime * 1000;
    }

    function wallNow(): real {
        return manualWallTime >= 0 ? manualWallTime : Date.now();
    }
}
