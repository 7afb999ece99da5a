// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// What one meter shows, frame by frame: the bar's level with its
// ballistics, the average, the peak with its hold and fall, the over lamp
// with its hold, the highest since the clear and the readout at its pace.
// Every rule is reckoned from the frame clock's time alone, so that the
// number of sets between two frames changes nothing.
QtObject {
    id: model

    required property int index

    // The bar's top on the scale: at once the highest set since the last
    // frame, else falling at barFallPerSecond.
    property real level: 0
    // What a screen reader reads: the level the bar shows.
    readonly property int shownLevel: Math.round(level)
    // Exponential average of the sets, time constant averageMs, and as
    // drawn: renewed every averageDrawMs, which is all its slow movement
    // needs, and which spares the screen nine changes in ten.
    property real average: 0
    property real drawnAverage: 0
    property real peak: 0
    // The lamp: lit on an over, dark overHoldMs after its last set at full
    // scale.
    property bool over: false
    // The highest level since the last clear.
    property int highest: 0
    // The number above the bar: the highest the bar reached since the
    // readout last changed, at a reading pace.
    readonly property Pace readoutPace: Pace {}
    readonly property int readout: readoutPace.shown ?? 0

    readonly property real fallPerSecond: Timing.barFallPerSecond
    readonly property real averageMs: Timing.averageMs
    readonly property real averageDrawMs: Timing.averageDrawMs
    readonly property real overHoldMs: Timing.overHoldMs
    readonly property real peakHoldMs: Timing.peakHoldMs
    readonly property real peakFallPerSecond: Timing.peakFallPerSecond

    // The time of the last frame, the held peak and its time, and the time
    // of the last set at full scale of an over: plain fields, as they
    // change with every frame and no one binds to them.
    readonly property var held: ({ frameAt: NaN, peak: 0, since: 0, overAt: -Infinity, drawnAt: -Infinity })

    // One frame at `now` (ms): the highest and the mean of the sets since
    // the last frame, and whether one of them made or went on with an over.
    // Each figure is written only when it changes.
    function frame(highestNow: real, meanNow: real, overNow: bool, now: real) {
        const h = held;
        const first = isNaN(h.frameAt);
        const dt = first ? 0 : Math.max(0, now - h.frameAt);
        h.frameAt = now;
        const bar = Math.max(highestNow, level - fallPerSecond * dt / 1000, 0);
        if (bar !== level)
            level = bar;
        const mean = first ? meanNow : average + (meanNow - average) * (1 - Math.exp(-dt / averageMs));
        if (mean !== average)
            average = mean;
        if (now - h.drawnAt >= averageDrawMs) {
            h.drawnAt = now;
            drawnAverage = mean;
        }
        const falling = now - h.since - peakHoldMs;
        const p = falling > 0 ? h.peak - peakFallPerSecond * falling / 1000 : h.peak;
        let top;
        if (highestNow >= p) {
            h.peak = highestNow;
            h.since = now;
            top = highestNow;
        } else {
            top = Math.max(p, bar);
        }
        if (top !== peak)
            peak = top;
        if (highestNow > highest)
            highest = highestNow;
        if (overNow)
            h.overAt = now;
        const lit = now - h.overAt < overHoldMs;
        if (lit !== over)
            over = lit;
        readoutPace.offer(shownLevel, now);
    }

    // The display has stopped: the readout shows what it holds at once.
    function hold() {
        readoutPace.flush();
    }

    // Peak, lamp and highest start again from the level shown.
    function clear(now: real) {
        over = false;
        held.overAt = -Infinity;
        highest = shownLevel;
        held.peak = level;
        held.since = now;
        peak = level;
    }
}
