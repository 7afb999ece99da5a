// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Ostrel: ten level meters fed by `audData`, in a window owned by `mainWidget`.
Rectangle {
    id: scene

    width: 720
    height: 440
    color: Theme.background
    focus: true

    // The program's two objects, named once here: past a name it cannot
    // see, qmllint stops checking the rest of a function.
    readonly property var view: mainWidget
    readonly property var sampler: audData

    property Clock clock: Clock {
        paused: !scene.live
        onTriggered: scene.refresh()
    }
    readonly property Fold fold: Fold {}

    property bool frozen: false
    property bool statsShown: false
    // Whether anyone can see the window; minimised or hidden, the scene only
    // folds sets and takes them up when it is seen again.
    property bool shown: Window.visibility !== Window.Minimized && Window.visibility !== Window.Hidden
    readonly property bool live: shown && !frozen
    property string frames: "0"
    property real rate: 0
    // A snapshot that the statistics view shows: taken when the view opens,
    // when the display freezes, and a few times a second while the view is
    // open and live; never a binding, which would run on every set.
    property var statistics: ({ meters: [], sets: 0 })
    // What had the focus before the statistics view took it.
    property Item focusBeforeStats: null

    // A strip much wider than tall gets horizontal bars.
    readonly property bool horizontal: width >= 3 * height

    // Layout, derived from the window size only.
    readonly property real unit: horizontal ? Math.min(width / 1600, height / 240) : Math.min(width / 720, height / 440)
    readonly property real margin: Math.max(8, Math.round(14 * unit))
    readonly property real fontSize: Math.max(10, Math.round(13 * unit))

    // Below this the labels would no longer fit.
    readonly property size minimumSize: Qt.size(360, 240)

    // Meter i, Mtr0 first.
    function meter(i: int): Meter {
        return bank.meter(i);
    }

    // Takes up what the fold gathered since the last frame.
    function refresh() {
        if (!live || !fold.fresh)
            return;
        const now = clock.now();
        for (let i = 0; i < Theme.meterCount; ++i)
            bank.meter(i).display(fold.levels[i], fold.highest[i], now);
        fold.forgetHighest(-1);
        frames = fold.frames;
        fold.fresh = false;
    }

    property real rateCount: 0
    property real rateTime: -1
    // Sets per second since the last call: the feed's rate, counted in every
    // state on a clock that never stands still. A step of the wall clock
    // gives no reading; the next one counts again.
    function updateRate() {
        const now = clock.wallNow();
        const elapsed = now - rateTime;
        if (!frozen && rateTime >= 0 && elapsed > 0 && elapsed < 10000) {
            rate = (fold.received - rateCount) * 1000 / elapsed;
            header.spokenRate = rate.toFixed(1);
        }
        rateCount = fold.received;
        rateTime = now;
        header.spokenFrames = frames;
    }

    // On Qt 6.8 and later a screen reader can be told a change outright;
    // found at run time, so one scene serves every version.
    readonly property var accessibility: Accessible
    function announce(message: string) {
        if (typeof accessibility.announce === "function")
            accessibility.announce(message);
    }

    function toggleFreeze() {
        if (!frozen) {
            sampler.freeze();
            frozen = true;
            statistics = fold.statistics();
            announce("Display frozen");
            return;
        }
        frozen = false;
        refresh();
        statistics = fold.statistics();
        announce("Display running");
    }

    function clearMeter(i: int) {
        fold.forgetHighest(i);
        bank.meter(i).clear(clock.now());
    }

    function clearAll() {
        fold.forgetHighest(-1);
        fold.clearStatistics();
        const now = clock.now();
        for (let i = 0; i < Theme.meterCount; ++i)
            bank.meter(i).clear(now);
        statistics = fold.statistics();
        announce("Peaks cleared");
    }

    function openStats() {
        if (!frozen)
            statistics = fold.statistics();
        const had = Window.activeFocusItem;
        focusBeforeStats = had;
        statsShown = true;
        let first = 0;
        for (let i = 0; i < Theme.meterCount; ++i)
            if (bank.meter(i) === had)
                first = i;
        statsView.row(first).forceActiveFocus(Qt.OtherFocusReason);
        announce("Statistics");
    }

    function closeStats() {
        statsShown = false;
        if (focusBeforeStats)
            focusBeforeStats.forceActiveFocus(Qt.OtherFocusReason);
        else
            scene.forceActiveFocus(Qt.OtherFocusReason);
        focusBeforeStats = null;
    }

    function toggleStats() {
        if (statsShown)
            closeStats();
        else
            openStats();
    }

    property bool wasMaximised: false
    function toggleFullScreen() {
        if (view.visibility === Window.FullScreen) {
            if (wasMaximised)
                view.showMaximized();
            else
                view.showNormal();
            return;
        }
        wasMaximised = view.visibility === Window.Maximized;
        view.showFullScreen();
    }

    // Escape backs out one step at a time, and quits only at the last.
    function leaveOrQuit() {
        if (statsShown)
            closeStats();
        else if (view.visibility === Window.FullScreen)
            toggleFullScreen();
        else
            view.exitApplication();
    }

    function trigger(name: string) {
        switch (name) {
        case "freeze": toggleFreeze(); break;
        case "clear": clearAll(); break;
        case "stats": toggleStats(); break;
        case "minimise": view.minimizeWindow(); break;
        case "exit": view.exitApplication(); break;
        }
    }

    Component.onCompleted: {
        view.title = "Ostrel";
        view.minimumWidth = minimumSize.width;
        view.minimumHeight = minimumSize.height;
        statistics = fold.statistics();
    }

    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            scene.fold.take([Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9], totFrames);
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: scene.updateRate()
    }

    // The statistics a few times a second while the view is open.
    Timer {
        interval: 250
        repeat: true
        running: scene.live && scene.statsShown
        onTriggered: scene.statistics = scene.fold.statistics()
    }

    Keys.onPressed: (event) => {
        // The digits of the main keys and of the keypad alike.
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9 && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            // Fresh before the focus lands, so that a screen reader reads
            // the new figures once, with the focus, and not again after it.
            const n = event.key - Qt.Key_0;
            if (statsShown) {
                const row = statsView.row(n);
                row.refreshAccessible();
                row.forceActiveFocus(Qt.ShortcutFocusReason);
            } else {
                const target = bank.meter(n);
                target.refreshAccessible();
                target.forceActiveFocus(Qt.ShortcutFocusReason);
            }
            event.accepted = true;
            return;
        }
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_F:
            toggleFreeze();
            break;
        case Qt.Key_M:
            view.minimizeWindow();
            break;
        case Qt.Key_C:
            clearAll();
            break;
        case Qt.Key_S:
            toggleStats();
            break;
        case Qt.Key_F11:
            toggleFullScreen();
            break;
        case Qt.Key_Escape:
            leaveOrQuit();
            break;
        case Qt.Key_Q:
            view.exitApplication();
            break;
        default:
            return;
        }
        event.accepted = true;
    }

    Header {
        id: header
        objectName: "header"
        x: scene.margin
        y: scene.margin
        width: scene.width - 2 * scene.margin
        fontSize: scene.fontSize
        frozen: scene.frozen
        frames: scene.frames
        rate: scene.rate
    }

    MeterBank {
        id: bank
        objectName: "bank"
        visible: !scene.statsShown
        x: scene.margin
        y: header.y + header.height + Math.round(scene.margin * 0.6)
        width: scene.width - 2 * scene.margin
        height: footer.y - y - Math.round(scene.margin * 0.6)
        horizontal: scene.horizontal
        fontSize: scene.fontSize
        live: scene.live
        frozen: scene.frozen
        onClearRequested: (index) => scene.clearMeter(index)
    }

    StatsView {
        id: statsView
        objectName: "statsView"
        visible: scene.statsShown
        x: bank.x
        y: bank.y
        width: bank.width
        height: bank.height
        fontSize: scene.fontSize
        statistics: scene.statistics
    }

    Footer {
        id: footer
        objectName: "footer"
        x: scene.margin
        y: scene.height - scene.margin - height
        width: scene.width - 2 * scene.margin
        fontSize: scene.fontSize
        frozen: scene.frozen
        statsShown: scene.statsShown
        onTriggered: (name) => scene.trigger(name)
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "Ostrel"
    Accessible.description: "Tab or the digits 0 to 9 read a meter. Space freezes, S shows statistics, Q quits."
}
