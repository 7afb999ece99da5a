// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Ostrel: ten level meters fed by `audData`, in a window owned by `mainWidget`.
// This file is the layout; what the scene does is in Controller.
Rectangle {
    id: scene

    width: 720
    height: 440
    color: Theme.background
    focus: true

    readonly property Controller controller: Controller {
        view: mainWidget
        sampler: audData
        shown: scene.Window.visibility !== Window.Minimized && scene.Window.visibility !== Window.Hidden
        onFrameReady: (now) => bank.display(fold.levels, fold.highest, now)
        onCleared: (index, now) => bank.clear(index, now)
        onStatsOpened: scene.focusStatistics()
        onStatsClosed: scene.focusMeters()
        onAnnounce: (message) => scene.announce(message)
    }

    // A strip much wider than tall gets horizontal bars.
    readonly property bool horizontal: width >= 3 * height

    // Layout, derived from the window size only.
    readonly property real unit: horizontal ? Math.min(width / 1600, height / 240) : Math.min(width / 720, height / 440)
    readonly property real margin: Math.max(8, Math.round(14 * unit))
    readonly property real fontSize: Math.max(10, Math.round(13 * unit))

    // Below this the labels would no longer fit.
    readonly property size minimumSize: Qt.size(360, 240)

    Component.onCompleted: {
        const view = controller.view;
        view.title = "Ostrel";
        // The scene's own size first: a minimum set while the view is still
        // empty becomes its size on newer Qt.
        view.width = width;
        view.height = height;
        view.minimumWidth = minimumSize.width;
        view.minimumHeight = minimumSize.height;
    }

    // What had the focus before the statistics view took it.
    property Item focusBeforeStats: null

    function focusStatistics() {
        const had = Window.activeFocusItem;
        focusBeforeStats = had;
        let first = 0;
        for (let i = 0; i < Theme.meterCount; ++i)
            if (bank.meter(i) === had)
                first = i;
        focusRow(first);
    }

    function focusMeters() {
        const back = focusBeforeStats;
        focusBeforeStats = null;
        if (back) {
            const m = back as Meter;
            if (m)
                m.prepareReading();
            back.forceActiveFocus(Qt.OtherFocusReason);
        } else {
            scene.forceActiveFocus(Qt.OtherFocusReason);
        }
    }

    function focusMeter(i: int) {
        const m = bank.meter(i);
        m.prepareReading();
        m.forceActiveFocus(Qt.ShortcutFocusReason);
    }

    function focusRow(i: int) {
        const row = statsView.row(Math.max(0, Math.min(Theme.meterCount - 1, i)));
        row.prepareReading();
        row.forceActiveFocus(Qt.ShortcutFocusReason);
    }

    // Found at run time: Qt 6.8 and later can tell a screen reader a change
    // outright; older versions have no way to.
    readonly property var accessibility: Accessible
    function announce(message: string) {
        if (typeof accessibility.announce === "function")
            accessibility.announce(message);
    }

    // A screen reader takes the keypad (but for its digits) for its own
    // commands, and the keys typed while its own modifier (Insert, on the
    // keypad too, or Caps Lock) is held. When it answers late, Qt 6.4 hands
    // such keys on all the same, the modifier's press first; here they do
    // nothing. A release that never comes holds no longer than a command
    // takes to type.
    property real readerKeySince: -1
    readonly property real readerKeyHoldMs: 3000
    function isReaderKey(key: int): bool {
        return key === Qt.Key_Insert || key === Qt.Key_CapsLock;
    }

    function keyPressed(event: KeyEvent): bool {
        const now = controller.clock.wallNow();
        if (isReaderKey(event.key)) {
            readerKeySince = now;
            return true;
        }
        if (readerKeySince >= 0 && now - readerKeySince < readerKeyHoldMs)
            return true;
        const digit = event.key >= Qt.Key_0 && event.key <= Qt.Key_9;
        if ((event.modifiers & Qt.KeypadModifier) && !digit)
            return true;
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false;

        const focused = Window.activeFocusItem;
        const button = focused as ControlButton;
        if (button && (event.key === Qt.Key_Space || event.key === Qt.Key_Return)) {
            button.clicked();
            return true;
        }
        if (digit) {
            if (controller.statsShown)
                focusRow(event.key - Qt.Key_0);
            else
                focusMeter(event.key - Qt.Key_0);
            return true;
        }
        const row = focused as StatsRow;
        if (row) {
            switch (event.key) {
            case Qt.Key_Up:
            case Qt.Key_Left: focusRow(row.index - 1); return true;
            case Qt.Key_Down:
            case Qt.Key_Right: focusRow(row.index + 1); return true;
            case Qt.Key_Home: focusRow(0); return true;
            case Qt.Key_End: focusRow(Theme.meterCount - 1); return true;
            }
        }
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            // The next meter is made ready before the focus lands, so that it
            // is read once, with the focus; the key then moves it as usual.
            const next = focused ? focused.nextItemInFocusChain(event.key === Qt.Key_Tab) : null;
            const m = next as Meter;
            if (m)
                m.prepareReading();
            const r = next as StatsRow;
            if (r)
                r.prepareReading();
            return false;
        }
        const action = controller.actionFor(event.key);
        if (!action)
            return false;
        action.run();
        return true;
    }

    Keys.onPressed: (event) => event.accepted = scene.keyPressed(event)
    Keys.onReleased: (event) => {
        if (isReaderKey(event.key) && !event.isAutoRepeat)
            readerKeySince = -1;
    }

    // The keys, as a screen reader says them when the window opens: a label
    // of its own, laid over the header so that it is read first, which no
    // other part of the window repeats.
    Item {
        objectName: "keySummary"
        x: header.x
        y: header.y
        width: header.width
        height: header.height
        Accessible.role: Accessible.StaticText
        Accessible.name: scene.controller.keySummary
        // The toolkit makes every text it exposes focusable, and Orca 51
        // reads no focusable label with the window; a disabled one is not.
        enabled: false
    }

    Header {
        id: header
        objectName: "header"
        x: scene.margin
        y: scene.margin
        width: scene.width - 2 * scene.margin
        fontSize: scene.fontSize
        frozen: scene.controller.frozen
        frames: scene.controller.frames
        spokenFrames: scene.controller.spokenFrames
        rate: scene.controller.rate
        fullScreen: scene.controller.fullScreen
        statsShown: scene.controller.statsShown
    }

    MeterBank {
        id: bank
        objectName: "bank"
        visible: !scene.controller.statsShown
        x: scene.margin
        y: header.y + header.height + Math.round(scene.margin * 0.6)
        width: scene.width - 2 * scene.margin
        height: footer.y - y - Math.round(scene.margin * 0.6)
        horizontal: scene.horizontal
        fontSize: scene.fontSize
        live: scene.controller.live
        onClearRequested: (index) => scene.controller.clearMeter(index)
    }

    StatsView {
        id: statsView
        objectName: "statsView"
        visible: scene.controller.statsShown
        x: bank.x
        y: bank.y
        width: bank.width
        height: bank.height
        fontSize: scene.fontSize
        statistics: scene.controller.statistics
        spokenStatistics: scene.controller.spokenStatistics
    }

    Footer {
        id: footer
        objectName: "footer"
        x: scene.margin
        y: scene.height - scene.margin - height
        width: scene.width - 2 * scene.margin
        fontSize: scene.fontSize
        controller: scene.controller
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "Ostrel"
}
