import QtQuick

// Ostrel: ten level meters fed by `audData`, in a window owned by `mainWidget`.
Rectangle {
    id: scene

    width: 720
    height: 440
    color: theme.background
    focus: true

    property Theme theme: Theme {}
    property Clock clock: Clock {}

    property bool frozen: false
    property string frames: "0"
    property real rate: 0
    // The ten meters, Mtr0 first, filled in as they are made.
    property var meters: []

    // Sets arrive faster than a screen refreshes. Each one is folded into
    // `pending`, which keeps per meter the latest level and the highest since
    // the last refresh (so no peak or over is missed), and the display takes
    // it up once per refresh interval.
    readonly property int refreshInterval: 16
    property var pending: ({
        levels: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        highest: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        frames: "0",
        fresh: false,
        received: 0
    })

    // Layout, derived from the window size only.
    readonly property real unit: Math.min(width / 720, height / 440)
    readonly property real margin: Math.max(8, Math.round(14 * unit))
    readonly property real fontSize: Math.max(10, Math.round(13 * unit))
    readonly property real barHeight: Math.max(26, Math.round(fontSize * 2.6))

    function take(v0: string, v1: string, v2: string, v3: string, v4: string, v5: string,
                  v6: string, v7: string, v8: string, v9: string, totFrames: string) {
        const p = pending;
        const l = p.levels;
        l[0] = +v0; l[1] = +v1; l[2] = +v2; l[3] = +v3; l[4] = +v4;
        l[5] = +v5; l[6] = +v6; l[7] = +v7; l[8] = +v8; l[9] = +v9;
        const h = p.highest;
        for (let i = 0; i < 10; ++i) {
            if (l[i] > h[i])
                h[i] = l[i];
        }
        p.frames = totFrames;
        p.fresh = true;
        ++p.received;
    }

    function refresh() {
        const p = pending;
        if (frozen || !p.fresh)
            return;
        const now = clock.now();
        const m = meters;
        const l = p.levels;
        const h = p.highest;
        for (let i = 0; i < 10; ++i) {
            m[i].update(l[i], h[i], now);
            h[i] = 0;
        }
        frames = p.frames;
        p.fresh = false;
    }

    function toggleFreeze() {
        if (!frozen) {
            audData.freeze();
            frozen = true;
            return;
        }
        frozen = false;
        refresh();
    }

    function clearAll() {
        const now = clock.now();
        for (let i = 0; i < meters.length; ++i)
            meters[i].clear(now);
    }

    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            scene.take(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames);
        }
    }

    Timer {
        interval: scene.refreshInterval
        repeat: true
        running: !scene.frozen
        onTriggered: scene.refresh()
    }

    // Sets per second over the last second.
    Timer {
        property int lastCount: 0
        property real lastTime: scene.clock.now()
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            const now = scene.clock.now();
            const received = scene.pending.received;
            if (!scene.frozen && now > lastTime)
                scene.rate = (received - lastCount) * 1000 / (now - lastTime);
            lastCount = received;
            lastTime = now;
        }
    }

    Timer {
        interval: 250
        repeat: true
        running: true
        onTriggered: {
            for (let i = 0; i < scene.meters.length; ++i)
                scene.meters[i].refreshAccessible();
        }
    }

    Keys.onPressed: (event) => {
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
        case Qt.Key_Escape:
        case Qt.Key_Q:
            mainWidget.exitApplication();
            break;
        default:
            return;
        }
        event.accepted = true;
    }

    // Header: name, frozen badge, frame count and feed rate.
    Item {
        id: header
        objectName: "header"
        x: scene.margin
        y: scene.margin
        width: scene.width - 2 * scene.margin
        height: Math.round(scene.fontSize * 1.8)

        Text {
            id: title
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            text: "OSTREL"
            color: scene.theme.text
            font.pixelSize: Math.round(scene.fontSize * 1.15)
            font.bold: true
            font.letterSpacing: scene.fontSize * 0.2
        }

        Rectangle {
            id: frozenBadge
            objectName: "frozenBadge"
            visible: scene.frozen
            anchors.left: title.right
            anchors.leftMargin: scene.fontSize
            anchors.verticalCenter: parent.verticalCenter
            width: frozenText.implicitWidth + scene.fontSize
            height: frozenText.implicitHeight + scene.fontSize * 0.3
            radius: 3
            color: scene.theme.accent
            Text {
                id: frozenText
                anchors.centerIn: parent
                text: "FROZEN"
                color: scene.theme.background
                font.pixelSize: Math.round(scene.fontSize * 0.85)
                font.bold: true
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: "Display frozen"
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: scene.fontSize * 1.2

            Row {
                spacing: scene.fontSize * 0.4
                Text { text: "Frame"; color: scene.theme.dimText; font.pixelSize: scene.fontSize }
                Text {
                    id: frameCount
                    objectName: "frameCount"
                    text: scene.frames
                    textFormat: Text.PlainText
                    color: scene.theme.text
                    font.pixelSize: scene.fontSize
                    font.family: "DejaVu Sans Mono"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Frame " + text
                }
            }
            Row {
                spacing: scene.fontSize * 0.4
                Text {
                    id: rateText
                    objectName: "rateText"
                    text: scene.rate.toFixed(1)
                    color: scene.theme.text
                    font.pixelSize: scene.fontSize
                    font.family: "DejaVu Sans Mono"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text + " sets per second"
                }
                Text { text: "sets/s"; color: scene.theme.dimText; font.pixelSize: scene.fontSize }
            }
        }
    }

    // The meter bank, with its scale on the left.
    Item {
        id: bank
        objectName: "bank"
        x: scene.margin
        y: header.y + header.height + Math.round(scene.margin * 0.6)
        width: scene.width - 2 * scene.margin
        height: footer.y - y - Math.round(scene.margin * 0.6)

        readonly property real scaleWidth: Math.round(scene.fontSize * 2.4)
        // Whole pixels throughout, so that every edge stays crisp.
        readonly property real columnWidth: Math.floor((width - scaleWidth - 4) / 10)
        readonly property real barWidth: Math.max(6, Math.round(Math.min(columnWidth * 0.56, scene.fontSize * 4)))
        readonly property real barX: Math.round((columnWidth - barWidth) / 2)
        readonly property real meterFont: Math.max(9, Math.min(scene.fontSize, Math.round(columnWidth * 0.36)))
        readonly property real trackTop: Math.round(meterFont * 1.3 + Math.max(4, Math.round(meterFont * 0.45)) + meterFont * 0.6)
        readonly property real trackHeight: Math.max(10, height - trackTop - Math.round(meterFont * 1.6))

        // Everything that never moves.
        Backdrop {
            anchors.fill: parent
            theme: scene.theme
            scaleWidth: bank.scaleWidth
            columnWidth: bank.columnWidth
            trackTop: bank.trackTop
            trackHeight: bank.trackHeight
            fontSize: bank.meterFont
        }

        Row {
            x: bank.scaleWidth
            height: parent.height
            Repeater {
                model: 10
                onItemAdded: (index, item) => scene.meters[index] = item
                Meter {
                    theme: scene.theme
                    clock: scene.clock
                    width: bank.columnWidth
                    height: bank.height
                    trackTop: bank.trackTop
                    trackHeight: bank.trackHeight
                    barX: bank.barX
                    barWidth: bank.barWidth
                    fontSize: bank.meterFont
                }
            }
        }
    }

    // Footer: the controls, and the shortcuts when there is room.
    Item {
        id: footer
        objectName: "footer"
        x: scene.margin
        y: scene.height - scene.margin - height
        width: scene.width - 2 * scene.margin
        height: scene.barHeight

        Row {
            id: controls
            height: parent.height
            spacing: Math.round(scene.fontSize * 0.6)
            readonly property real buttonWidth: Math.min(Math.round(scene.fontSize * 9), (footer.width - 3 * spacing) / 4)

            ControlButton {
                theme: scene.theme
                width: controls.buttonWidth; height: parent.height; fontSize: scene.fontSize
                objectName: "freezeButton"
                text: scene.frozen ? "Resume" : "Freeze"
                shortcut: "Space"
                checkable: true
                checked: scene.frozen
                onClicked: scene.toggleFreeze()
            }
            ControlButton {
                theme: scene.theme
                width: controls.buttonWidth; height: parent.height; fontSize: scene.fontSize
                objectName: "clearButton"
                text: "Clear"
                shortcut: "C"
                onClicked: scene.clearAll()
            }
            ControlButton {
                theme: scene.theme
                width: controls.buttonWidth; height: parent.height; fontSize: scene.fontSize
                objectName: "minimiseButton"
                text: "Minimise"
                shortcut: "M"
                onClicked: mainWidget.minimizeWindow()
            }
            ControlButton {
                theme: scene.theme
                width: controls.buttonWidth; height: parent.height; fontSize: scene.fontSize
                objectName: "exitButton"
                text: "Exit"
                shortcut: "Esc"
                onClicked: mainWidget.exitApplication()
            }
        }

        Text {
            objectName: "shortcutHint"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: controls.width + implicitWidth + scene.fontSize * 2 <= footer.width
            text: "Space/F freeze · C clear · M minimise · Esc/Q quit · click a meter to clear it"
            color: scene.theme.dimText
            font.pixelSize: Math.max(9, Math.round(scene.fontSize * 0.85))
        }
    }
}
