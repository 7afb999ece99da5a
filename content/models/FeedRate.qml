// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Sets per second as the feed gives them, read once a second on the wall
// clock, which runs in every state of the display: frozen too, as the feed
// runs on.
QtObject {
    id: feedRate

    required property Fold fold
    required property Clock clock

    // NaN until the first reading.
    property real rate: NaN
    readonly property bool measured: !isNaN(rate)
    readonly property string text: Words.figure(rate, Words.rateDigits)
    readonly property string spoken: Words.feedRate(rate)

    // A reading counts only over a period close to the timer's own. When
    // the GUI thread has been held, the late call and the one right after
    // it span the wrong time for the sets queued meanwhile; both only start
    // a new period.
    readonly property int interval: Timing.feedRateMs
    property real count: 0
    property real since: -1
    function update() {
        const now = clock.wallNow();
        const elapsed = now - since;
        if (since >= 0 && elapsed >= interval / 2 && elapsed <= 2 * interval)
            rate = (fold.received - count) * 1000 / elapsed;
        count = fold.received;
        since = now;
    }

    readonly property Timer timer: Timer {
        interval: feedRate.interval
        repeat: true
        running: true
        onTriggered: feedRate.update()
    }
}
