// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The scene's state and every step a user can take of it: the display
// (running or frozen), the window's mode (kept across a minimise, so that a
// restored window comes back as it was), the view (meters or statistics),
// the focused meter's periodic readings, and where the focus is. Each step
// that changes what the user has tells them so, through `told`.
QtObject {
    id: state

    // The window (mainWidget) and the feed (audData).
    required property var window
    required property var sampler
    required property Fold fold

    property bool frozen: false
    property bool statsShown: false
    // "window", "maximised" or "fullScreen": the user's choice, which a
    // minimise does not change.
    property string mode: "window"
    property string modeBeforeFullScreen: "window"
    readonly property bool fullScreen: mode === "fullScreen"
    // Whether anyone can see the window; minimised or hidden, sets are only
    // folded and taken up when it is seen again.
    readonly property bool shown: visibility !== Window.Minimized && visibility !== Window.Hidden
    readonly property bool live: shown && !frozen
    // Whether the focused meter says its level by itself every so often.
    property bool readings: true
    // The key summary is said with the window's first showing only.
    property bool summaryTold: false
    // What has the focus: "meter", "row", "button" or "" (the scene), and
    // which meter's (-1 for none).
    property string focusKind: ""
    property int focusIndex: -1

    // Words for the user; the scene says them in the form its toolkit allows.
    signal told(string message)
    // Peaks and lamps of meter `index` (-1: all) are cleared.
    signal cleared(int index)

    // The window's, as of its last change.
    property int visibility: window.visibility
    readonly property bool active: window.active
    property bool hasShown: false
    // Minimised after its first showing: the user's mode comes back when
    // the window is active again. Until then the visibility is not the
    // user's: on X11 a full screen window that is minimised reports a plain
    // window while it is still minimised.
    property bool restoring: false
    onActiveChanged: {
        if (!active || !restoring)
            return;
        restoring = false;
        if (modeOf(visibility) !== mode) {
            apply(mode);
            if (fullScreen)
                told("Full screen");
        }
    }
    readonly property Connections windowChanges: Connections {
        target: state.window
        function onVisibilityChanged() {
            state.follow(state.window.visibility);
        }
    }

    Component.onCompleted: {
        if (shown) {
            hasShown = true;
            mode = modeOf(visibility);
        }
    }

    function modeOf(v: int): string {
        return v === Window.FullScreen ? "fullScreen" : v === Window.Maximized ? "maximised" : "window";
    }

    function apply(m: string) {
        if (m === "fullScreen")
            window.showFullScreen();
        else if (m === "maximised")
            window.showMaximized();
        else
            window.showNormal();
    }

    // The window's visibility moved. Unless it is being brought back from
    // a minimise, the window manager changed it, and the mode follows.
    function follow(v: int) {
        visibility = v;
        if (v === Window.Minimized || v === Window.Hidden) {
            // Before its first showing, the window is not coming back.
            restoring = hasShown;
            return;
        }
        hasShown = true;
        if (!restoring)
            mode = modeOf(v);
    }

    function toggleFreeze() {
        if (!frozen) {
            sampler.freeze();
            frozen = true;
            told("Display frozen");
        } else {
            frozen = false;
            told("Display running");
        }
    }

    // A click, the mouse's or a screen reader's flat review, clears a meter
    // that may have no focus: said, as nothing else shows it to the ear.
    function clearMeter(index: int) {
        fold.forgetHighest(index);
        cleared(index);
        told("Meter " + index + " cleared");
    }

    function clearAll() {
        fold.forgetHighest(-1);
        fold.clearStatistics();
        cleared(-1);
        told("Peaks cleared");
    }

    function toggleStats() {
        statsShown = !statsShown;
        if (statsShown)
            told("Statistics");
    }

    function toggleFullScreen() {
        if (fullScreen) {
            mode = modeBeforeFullScreen;
            apply(mode);
            told("Window");
            return;
        }
        modeBeforeFullScreen = mode;
        mode = "fullScreen";
        apply(mode);
        told("Full screen");
    }

    function minimise() {
        told("Minimised");
        window.minimizeWindow();
    }

    function toggleReadings() {
        readings = !readings;
        told(readings ? "Readings on" : "Readings off");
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
