// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: foldComponent
        Fold {}
    }

    OstrelTestCase {
        name: "Fold"
        property Fold fold

        function init() {
            standInData.reset();
            fold = createTemporaryObject(foldComponent, stage, { sampler: standInData });
        }

        function compareStats(row, expected) {
            fuzzyCompare(row.mean, expected[0], 1e-9, "mean");
            compare(row.minimum, expected[1], "minimum");
            compare(row.maximum, expected[2], "maximum");
            compare(row.hundreds, expected[3], "count of 100s");
        }

        function test_statistics() {
            standInData.send([10, 1, 1, 1, 1, 1, 1, 1, 1, 1], "1");
            standInData.send([100, 2, 2, 2, 2, 2, 2, 2, 2, 2], "2");
            standInData.send([40, 3, 3, 3, 3, 3, 3, 3, 3, 100], "3");
            const s = fold.statistics();
            compare(s.sets, 3);
            compareStats(s.meters[0], [50, 10, 100, 1]);
            compareStats(s.meters[1], [2, 1, 3, 0]);
            compareStats(s.meters[9], [103 / 3, 1, 100, 1]);
            standInData.send(levels(99), "4");
            compare(fold.statistics().meters[0].hundreds, 1, "99 is not a hundred");
            compare(fold.statistics().meters[1].hundreds, 1, "100 is");
            compare(s.sets, 3, "a snapshot holds while the fold goes on");
        }

        // Ten bins of ten levels each, 0 with 1 to 10 in the first.
        function test_histogram() {
            const feed = [0, 1, 10, 11, 20, 55, 90, 91, 99, 100, 100];
            for (const v of feed)
                standInData.send([v, 50, 1, 1, 1, 1, 1, 1, 1, 1], "1");
            const s = fold.statistics();
            compare(s.meters[0].bins, [3, 2, 0, 0, 0, 1, 0, 0, 1, 4]);
            compare(s.meters[1].bins, [0, 0, 0, 0, feed.length, 0, 0, 0, 0, 0], "a meter stuck at one level fills one bin");
            fold.clearStatistics();
            compare(fold.statistics().meters[0].bins, new Array(10).fill(0), "a clear empties them");
        }

        function test_clearLeavesNoFigures() {
            standInData.send(levels(5), "1");
            fold.clearStatistics();
            const s = fold.statistics();
            compare(s.sets, 0);
            compare(s.meters[0].mean, null, "no mean of no sets");
            compare(s.meters[0].minimum, null);
            compare(s.meters[0].maximum, null);
            compare(s.meters[0].hundreds, 0);
            standInData.send(levels(7), "2");
            compareStats(fold.statistics().meters[0], [7, 7, 7, 0]);
            compare(fold.received, 2, "the clear leaves the count of sets received");
        }

        // The highest since the display last took the fold up, and the
        // latest level, whatever came between.
        function test_highestUntilTaken() {
            standInData.send([100, 40, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            standInData.send([3, 90, 0, 0, 0, 0, 0, 0, 0, 0], "2");
            standInData.send([5, 20, 0, 0, 0, 0, 0, 0, 0, 0], "3");
            verify(fold.fresh);
            compare(fold.levels[0], 5);
            compare(fold.highest[0], 100);
            compare(fold.highest[1], 90);
            compare(fold.shownFrames, "0", "not shown until taken up");
            compare(fold.frameSum[0], 108);
            compare(fold.frameSets, 3);
            fold.taken();
            verify(!fold.fresh);
            compare(fold.highest[0], 0, "the highest starts again");
            compare(fold.shownFrames, "3");
            standInData.send([4, 1, 0, 0, 0, 0, 0, 0, 0, 0], "4");
            compare(fold.highest[0], 4);
            compare(fold.frameSum[0], 4, "the frame's sum starts again");
            compare(fold.frameSets, 1);
            fold.forgetHighest(0);
            compare(fold.highest[0], 0, "a meter's clear forgets its highest");
            compare(fold.highest[1], 1, "and no other's");
        }
    }
}
