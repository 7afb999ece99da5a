// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "../views"

// The keys and the focus: what a key does where the focus is, where the
// focus goes, a reading made ready before the focus lands on it, and the
// user told of a step in the form the toolkit allows.
QtObject {
    id: nav

    required property SceneState sceneState
    required property Actions actions
    required property Clock clock
    required property Item scene
    required property MeterBank bank
    required property StatsView statsView
    required property Notice notice

    readonly property Item focused: scene.Window.activeFocusItem
    // The key summary is heard when the window first shows; once the user
    // types or turns away, it is not read again.
    property bool active: scene.Window.active
    onActiveChanged: {
        if (active)
            return;
        sceneState.summaryTold = true;
        // Words are for the moment they were said in.
        notice.visible = false;
    }

    // The focus lands on `item`, its reading made ready first, so that it
    // is read once, with the focus.
    function land(item: Item, reason: int) {
        const m = item as Meter;
        if (m)
            m.prepareReading();
        const r = item as StatsRow;
        if (r)
            r.prepareReading();
        item.forceActiveFocus(reason);
    }

    function focusMeter(i: int) {
        land(bank.meter(i), Qt.ShortcutFocusReason);
    }

    function focusRow(i: int) {
        land(statsView.row(Math.max(0, Math.min(Theme.meterCount - 1, i))), Qt.ShortcutFocusReason);
    }

    // What had the focus before the statistics view took it.
    property Item focusBeforeStats: null

    readonly property bool statsShown: sceneState.statsShown
    onStatsShownChanged: {
        if (statsShown) {
            focusBeforeStats = focused;
            focusRow(sceneState.focusKind === "meter" ? sceneState.focusIndex : 0);
            return;
        }
        const back = focusBeforeStats;
        focusBeforeStats = null;
        if (back)
            land(back, Qt.OtherFocusReason);
        else
            scene.forceActiveFocus(Qt.OtherFocusReason);
    }

    onFocusedChanged: {
        const m = focused as Meter;
        const r = focused as StatsRow;
        sceneState.focusKind = m ? "meter" : r ? "row" : (focused as ControlButton) ? "button" : "";
        sceneState.focusIndex = m ? m.index : r ? r.index : -1;
    }

    // Found at run time: Qt 6.8 and later can tell a screen reader outright;
    // before, a notification shows the words.
    readonly property var accessibility: scene.Accessible
    readonly property bool announces: typeof accessibility.announce === "function"
    function tell(message: string) {
        if (announces)
            accessibility.announce(message);
        else
            showNotice(message);
    }

    // Orca 43 on Qt 6.4 says no change of a name or a description (the
    // toolkit sends the object where Orca wants the text), nor a focus that
    // comes back to where it was; it does say a notification as it shows.
    function showNotice(message: string) {
        notice.visible = false;
        notice.text = message;
        notice.visible = message !== "";
    }

    // A screen reader takes the keypad (but for its digits) for its own
    // commands, and the keys typed while its own modifier (Insert, on the
    // keypad too, or Caps Lock) is held. When it answers late, Qt 6.4 hands
    // such keys on all the same, the modifier's press first; here they do
    // nothing. A release that never comes holds no longer than a command
    // takes to type.
    property real readerKeySince: -1
    readonly property real readerKeyHoldMs: Timing.readerKeyHoldMs
    function isReaderKey(key: int): bool {
        return key === Qt.Key_Insert || key === Qt.Key_CapsLock;
    }

    function pressed(event: KeyEvent): bool {
        // The key summary has been heard once the user types.
        sceneState.summaryTold = true;
        const now = clock.wallNow();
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

        const button = focused as ControlButton;
        if (button && (event.key === Qt.Key_Space || event.key === Qt.Key_Return)) {
            button.clicked();
            return true;
        }
        if (digit) {
            if (sceneState.statsShown)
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
            const next = focused ? focused.nextItemInFocusChain(event.key === Qt.Key_Tab) : null;
            if (next)
                land(next, event.key === Qt.Key_Tab ? Qt.TabFocusReason : Qt.BacktabFocusReason);
            return next !== null;
        }
        const action = actions.forKey(event.key);
        if (!action)
            return false;
        action.run();
        return true;
    }

    function released(event: KeyEvent) {
        if (isReaderKey(event.key) && !event.isAutoRepeat)
            readerKeySince = -1;
    }

    readonly property Connections told: Connections {
        target: nav.sceneState
        function onTold(message) {
            nav.tell(message);
        }
    }
}
