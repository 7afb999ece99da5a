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
    // The focus, as the focus's owner tells it: bound here only.
    readonly property string focusKind: sceneState.focusKind
    readonly property int focusIndex: sceneState.focusIndex
    readonly property Fold fold: Fold {
        sampler: audData
    }
    readonly property SceneState sceneState: SceneState {
        window: mainWidget
        sampler: audData
        fold: scene.fold
    }
    readonly property Clock clock: Clock {
        paused: !scene.sceneState.live
    }
    readonly property FeedRate feedRate: FeedRate {
        fold: scene.fold
        clock: scene.clock
        frozen: scene.sceneState.frozen
    }
    readonly property Statistics statistics: Statistics {
        fold: scene.fold
        open: scene.sceneState.statsShown
        frozen: scene.sceneState.frozen
        live: scene.sceneState.live
        focusedRow: scene.focusKind === "row" ? scene.focusIndex : -1
    }
    readonly property Actions actions: Actions {
        sceneState: scene.sceneState
    }
    readonly property Meters meters: Meters {
        fold: scene.fold
        clock: scene.clock
        live: scene.sceneState.live
        clears: scene.sceneState
    }
    readonly property Readings readings: Readings {
        meters: scene.meters
        index: scene.focusKind === "meter" ? scene.focusIndex : -1
        live: scene.sceneState.live && !scene.sceneState.statsShown
        periodic: scene.sceneState.readings
    }
    readonly property Navigation navigation: Navigation {
        sceneState: scene.sceneState
        actions: scene.actions
        clock: scene.clock
        scene: scene
        bank: bank
        statsView: statsView
        notice: notice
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

    Keys.onPressed: (event) => event.accepted = navigation.pressed(event)
    Keys.onReleased: (event) => navigation.released(event)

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
        // Before Qt 6.8 no name change is said, so the focused row can be
        // current at every moment too.
        holdFocused: scene.navigation.announces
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
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "Ostrel"
}
