// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// A figure at a reading pace: `shown` changes at most once per `interval`
// ms, and with `highest` it is the most offered since its last change, so
// that no peak goes unseen; else the latest.
QtObject {
    property int interval: Timing.readoutMs
    property bool highest: true

    property var shown: undefined
    property real changedAt: -Infinity
    // What has been offered since `shown` was last renewed.
    property var pending: undefined

    function offer(value: var, now: real) {
        if (pending === undefined || !highest || value > pending)
            pending = value;
        if (now - changedAt >= interval)
            renew(now);
    }

    // The display has stopped: what is pending shows at once, and so will
    // the first figure when it runs again.
    function flush() {
        if (pending !== undefined)
            shown = pending;
        pending = undefined;
        changedAt = -Infinity;
    }

    // A figure equal to the one shown changes no text, but it is renewed
    // all the same: the next one waits its turn and is again the most
    // since, not the first that comes.
    function renew(now: real) {
        if (pending !== shown)
            shown = pending;
        changedAt = now;
        pending = undefined;
    }
}
