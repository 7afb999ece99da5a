// SPDX-License-Identifier: MIT
import QtQuick

// Ostrel: ten level meters fed by `audData`, in a window owned by `mainWidget`.
Rectangle {
    id: scene

    width: 720
    height: 440
    color: Theme.background
    focus: true

    property Clock clock: Clock {
        paused: !scene.live
        onTriggered: scene.refresh()
    }
    readonly property Feed feed: Feed {}

    property bool frozen: false
    property bool statsShown: false
    // Whether anyone can see the window; minimised or hidden, the scene only
    // folds sets and takes them up when it is seen again.
    property bool shown: Window.visibility !== Window.Minimized && Window.visibility !== Window.Hidden
    readonly property bool live: shown && !frozen
    property string frames: "0"
    property real rate: 0
    // A snapshot that the statistics view shows, taken a few times a second
    // while it is open; never a binding, which would run on every set.
    property var statistics: ({ meters: [], sets: 0 })
    readonly property alias meters: bank.meters

    // A strip much wider than tall gets horizontal bars.
    readonly property bool horizontal: width >= 3 * height

    // Layout, derived from the window size only.
    readonly property real unit: horizontal ? Math.min(width / 1600, height / 240) : Math.min(width / 720, height / 440)
    readonly property real margin: Math.max(8, Math.round(14 * unit))
    readonly property real fontSize: Math.max(10, Math.round(13 * unit))

    // Takes up what the feed folded since the last frame.
    function refresh() {
        if (!live || !feed.fresh)
            return;
        const now = clock.now();
        const m = meters;
        for (let i = 0; i < m.length; ++i)
            m[i].update(feed.levels[i], feed.highest[i], now);
        feed.forgetHighest(-1);
        frames = feed.frames;
        feed.fresh = false;
    }

    property real rateCount: 0
    property real rateTime: 0
    // Sets per second since the last call, from the count that the feed keeps.
    function updateRate() {
        const now = clock.now();
        if (!frozen && now > rateTime)
            rate = (feed.received - rateCount) * 1000 / (now - rateTime);
        rateCount = feed.received;
        rateTime = now;
    }

    function toggleFreeze() {
        if (!frozen) {
            audData.freeze();
            frozen = true;
            return;
        }
        frozen = false;
        refresh();
        statistics = feed.statistics();
    }

    function clearMeter(i: int) {
        feed.forgetHighest(i);
        meters[i].clear(clock.now());
    }

    function clearAll() {
        feed.forgetHighest(-1);
        feed.clearStatistics();
        const now = clock.now();
        for (let i = 0; i < meters.length; ++i)
            meters[i].clear(now);
        statistics = feed.statistics();
    }

    function toggleStats() {
        statsShown = !statsShown;
        if (!frozen)
            statistics = feed.statistics();
    }

    property bool wasMaximised: false
    function toggleFullScreen() {
        if (mainWidget.visibility === Window.FullScreen) {
            if (wasMaximised)
                mainWidget.showMaximized();
            else
                mainWidget.showNormal();
            return;
        }
        wasMaximised = mainWidget.visibility === Window.Maximized;
        mainWidget.showFullScreen();
    }

    function leaveOrQuit() {
        if (mainWidget.visibility === Window.FullScreen)
            toggleFullScreen();
        else
            mainWidget.exitApplication();
    }

    Component.onCompleted: {
        mainWidget.title = "Ostrel";
        statistics = feed.statistics();
    }

    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            scene.feed.take([Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9], totFrames);
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: scene.updateRate()
    }

    // What a screen reader reads, and the statistics, a few times a second.
    Timer {
        interval: 250
        repeat: true
        running: scene.live
        onTriggered: {
            for (let i = 0; i < scene.meters.length; ++i)
                scene.meters[i].refreshAccessible();
            if (scene.statsShown)
                scene.statistics = scene.feed.statistics();
        }
    }

    Keys.onPressed: (event) => {
        // The digits of the main keys and of the keypad alike.
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9 && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            if (!statsShown)
                meters[event.key - Qt.Key_0].forceActiveFocus(Qt.ShortcutFocusReason);
            event.accepted = true;
            return;
        }
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_F:
            toggleFreeze();
            break;
        case Qt.Key_M:
            mainWidget.minimizeWindow();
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
            mainWidget.exitApplication();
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
        onClearRequested: (index) => scene.clearMeter(index)
    }

    StatsView {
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
        onFreezeClicked: scene.toggleFreeze()
        onClearClicked: scene.clearAll()
        onStatsClicked: scene.toggleStats()
        onMinimiseClicked: mainWidget.minimizeWindow()
        onExitClicked: mainWidget.exitApplication()
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "Ostrel meters"
}
