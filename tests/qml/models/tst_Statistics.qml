// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: statsComponent
        Item {
            id: parts
            readonly property Fold fold: Fold {}
            readonly property Statistics statistics: Statistics {
                fold: parts.fold
            }
        }
    }

    SignalSpy {
        id: steps
        signalName: "stepped"
    }

    OstrelTestCase {
        name: "Statistics"
        property Fold fold
        property Statistics stats

        function init() {
            const parts = createTemporaryObject(statsComponent, stage);
            fold = parts.fold;
            stats = parts.statistics;
            stats.timer.stop();
            steps.target = stats;
            steps.clear();
        }

        function fed(first) {
            fold.take(levels(first), "1");
        }

        // The timer's tick, while the view is open and the display runs.
        function tick() {
            stats.timer.triggered();
        }

        function test_snapshotRules() {
            fed(10);
            compare(stats.current.sets, 0, "no snapshot per set while the view is closed");
            stats.open = true;
            compare(stats.current.sets, 1, "opening takes one");
            compare(steps.count, 1, "and is a step");
            fed(20);
            compare(stats.current.sets, 1, "not with each set");
            // The promised pace: renewed a few times a second.
            compare(stats.timer.interval, 250, "renewed every 250 ms");
            tick();
            compare(stats.current.sets, 2, "a tick renews it");
            compare(steps.count, 1, "and is no step of the user's");
            stats.frozen = true;
            fed(30);
            tick();
            compare(stats.current.sets, 2, "frozen, it holds as of the freeze");
            compare(steps.count, 2, "the freeze is a step");
            stats.renew();
            compare(stats.current.sets, 2, "a reading while frozen gives the freeze's figures");
            stats.frozen = false;
            compare(stats.current.sets, 3, "the resume takes it up");
            compare(steps.count, 3);
        }

        function test_openedWhileFrozen() {
            fed(10);
            fed(20);
            stats.frozen = true;
            fed(30);
            stats.open = true;
            compare(stats.current.sets, 2, "the sets up to the freeze");
            fuzzyCompare(stats.current.meters[0].mean, 15, 1e-9);
        }

        // A clear while the feed runs: the snapshot at once, for the screen;
        // the step with the next one, so that a focused reading follows it
        // once, with the first sets since.
        function test_clear_data() {
            return [
                { tag: "running, view open", open: true, frozen: false, stepAtOnce: false },
                { tag: "frozen, view open", open: true, frozen: true, stepAtOnce: true },
                { tag: "view closed", open: false, frozen: false, stepAtOnce: true }
            ];
        }

        function test_clear(data) {
            stats.open = data.open;
            stats.frozen = data.frozen;
            fed(10);
            steps.clear();
            fold.clearStatistics();
            compare(stats.current.sets, 0, "cleared on screen at once");
            compare(steps.count, data.stepAtOnce ? 1 : 0, "the step");
            fed(40);
            tick();
            compare(steps.count, 1, "one step for the clear");
            tick();
            compare(steps.count, 1, "and no more");
        }

        function test_setsSaid_data() {
            return [
                { tag: "none", sets: 0, name: "Statistics, no sets since the last clear", line: "No sets since the last clear" },
                { tag: "one", sets: 1, name: "Statistics over 1 set", line: "1 set since the last clear" },
                { tag: "two", sets: 2, name: "Statistics over 2 sets", line: "2 sets since the last clear" }
            ];
        }

        function test_setsSaid(data) {
            for (let k = 0; k < data.sets; ++k)
                fed(1);
            stats.take();
            compare(stats.name, data.name);
            compare(stats.setsLine, data.line);
        }

        function test_figures_data() {
            return [
                { tag: "none", value: null, digits: 1, text: "–" },
                { tag: "mean", value: 33.35, digits: 1, text: "33.4" },
                { tag: "whole", value: 7, digits: 0, text: "7" }
            ];
        }

        function test_figures(data) {
            compare(stats.figure(data.value, data.digits), data.text);
        }
    }
}
