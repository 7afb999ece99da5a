// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The window's mode: "window", "maximised" or "fullScreen", the user's
// choice, which a minimise does not change. It follows every change the
// window manager makes as well as the keys', so that leaving full screen,
// whoever does it, goes back to the mode just before the window last
// entered it, whoever made that change.
QtObject {
    id: windowMode

    // The window (mainWidget): its visibility and slots.
    required property var window

    property string mode: "window"
    // The mode the window was in when it last entered full screen.
    property string beforeFullScreen: "window"
    readonly property bool fullScreen: mode === "fullScreen"

    // The window's, as of its last change.
    property int visibility: window.visibility
    // Whether anyone can see the window.
    readonly property bool shown: visibility !== Window.Minimized && visibility !== Window.Hidden
    readonly property bool active: window.active

    // Words for the user, on a step of the keys' or a restore.
    signal told(string message)

    // Minimised after its first showing, the user's mode comes back when
    // the window is active again, and is said if it is full screen. Until
    // then the visibility is not the user's: on X11 a full screen window
    // that is minimised reports a plain window while it is still minimised,
    // and the window manager may restore it to either.
    property bool hasShown: false
    property bool restoring: false

    function modeOf(v: int): string {
        return v === Window.FullScreen ? "fullScreen" : v === Window.Maximized ? "maximised" : "window";
    }

    // The mode asked of the window and not yet reached: the window
    // manager may pass through others on the way, which are not its own
    // changes.
    property string asked: ""

    function apply(m: string) {
        asked = modeOf(visibility) === m ? "" : m;
        if (m === "fullScreen")
            window.showFullScreen();
        else if (m === "maximised")
            window.showMaximized();
        else
            window.showNormal();
    }

    // The window manager has left full screen for another mode than the
    // user's: that mode is asked for once the window manager has done with
    // its own change. Asked for at once, Qt 6.4 on X11 (under openbox) takes
    // the window for maximised while the window manager leaves it plain, in
    // about half the tries.
    function reapply() {
        if (modeOf(visibility) !== mode)
            apply(mode);
    }

    // The one way the mode changes: entering full screen notes where from.
    function enter(m: string) {
        if (m === "fullScreen" && mode !== "fullScreen")
            beforeFullScreen = mode;
        mode = m;
    }

    function toggleFullScreen() {
        if (fullScreen) {
            enter(beforeFullScreen);
            apply(mode);
            told(Words.window);
            return;
        }
        enter("fullScreen");
        apply(mode);
        told(Words.fullScreen);
    }

    function minimise() {
        told(Words.minimised);
        window.minimizeWindow();
    }

    // The window's visibility moved. Unless it is being brought back from
    // a minimise, the window manager changed it, and the mode follows; out
    // of full screen, to the mode before it.
    function follow(v: int) {
        visibility = v;
        if (v === Window.Minimized || v === Window.Hidden) {
            // Before its first showing, the window is not coming back.
            restoring = hasShown;
            asked = "";
            return;
        }
        hasShown = true;
        if (restoring)
            return;
        const now = modeOf(v);
        if (asked !== "") {
            if (now === asked)
                asked = "";
            return;
        }
        if (fullScreen && now !== "fullScreen") {
            enter(beforeFullScreen);
            if (now !== mode)
                settle.restart();
            return;
        }
        enter(now);
    }

    onActiveChanged: {
        asked = "";
        if (!active || !restoring)
            return;
        restoring = false;
        if (modeOf(visibility) !== mode)
            apply(mode);
        if (fullScreen)
            told(Words.fullScreen);
    }

    readonly property Timer settle: Timer {
        interval: Timing.windowSettleMs
        onTriggered: windowMode.reapply()
    }

    readonly property Connections changes: Connections {
        target: windowMode.window
        function onVisibilityChanged() {
            windowMode.follow(windowMode.window.visibility);
        }
    }

    Component.onCompleted: {
        if (shown) {
            hasShown = true;
            mode = modeOf(visibility);
        }
    }
}
