// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import "models"
import "views"

// Ostrel: ten level meters fed by `audData`, in a window owned by
// `mainWidget`. This file places the views and wires them to the models.
Rectangle {
    id: scene

    width: 720
    height: 440
    color: Theme.background
    focus: true

    // --- models ---
    readonly property Fold fold: Fold {
        sampler: audData
    }
    readonly property SceneState sceneState: SceneState {
        window: mainWidget
        sampler: audData
        fold: scene.fold
        onTold: (message) => scene.speech.tell(message)
        onStatsShownChanged: {
            if (statsShown)
                scene.focusModel.statsOpened();
            else
                scene.focusModel.statsClosed();
        }
    }
    readonly property Clock clock: Clock {
        paused: !scene.sceneState.live
    }
    readonly property FeedRate feedRate: FeedRate {
        fold: scene.fold
        clock: scene.clock
    }
    readonly property Statistics statistics: Statistics {
        fold: scene.fold
        open: scene.sceneState.statsShown
        frozen: scene.sceneState.frozen
        live: scene.sceneState.live
        focusedRow: scene.focusModel.kind === "row" ? scene.focusModel.index : -1
    }
    readonly property Actions actions: Actions {
        sceneState: scene.sceneState
    }
    readonly property Meters meters: Meters {
        fold: scene.fold
        clock: scene.clock
        live: scene.sceneState.live
        shown: !scene.sceneState.statsShown
        clears: scene.sceneState
    }
    readonly property Readings readings: Readings {
        meters: scene.meters
        index: scene.focusModel.kind === "meter" ? scene.focusModel.index : -1
        live: scene.sceneState.live && !scene.sceneState.statsShown
        periodic: scene.sceneState.readings
        // Where a change of a description is not said by itself, the
        // lamp's news is told as a step's words are.
        onLampTold: (words) => {
            if (!scene.platform.namesSpoken)
                scene.speech.tell(words);
        }
    }
    readonly property Platform platform: Platform {
        item: scene
    }
    readonly property Speech speech: Speech {
        platform: scene.platform
    }
    readonly property FocusModel focusModel: FocusModel {
        onMoveAsked: (kind, index, reason) => scene.moveFocus(kind, index, reason)
    }
    readonly property KeyFilter keyFilter: KeyFilter {
        actions: scene.actions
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
        const view = mainWidget;
        view.title = "Ostrel";
        // The scene's own size first: a minimum set while the view is still
        // empty becomes its size on newer Qt.
        view.width = width;
        view.height = height;
        view.minimumWidth = minimumSize.width;
        view.minimumHeight = minimumSize.height;
    }

    // --- the focus, the keys and the window's focus, between views and models ---

    // The item for a place the focus model names.
    function focusItem(kind: string, index: int): Item {
        if (kind === "meter")
            return bank.meter(index);
        if (kind === "row")
            return statsView.row(index);
        if (kind === "button")
            return footer.button(index);
        return scene;
    }

    function moveFocus(kind: string, index: int, reason: int) {
        focusItem(kind, index).forceActiveFocus(reason);
    }

    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        const m = focusedItem as Meter;
        const r = focusedItem as StatsRow;
        const b = focusedItem as ControlButton;
        focusModel.landed(m ? "meter" : r ? "row" : b ? "button" : "", m ? m.index : r ? r.index : b ? b.place : -1);
    }

    // The key summary is heard when the window first shows; once the user
    // types or turns away, it is not read again.
    property bool windowActive: Window.active
    onWindowActiveChanged: {
        if (windowActive)
            return;
        sceneState.summaryTold = true;
        speech.windowLeft();
        keyFilter.windowLeft();
    }

    function run(action: var) {
        switch (action.name) {
        case "held":
            return;
        case "press":
            (focusedItem as ControlButton).clicked();
            return;
        case "meter":
            focusModel.meter(action.index);
            return;
        case "row":
            focusModel.row(action.index);
            return;
        case "tab":
        case "backtab": {
            const next = focusedItem ? focusedItem.nextItemInFocusChain(action.name === "tab") : null;
            if (next)
                next.forceActiveFocus(action.name === "tab" ? Qt.TabFocusReason : Qt.BacktabFocusReason);
            return;
        }
        }
        actions.byName(action.name).run();
    }

    Keys.onPressed: (event) => {
        sceneState.summaryTold = true;
        const action = keyFilter.pressed(event.key, event.modifiers, focusModel.kind, focusModel.index,
                                         sceneState.statsShown);
        event.accepted = action !== null;
        if (action)
            run(action);
    }
    Keys.onReleased: (event) => keyFilter.released(event.key, event.isAutoRepeat)

    // The keys, as a screen reader says them when the window first opens: a
    // label of its own, laid over the header so that it is read first, which
    // no other part of the window repeats.
    Item {
        objectName: "keySummary"
        x: header.x
        y: header.y
        width: header.width
        height: header.height
        Accessible.role: Accessible.StaticText
        Accessible.name: scene.sceneState.summaryTold ? "" : scene.actions.keySummary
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
        sceneState: scene.sceneState
        meters: scene.meters
        feedRate: scene.feedRate
    }

    MeterBank {
        id: bank
        objectName: "bank"
        visible: !scene.sceneState.statsShown
        x: scene.margin
        y: header.y + header.height + Math.round(scene.margin * 0.6)
        width: scene.width - 2 * scene.margin
        height: footer.y - y - Math.round(scene.margin * 0.6)
        horizontal: scene.horizontal
        fontSize: scene.fontSize
        meters: scene.meters
        readings: scene.readings
        onClearRequested: (index) => scene.sceneState.clearMeter(index)
    }

    StatsView {
        id: statsView
        objectName: "statsView"
        visible: scene.sceneState.statsShown
        x: bank.x
        y: bank.y
        width: bank.width
        height: bank.height
        fontSize: scene.fontSize
        statistics: scene.statistics
        // Where no name change is said, the focused row can be current at
        // every moment too.
        holdFocused: scene.platform.namesSpoken
    }

    Footer {
        id: footer
        objectName: "footer"
        x: scene.margin
        y: scene.height - scene.margin - height
        width: scene.width - 2 * scene.margin
        fontSize: scene.fontSize
        actions: scene.actions
        sceneState: scene.sceneState
    }

    Notice {
        id: notice
        objectName: "notice"
        text: scene.speech.notice
        visible: scene.speech.noticeShown
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "Ostrel"
}
