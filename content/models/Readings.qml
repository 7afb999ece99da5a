// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// When the focused meter tells a screen reader of itself. While the focus
// rests on it and the display runs, every `interval` ms, one change at most:
// the lamp when it has something new to say, else the level if it moved.
// With the periodic readings stopped it tells nothing by itself, and what a
// screen reader asks of it is still the level on screen.
QtObject {
    id: readings

    // The focused meter, or null.
    property var meter: null
    property bool live: true
    property bool periodic: true
    readonly property int interval: Timing.readingMs

    function refresh(m: var) {
        const text = m.describe();
        if (text !== m.lamp) {
            m.lamp = text;
            m.store(m.level);
        } else {
            m.tellLevel();
        }
    }

    // Frozen or hidden, the level on screen stands: the focused meter tells
    // of it once, or with the readings stopped only holds it to be read.
    onLiveChanged: {
        if (live || meter === null)
            return;
        if (periodic)
            meter.tellLevel();
        else
            meter.store(meter.level);
    }

    // A new focus is read as it lands: the next reading is a whole interval
    // after it, not whatever was left of the last meter's.
    onMeterChanged: if (meter !== null && live) timer.restart()

    readonly property Timer timer: Timer {
        interval: readings.interval
        repeat: true
        running: readings.meter !== null && readings.live
        onTriggered: {
            if (readings.periodic)
                readings.refresh(readings.meter);
            else
                readings.meter.store(readings.meter.level);
        }
    }
}
