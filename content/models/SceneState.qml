// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The scene's state and every step a user can take of it: the display
// (running or frozen), the window's mode (an object of its own), the view
// (meters or statistics) and the focused meter's periodic readings; where
// the focus is, is the focus model's. Each step that changes what the user
// has tells them so, through `told`.
QtObject {
    id: state

    // The window (mainWidget) and the feed (audData).
    required property var window
    required property var sampler
    required property Fold fold

    property bool frozen: false
    property bool statsShown: false
    // The window's mode, which follows the window manager too.
    readonly property WindowMode windowMode: WindowMode {
        window: state.window
        onTold: (message) => state.told(message)
    }
    readonly property string mode: windowMode.mode
    readonly property bool fullScreen: windowMode.fullScreen
    // Whether anyone can see the window; minimised or hidden, sets are only
    // folded and taken up when it is seen again.
    readonly property bool shown: windowMode.shown
    readonly property bool live: shown && !frozen
    // Whether the focused meter says its level by itself every so often.
    property bool readings: true
    // The key summary is said with the window's first showing only.
    property bool summaryTold: false

    // Words for the user; the scene says them in the form its toolkit allows.
    signal told(string message)
    // Peaks and lamps of meter `index` (-1: all) are cleared.
    signal cleared(int index)

    function toggleFreeze() {
        if (!frozen) {
            sampler.freeze();
            frozen = true;
            told(Words.display(true));
        } else {
            frozen = false;
            told(Words.display(false));
        }
    }

    // A click, the mouse's or a screen reader's flat review, clears a meter
    // that may have no focus: said, as nothing else shows it to the ear.
    function clearMeter(index: int) {
        fold.forgetHighest(index);
        cleared(index);
        told(Words.meterCleared(index));
    }

    function clearAll() {
        fold.forgetHighest(-1);
        fold.clearStatistics();
        cleared(-1);
        told(Words.peaksCleared);
    }

    function toggleStats() {
        statsShown = !statsShown;
        if (statsShown)
            told(Words.statistics);
    }

    function toggleFullScreen() {
        windowMode.toggleFullScreen();
    }

    function minimise() {
        windowMode.minimise();
    }

    function toggleReadings() {
        readings = !readings;
        told(Words.readings(readings));
    }

    // Escape backs out one step: the statistics, then full screen. A plain
    // window stays; Q, the Exit button and the window's close button quit.
    function back() {
        if (statsShown)
            toggleStats();
        else if (fullScreen)
            toggleFullScreen();
    }

    function quit() {
        window.exitApplication();
    }
}
