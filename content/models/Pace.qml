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
    // What has been offered since `shown` was last renewed: a plain
    // field, as it changes with every offer and no one binds to it.
    readonly property var held: ({ pending: undefined })

    function offer(value: var, now: real) {
        const h = held;
        if (h.pending === undefined || !highest || value > h.pending)
            h.pending = value;
        if (now - changedAt >= interval)
            renew(now);
    }

    // The display has stopped: what is pending shows at once, and so will
    // the first figure when it runs again.
    function flush() {
        if (held.pending !== undefined)
            shown = held.pending;
        held.pending = undefined;
        changedAt = -Infinity;
    }

    // A figure equal to the one shown changes no text, but it is renewed
    // all the same: the next one waits its turn and is again the most
    // since, not the first that comes.
    function renew(now: real) {
        if (held.pending !== shown)
            shown = held.pending;
        changedAt = now;
        held.pending = undefined;
    }
}
