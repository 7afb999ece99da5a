// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// What a screen reader reads of the focused meter, and when it is told.
// The value is the level its bar shows; the description what its lamp
// says: "Over" while it is lit, else the highest level since the clear.
// The reading is made ready as the focus lands and then held, so that one
// reading gives one level; while the focus rests on it and the display
// runs, every `interval` ms, one change at most: the description when it
// has something new to say, else the level if it moved. The lamp is said
// as it lights and as it goes dark. With the periodic readings stopped it
// tells nothing by itself, and what a screen reader asks of it is still
// the level on screen.
QtObject {
    id: readings

    required property Meters meters
    // The focused meter, -1 for none.
    property int index: -1
    property bool live: true
    property bool periodic: true
    readonly property int interval: Timing.readingMs

    // The meter whose reading is held (-1: none), and its reading.
    property int reading: -1
    property string description: ""
    property int value: 0
    // The level a listener last heard of.
    property int spokenLevel: -1

    // The held meter's value has changed: its accessible object tells.
    signal levelTold(int index)
    // The held meter's lamp has lit or gone dark: `words` its new
    // description, which a screen reader that says description changes
    // says by itself.
    signal lampTold(string words)

    function describe(m: MeterModel): string {
        return Words.lamp(m.over, m.highest);
    }

    // Before the focus lands on meter i: the reading is complete then, so
    // nothing changes right after it is read.
    function prepare(i: int) {
        const m = meters.at(i);
        reading = i;
        description = describe(m);
        value = m.shownLevel;
        spokenLevel = value;
    }

    function store() {
        value = meters.at(reading).shownLevel;
    }

    function tellLevel() {
        store();
        if (value === spokenLevel)
            return;
        spokenLevel = value;
        levelTold(reading);
    }

    function refresh() {
        const text = describe(meters.at(reading));
        if (text !== description) {
            description = text;
            store();
        } else {
            tellLevel();
        }
    }

    // A focus that came by some other way than the keys' is made ready as
    // it is seen; none, and no meter holds a reading.
    onIndexChanged: {
        if (index < 0) {
            reading = -1;
            description = "";
            return;
        }
        if (index !== reading)
            prepare(index);
        // A new focus is read as it lands: the next reading is a whole
        // interval after it, not whatever was left of the last meter's.
        if (live)
            timer.restart();
    }

    // The lamp is the news: said as it changes.
    readonly property bool lampLit: reading >= 0 && meters.all.length > reading && meters.at(reading).over
    onLampLitChanged: {
        if (reading < 0)
            return;
        description = describe(meters.at(reading));
        lampTold(description);
    }

    // A clear is the user's own step: the held reading shows it at once.
    readonly property Connections clears: Connections {
        target: readings.meters
        function onCleared(index) {
            if (readings.reading >= 0 && (index < 0 || index === readings.reading)) {
                readings.description = readings.describe(readings.meters.at(readings.reading));
                readings.store();
            }
        }
    }

    // Frozen or hidden, the level on screen stands: the focused meter tells
    // of it once, or with the readings stopped only holds it to be read.
    onLiveChanged: {
        if (live || reading < 0)
            return;
        if (periodic)
            tellLevel();
        else
            store();
    }

    readonly property Timer timer: Timer {
        interval: readings.interval
        repeat: true
        running: readings.reading >= 0 && readings.live
        onTriggered: {
            if (readings.periodic)
                readings.refresh();
            else
                readings.store();
        }
    }
}
