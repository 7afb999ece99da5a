// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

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

        // The cells and the histograms show the snapshot of the moment; the
        // figures themselves are the fold's and the statistics' to test.
        function test_showsTheSnapshot() {
            keyClick(Qt.Key_S);
            verify(childNamed(scene, "statsView").visible);
            verify(!childNamed(scene, "bank").visible);
            for (const v of [10, 100, 40, 45])
                standInData.send([v, 55, 1, 1, 1, 1, 1, 1, 1, 100], "1");
            // A step's snapshot: figures and histograms at once.
            scene.statistics.take();
            compare(findChildren(scene, "stat_mean")[0].text, "48.8");
            compare(findChildren(scene, "stat_hundreds")[9].text, "4");
            compare(childNamed(scene, "statSets").text, "4 sets since the last clear");
            const histograms = findChildren(scene, "histogram");
            compare(histograms.length, 10);
            const heights = (h) => findChildren(h, "bin").map(b => b.height);
            const full = histograms[0].height - 1;
            compare(heights(histograms[0]), [full, 0, 0, full, full, 0, 0, 0, 0, full], "a quarter fills a bin");
            compare(heights(histograms[1]), [0, 0, 0, 0, 0, full, 0, 0, 0, 0], "a meter stuck fills one");
            for (let k = 0; k < 4; ++k)
                standInData.send([1, 55, 1, 1, 1, 1, 1, 1, 1, 100], "2");
            // Then the figures follow four times a second, the histograms
            // once.
            const before = heights(histograms[0]);
            for (let k = 0; k < 3; ++k)
                scene.statistics.timer.triggered();
            compare(heights(histograms[0]), before, "not with every renewal");
            compare(findChildren(scene, "stat_mean")[0].text, "24.9", "while the figures do");
            scene.statistics.timer.triggered();
            compare(heights(histograms[0])[3], Math.round(full / 2), "an eighth, half of it");
            compare(findChildren(histograms[0], "bin")[0].color, Theme.green);
            compare(findChildren(histograms[0], "bin")[9].color, Theme.red);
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
            compare(opened, "Meter 3: mean 13.0, minimum 13, maximum 13, 0 at full scale; fullest 11 to 20, 100 percent; emptiest 0 to 10, 0 percent");
            sendAt(1010, levels(50), "2");
            scene.statistics.timer.triggered();
            compare(findChildren(scene, "stat_mean")[3].text, "33.0", "the screen follows");
            compare(row.Accessible.name, data.holds ? opened : "Meter 3: mean 33.0, minimum 13, maximum 53, 0 at full scale; fullest 11 to 20, 50 percent; emptiest 0 to 10, 0 percent",
                    "the focused row at rest");
            const next = view.row(4);
            compare(next.Accessible.name, "Meter 4: mean 34.0, minimum 14, maximum 54, 0 at full scale; fullest 11 to 20, 50 percent; emptiest 0 to 10, 0 percent",
                    "a row without the focus, as flat review reads it, is current");
            compare(view.Accessible.name, "Statistics over 2 sets", "and so is the list");
            sendAt(1015, levels(20), "2");
            keyClick(Qt.Key_Tab);
            verify(next.activeFocus);
            compare(next.Accessible.name, "Meter 4: mean 30.7, minimum 14, maximum 54, 0 at full scale; fullest 11 to 20, 33 percent; emptiest 0 to 10, 0 percent",
                    "Tab onto a row: the figures of the moment, between two renewals");
            compare(row.Accessible.name, "Meter 3: mean 29.7, minimum 13, maximum 53, 0 at full scale; fullest 11 to 20, 33 percent; emptiest 0 to 10, 0 percent",
                    "and the row left is current again");
            keyClick(Qt.Key_Backtab);
            keyClick(Qt.Key_F);
            compare(row.Accessible.name, "Meter 3: mean 29.7, minimum 13, maximum 53, 0 at full scale; fullest 11 to 20, 33 percent; emptiest 0 to 10, 0 percent", "freezing renews it");
            keyClick(Qt.Key_C);
            compare(row.Accessible.name, "Meter 3: no sets since the last clear", "and so does a clear");
            keyClick(Qt.Key_F);
            sendAt(1020, levels(60), "3");
            scene.statistics.timer.triggered();
            compare(row.Accessible.name, "Meter 3: mean 63.0, minimum 63, maximum 63, 0 at full scale; fullest 61 to 70, 100 percent; emptiest 0 to 10, 0 percent",
                    "the first sets after a clear are read, not denied");
            compare(view.Accessible.name, "Statistics over 1 set");
            sendAt(1030, levels(70), "4");
            scene.statistics.timer.triggered();
            compare(row.Accessible.name, data.holds ? "Meter 3: mean 63.0, minimum 63, maximum 63, 0 at full scale; fullest 61 to 70, 100 percent; emptiest 0 to 10, 0 percent"
                                                    : "Meter 3: mean 68.0, minimum 63, maximum 73, 0 at full scale; fullest 61 to 70, 50 percent; emptiest 0 to 10, 0 percent",
                    "and then the focused row at rest");
        }

        // Each line of figures is headed by its own title, on screen.
        function test_rowTitles_data() {
            return [
                { tag: "mean", field: "mean" },
                { tag: "min", field: "minimum" },
                { tag: "max", field: "maximum" },
                { tag: "full", field: "hundreds" }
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
