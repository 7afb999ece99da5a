// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// Folding the sets between screen frames, so that a slow scene does not fall
// behind: the handler only keeps each meter's highest level, which costs next
// to nothing, and once per screen frame the bars take that up and the fold
// starts again. A peak that lasts one set still shows. Q quits.
Rectangle {
    id: root
    width: 400
    height: 240
    color: "#202020"
    focus: true

    // The highest level of each meter since the last screen frame.
    property var fold: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    property bool fresh: false

    Connections {
        target: audData
        function onValuesChanged(Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9, totFrames) {
            const set = [Mtr0, Mtr1, Mtr2, Mtr3, Mtr4, Mtr5, Mtr6, Mtr7, Mtr8, Mtr9];
            // Changed in place, so that no binding runs here; + makes a
            // number of the text.
            for (let i = 0; i < 10; ++i)
                root.fold[i] = Math.max(root.fold[i], +set[i]);
            root.fresh = true;
        }
    }

    // Once per screen frame: the work that may be slow goes here, not in the
    // handler.
    FrameAnimation {
        running: true
        onTriggered: {
            if (!root.fresh)
                return;
            for (let i = 0; i < 10; ++i)
                bars.itemAt(i).level = root.fold[i];
            root.fold = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
            root.fresh = false;
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        Repeater {
            id: bars
            model: 10
            Rectangle {
                property int level: 0
                anchors.bottom: parent.bottom
                width: (parent.width - 9 * 6) / 10
                height: parent.height * level / 100
                color: "mediumseagreen"
            }
        }
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Q)
            mainWidget.exitApplication();
    }
}
