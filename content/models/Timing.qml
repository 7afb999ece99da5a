// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// Every timing of the scene, stated once, in milliseconds unless the name
// says otherwise. The tests and the desktop checks read them from here.
QtObject {
    // A peak marker holds this long, then falls at this share of the
    // scale per second.
    readonly property int peakHoldMs: 1500
    readonly property real peakFallPerSecond: 40
    // A bar rises at once to the highest set since the last frame, and
    // with none higher falls at this share of the scale per second.
    readonly property real barFallPerSecond: 40
    // The time constant of a meter's average level.
    readonly property int averageMs: 300
    // The average as drawn is renewed this often.
    readonly property int averageDrawMs: 100
    // Meters hidden behind the statistics view are brought up to date
    // this often.
    readonly property int hiddenFrameMs: 100
    // An over lamp goes dark this long after the last set at full scale
    // of the last over.
    readonly property int overHoldMs: 2000
    // A meter's number changes at most this often.
    readonly property int readoutMs: 250
    // The header's frame count: drawn, and read by a screen reader.
    readonly property int frameCountMs: 500
    readonly property int spokenFrameCountMs: 1000
    // The focused meter tells a screen reader of itself this often at most.
    readonly property int readingMs: 2000
    // The statistics are renewed this often while their view is open.
    readonly property int statisticsMs: 250
    // and their histograms drawn anew this often.
    readonly property int histogramMs: 1000
    // The feed rate is read this often.
    readonly property int feedRateMs: 1000
    // The window manager's own change of the window's mode is let settle
    // this long before the user's mode is asked for again.
    readonly property int windowSettleMs: 200
}
