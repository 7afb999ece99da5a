// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."

// The statistics view and its rows, on screen and as a screen reader
// reads them.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "StatsView"

        function init() {
            makeScene(stage);
        }

        function compareStats(row, expected) {
            fuzzyCompare(row.mean, expected[0], 1e-9, "mean");
            compare(row.minimum, expected[1], "minimum");
            compare(row.maximum, expected[2], "maximum");
            compare(row.hundreds, expected[3], "count of 100s");
        }

        function test_statistics() {
            standInData.send(levels(1), "0");
            takeUp();
            compare(scene.statistics.current.sets, 0, "no snapshot per set while the view is closed");
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_S);
            verify(childNamed(scene, "statsView").visible);
            verify(!childNamed(scene, "bank").visible);
            sendAt(1000, [10, 1, 1, 1, 1, 1, 1, 1, 1, 1], "1");
            sendAt(1010, [100, 2, 2, 2, 2, 2, 2, 2, 2, 2], "2");
            sendAt(1020, [40, 3, 3, 3, 3, 3, 3, 3, 3, 100], "3");
            let s = scene.fold.statistics();
            compare(s.sets, 3);
            compareStats(s.meters[0], [50, 10, 100, 1]);
            compareStats(s.meters[9], [103 / 3, 1, 100, 1]);
            tryVerify(() => scene.statistics.current.sets === 3, 1000, "the view takes the statistics up");
            compare(findChildren(scene, "stat_mean")[0].text, "50.0");
            compare(findChildren(scene, "stat_hundreds")[9].text, "1");
            compare(childNamed(scene, "statSets").text, "3 sets since the last clear");

            keyClick(Qt.Key_F);
            standInData.send(levels(60), "4");
            compare(scene.statistics.current.sets, 3, "frozen, the view holds");
            compare(scene.fold.statistics().sets, 4, "while the fold goes on");

            keyClick(Qt.Key_C);
            compare(scene.statistics.current.sets, 0, "C clears it, frozen or not");
            standInData.send(levels(5), "5");
            keyClick(Qt.Key_F);
            s = scene.statistics.current;
            compare(s.sets, 1);
            compareStats(s.meters[0], [5, 5, 5, 0]);
            keyClick(Qt.Key_S);
            verify(childNamed(scene, "bank").visible);
        }

        // A screen reader that keeps the states it first read (Orca 43) is
        // to meet the list and its rows shown, never hidden: closed, they are
        // out of its tree, and the list has no name to change.
        function test_listOutOfTheTreeWhileClosed() {
            const view = childNamed(scene, "statsView");
            for (const open of [false, true, false]) {
                if (view.visible !== open)
                    keyClick(Qt.Key_S);
                compare(view.visible, open);
                compare(view.Accessible.ignored, !open, "the list");
                compare(view.Accessible.name.startsWith("Statistics"), open, "the list's name");
                for (let i = 0; i < 10; ++i)
                    compare(view.row(i).Accessible.ignored, !open, "row " + i);
            }
        }

        // With no sets there is no mean, minimum or maximum to show or say.
        function test_emptyStatisticsSaySo() {
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            keyClick(Qt.Key_C);
            keyClick(Qt.Key_S);
            const view = childNamed(scene, "statsView");
            compare(view.Accessible.name, "Statistics, no sets since the last clear");
            compare(view.row(3).Accessible.name, "Meter 3: no sets since the last clear");
            for (const field of ["stat_mean", "stat_minimum", "stat_maximum"])
                compare(findChildren(scene, field)[3].text, "–", field);
            compare(findChildren(scene, "stat_hundreds")[3].text, "0");
            compare(childNamed(scene, "statSets").text, "No sets since the last clear");
        }

        function test_statisticsAsOfTheFreeze() {
            sendAt(1000, levels(10), "1");
            sendAt(1010, levels(20), "2");
            keyClick(Qt.Key_F);
            standInData.send(levels(30), "3");
            keyClick(Qt.Key_S);
            compare(scene.statistics.current.sets, 2, "opened while frozen: the sets up to the freeze");
            compare(findChildren(scene, "stat_mean")[0].text, "15.0");
        }

        // A row read gives the figures of that moment. Where every name
        // change is said (Qt 6.8 on), the focused row at rest is not read
        // again as they move, and the user's own steps renew it; before, it
        // follows them too.
        function test_rowsCurrentWhenRead_data() {
            return [
                { tag: "the focused row holds", holds: true },
                { tag: "the focused row follows", holds: false }
            ];
        }

        function test_rowsCurrentWhenRead(data) {
            const view = childNamed(scene, "statsView");
            view.holdFocused = data.holds;
            sendAt(1000, levels(10), "1");
            keyClick(Qt.Key_3);
            keyClick(Qt.Key_S);
            const row = view.row(3);
            const opened = row.Accessible.name;
            compare(opened, "Meter 3: mean 13.0, minimum 13, maximum 13, 0 hundreds");
            sendAt(1010, levels(50), "2");
            scene.statistics.timer.triggered();
            compare(findChildren(scene, "stat_mean")[3].text, "33.0", "the screen follows");
            compare(row.Accessible.name, data.holds ? opened : "Meter 3: mean 33.0, minimum 13, maximum 53, 0 hundreds",
                    "the focused row at rest");
            const next = view.row(4);
            compare(next.Accessible.name, "Meter 4: mean 34.0, minimum 14, maximum 54, 0 hundreds",
                    "a row without the focus, as flat review reads it, is current");
            compare(view.Accessible.name, "Statistics over 2 sets", "and so is the list");
            sendAt(1015, levels(20), "2");
            keyClick(Qt.Key_Tab);
            verify(next.activeFocus);
            compare(next.Accessible.name, "Meter 4: mean 30.7, minimum 14, maximum 54, 0 hundreds",
                    "Tab onto a row: the figures of the moment, between two renewals");
            compare(row.Accessible.name, "Meter 3: mean 29.7, minimum 13, maximum 53, 0 hundreds",
                    "and the row left is current again");
            keyClick(Qt.Key_Backtab);
            keyClick(Qt.Key_F);
            compare(row.Accessible.name, "Meter 3: mean 29.7, minimum 13, maximum 53, 0 hundreds", "freezing renews it");
            keyClick(Qt.Key_C);
            compare(row.Accessible.name, "Meter 3: no sets since the last clear", "and so does a clear");
            keyClick(Qt.Key_F);
            sendAt(1020, levels(60), "3");
            scene.statistics.timer.triggered();
            compare(row.Accessible.name, "Meter 3: mean 63.0, minimum 63, maximum 63, 0 hundreds",
                    "the first sets after a clear are read, not denied");
            compare(view.Accessible.name, "Statistics over 1 set");
            sendAt(1030, levels(70), "4");
            scene.statistics.timer.triggered();
            compare(row.Accessible.name, data.holds ? "Meter 3: mean 63.0, minimum 63, maximum 63, 0 hundreds"
                                                    : "Meter 3: mean 68.0, minimum 63, maximum 73, 0 hundreds",
                    "and then the focused row at rest");
        }

        // Each line of figures is headed by its own title, on screen.
        function test_rowTitles_data() {
            return [
                { tag: "mean", field: "mean" },
                { tag: "min", field: "minimum" },
                { tag: "max", field: "maximum" },
                { tag: "100s", field: "hundreds" }
            ];
        }

        function test_rowTitles(data) {
            keyClick(Qt.Key_S);
            const line = findChildren(scene, "stat_" + data.field)[0].parent;
            compare(line.children[0].text, data.tag);
            verify(line.children[0].visible);
        }
    }
}
