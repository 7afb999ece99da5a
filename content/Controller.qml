// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// What the scene does, apart from how it looks: the feed folded in, the
// display's state, the actions and their keys, the feed rate, the statistics
// snapshot and what is said aloud. The layout binds to it and answers its
// signals.
QtObject {
    id: controller

    // The window (mainWidget) and the feed (audData).
    required property var view
    required property var sampler
    // Whether anyone can see the window; minimised or hidden, sets are only
    // folded and taken up when it is seen again.
    property bool shown: true

    readonly property Fold fold: Fold {}
    readonly property Clock clock: Clock {
        paused: !controller.live
        onTriggered: controller.takeUp()
    }

    property bool frozen: false
    property bool statsShown: false
    readonly property bool live: shown && !frozen
    readonly property bool fullScreen: view.visibility === Window.FullScreen
    property bool wasMaximised: false

    // The frame count the display shows, and the one said aloud, which
    // follows once a second rather than with every set.
    property string frames: "0"
    property string spokenFrames: "0"
    // Sets per second; NaN until the first reading.
    property real rate: NaN
    readonly property bool rateMeasured: !isNaN(rate)

    // What the statistics view shows: taken when the view opens, when the
    // display freezes or is cleared, and a few times a second while the view
    // is open and live; never bound to the fold, which changes with every set.
    property var statistics: ({ meters: [], sets: 0 })
    // What a screen reader reads of them: the same, but renewed only by the
    // user's own steps (open, freeze, resume, clear), so that a row at rest
    // is not read out again and again.
    property var spokenStatistics: ({ meters: [], sets: 0 })
    Component.onCompleted: takeStatistics()

    // A screen frame has come and the fold holds sets the display has not
    // shown: the layout takes them up.
    signal frameReady(real now)
    // Peaks and lamps of meter `index` (-1: all) are cleared as of `now`.
    signal cleared(int index, real now)
    signal statsOpened()
    signal statsClosed()
    // What a screen reader is told outright, where the toolkit can (Qt 6.8
    // and later); the layout says it.
    signal announce(string message)

    // Every action the user can take, once: the keys, the footer's buttons
    // and hints and the key summary said at start are all made from it.
    // `run`: what it does; `keys`: the keys that run it; `key`: the key as
    // the hints name it; `button`: the footer's label, `spoken` its name to
    // a screen reader, `toggle` the property that it shows checked; `hint`:
    // the footer's text for an action without a button; `summary`: its part
    // of the spoken key summary. The digits and a click on a meter are the
    // layout's own, listed for their hints.
    readonly property var actions: [
        { name: "read", hint: "0–9 read a meter", summary: "Tab or the digits 0 to 9 read a meter" },
        { name: "freeze", run: () => controller.toggleFreeze(), keys: [Qt.Key_F, Qt.Key_Space], key: "F",
          button: "Freeze", spoken: "Freeze", toggle: "frozen", summary: "Space or F freezes" },
        { name: "clear", run: () => controller.clearAll(), keys: [Qt.Key_C], key: "C",
          button: "Clear", spoken: "Clear peaks" },
        { name: "stats", run: () => controller.toggleStats(), keys: [Qt.Key_S], key: "S",
          button: "Stats", spoken: "Statistics", toggle: "statsShown", summary: "S shows statistics" },
        { name: "minimise", run: () => controller.minimise(), keys: [Qt.Key_M], key: "M",
          button: "Minimise", spoken: "Minimise" },
        { name: "exit", run: () => controller.view.exitApplication(), keys: [Qt.Key_Q], key: "Q",
          button: "Exit", spoken: "Exit", summary: "Q quits" },
        { name: "fullScreen", run: () => controller.toggleFullScreen(), keys: [Qt.Key_F11], key: "F11",
          hint: "F11 full screen" },
        { name: "back", run: () => controller.back(), keys: [Qt.Key_Escape], key: "Esc",
          hint: "Esc closes statistics, leaves full screen, or quits" },
        { name: "clearOne", hint: "click a meter to clear it" }
    ]
    readonly property var buttons: actions.filter(a => a.button !== undefined)
    readonly property string hint: actions.filter(a => a.hint !== undefined).map(a => a.hint).join(" · ")
    readonly property string shortHint: actions.find(a => a.name === "fullScreen").hint
    readonly property string keySummary: {
        const parts = actions.filter(a => a.summary !== undefined).map(a => a.summary);
        return parts[0] + ". " + parts.slice(1).join(", ") + ".";
    }

    // The action that `key` runs, or undefined.
    function actionFor(key: int): var {
        return actions.find(a => a.keys !== undefined && a.keys.indexOf(key) >= 0);
    }

    function takeStatistics() {
        statistics = fold.statistics();
        spokenStatistics = statistics;
    }

    // While the view is open and live. The first sets after a clear are news
    // that a reading of "no sets" would deny; other changes wait for a step.
    function renewStatistics() {
        statistics = fold.statistics();
        if (spokenStatistics.sets === 0 && statistics.sets > 0)
            spokenStatistics = statistics;
    }

    function takeUp() {
        if (!live || !fold.fresh)
            return;
        frameReady(clock.now());
        fold.forgetHighest(-1);
        frames = fold.frames;
        fold.fresh = false;
    }

    function toggleFreeze() {
        if (!frozen) {
            sampler.freeze();
            frozen = true;
            takeStatistics();
            announce("Display frozen");
            return;
        }
        frozen = false;
        takeUp();
        takeStatistics();
        announce("Display running");
    }

    function clearMeter(index: int) {
        fold.forgetHighest(index);
        cleared(index, clock.now());
    }

    function clearAll() {
        fold.forgetHighest(-1);
        fold.clearStatistics();
        cleared(-1, clock.now());
        takeStatistics();
        announce("Peaks cleared");
    }

    function toggleStats() {
        if (statsShown) {
            statsShown = false;
            statsClosed();
            return;
        }
        if (!frozen)
            takeStatistics();
        statsShown = true;
        statsOpened();
        announce("Statistics");
    }

    function toggleFullScreen() {
        if (fullScreen) {
            if (wasMaximised)
                view.showMaximized();
            else
                view.showNormal();
            announce("Window");
            return;
        }
        wasMaximised = view.visibility === Window.Maximized;
        view.showFullScreen();
        announce("Full screen");
    }

    function minimise() {
        announce("Minimised");
        view.minimizeWindow();
    }

    // Escape backs out one step at a time, and quits only at the last.
    function back() {
        if (statsShown)
            toggleStats();
        else if (fullScreen)
            toggleFullScreen();
        else
            view.exitApplication();
    }

    // A reading counts only over a period close to the timer's own. When
    // the GUI thread has been held, the late call and the one right after
    // it span the wrong time for the sets queued meanwhile; both only start
    // a new period.
    readonly property int rateInterval: 1000
    property real rateCount: 0
    property real rateSince: -1
    function updateRate() {
        const now = clock.wallNow();
        const elapsed = now - rateSince;
        if (!frozen && rateSince >= 0 && elapsed >= rateInterval / 2 && elapsed <= 2 * rateInterval)
            rate = (fold.received - rateCount) * 1000 / elapsed;
        rateCount = fold.received;
        rateSince = now;
        spokenFrames = frames;
    }


    readonly property Connections feed: Connections {
        target: controller.sampler
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            controller.fold.take([Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9], totFrames);
        }
    }

    readonly property Timer rateTimer: Timer {
        interval: controller.rateInterval
        repeat: true
        running: true
        onTriggered: controller.updateRate()
    }

    readonly property Timer statsTimer: Timer {
        interval: 250
        repeat: true
        running: controller.live && controller.statsShown
        onTriggered: controller.renewStatistics()
    }
}
