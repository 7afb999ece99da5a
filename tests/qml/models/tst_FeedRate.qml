// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: rateComponent
        Item {
            id: parts
            readonly property Fold fold: Fold {}
            readonly property Clock clock: Clock {
                running: false
                manualWallTime: 1000
            }
            readonly property FeedRate rate: FeedRate {
                fold: parts.fold
                clock: parts.clock
            }
        }
    }

    OstrelTestCase {
        name: "FeedRate"
        property var parts
        property FeedRate feedRate

        function init() {
            parts = createTemporaryObject(rateComponent, stage);
            feedRate = parts.rate;
            feedRate.timer.stop();
        }

        function fed(n) {
            for (let k = 0; k < n; ++k)
                parts.fold.take(levels(1), String(k));
        }

        function readAt(time) {
            parts.clock.manualWallTime = time;
            feedRate.update();
        }

        function test_notMeasuredUntilTheFirstReading() {
            verify(!feedRate.measured);
            compare(feedRate.text, "–");
            compare(feedRate.spoken, "Feed rate not measured yet");
            readAt(1000);
            fed(5);
            readAt(2000);
            verify(feedRate.measured);
            compare(feedRate.text, "5.0");
            compare(feedRate.spoken, "Feed rate 5.0 sets per second");
        }

        // Each step: the wall clock's time, then the sets that arrive after
        // it. The last two: the GUI thread held for two seconds while sets
        // queue up; the overdue reading comes at the end of the hold, before
        // the queued sets are delivered, and the next one right after them.
        function test_rateOnlyOverATrustedPeriod_data() {
            return [
                { tag: "a second", steps: [[1000, 100], [2000, 0]], rate: 100 },
                { tag: "the call right after a late one", steps: [[1000, 5], [5500, 459], [5510, 100], [6510, 0]], rate: 100 },
                { tag: "a late call alone", steps: [[1000, 459], [5500, 0]], rate: NaN },
                { tag: "10 ms", steps: [[1000, 459], [1010, 0]], rate: NaN },
                { tag: "just within twice the period", steps: [[1000, 0], [3000, 200], [3010, 0]], rate: 0 },
                { tag: "just past it", steps: [[1000, 0], [3001, 200], [3011, 0]], rate: NaN },
                { tag: "half the period counts", steps: [[1000, 50], [1500, 0]], rate: 100 },
                { tag: "less does not", steps: [[1000, 50], [1499, 0]], rate: NaN },
                { tag: "the GUI thread held", steps: [[1000, 100], [2000, 0], [4000, 200], [4010, 100], [5010, 0]],
                  rate: 100 }
            ];
        }

        function test_rateOnlyOverATrustedPeriod(data) {
            let highest = 0;
            const watch = () => highest = Math.max(highest, feedRate.rate);
            feedRate.rateChanged.connect(watch);
            for (const [time, count] of data.steps) {
                readAt(time);
                fed(count);
            }
            feedRate.rateChanged.disconnect(watch);
            compare(feedRate.rate, data.rate);
            verify(highest <= 110, "never more than the feed gave: " + highest);
        }

        // Read on the wall clock, which a freeze or a minimise does not
        // stop; one set back gives no reading.
        function test_wallClock() {
            readAt(1000);
            fed(150);
            readAt(2000);
            compare(feedRate.rate, 150);
            fed(99);
            readAt(3000);
            compare(feedRate.rate, 99);
            readAt(2500);
            compare(feedRate.rate, 99, "a wall clock set back gives no reading");
        }

        function test_rateAcrossTheIntRange_data() {
            return [
                { tag: "small", received: 0 },
                { tag: "past 2^31", received: 2147483648 + 7 },
                { tag: "past 2^32", received: 4294967296 + 7 }
            ];
        }

        function test_rateAcrossTheIntRange(data) {
            parts.fold.received = data.received;
            readAt(1000);
            fed(5);
            readAt(2000);
            compare(feedRate.rate, 5);
        }
    }
}
