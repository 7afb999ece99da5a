// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

Item {
    id: stage

    Component {
        id: paceComponent
        Pace {}
    }

    OstrelTestCase {
        name: "Pace"

        // Each step: the time, the value offered, and what is shown after;
        // then how often the shown figure changed, each change told once.
        function test_pace_data() {
            return [
                { tag: "the first at once, then the highest since", highest: true,
                  steps: [[1000, 5, 5], [1100, 80, 5], [1200, 7, 5], [1249, 9, 5], [1250, 6, 80], [1300, 1, 80],
                          [1500, 2, 2]], changes: 3 },
                { tag: "an equal figure changes nothing, and the next is the most since in its turn", highest: true,
                  steps: [[1000, 100, 100], [1100, 100, 100], [1250, 40, 100], [1260, 3, 100], [1300, 99, 100],
                          [1500, 50, 99]], changes: 2 },
                { tag: "the latest", highest: false,
                  steps: [[1000, 5, 5], [1100, 80, 5], [1200, 7, 5], [1250, 6, 6]], changes: 2 }
            ];
        }

        function test_pace(data) {
            const pace = createTemporaryObject(paceComponent, stage, { highest: data.highest });
            let changes = 0;
            pace.shownChanged.connect(() => ++changes);
            for (const [time, value, shown] of data.steps) {
                pace.offer(value, time);
                compare(pace.shown, shown, "at " + time);
            }
            compare(changes, data.changes, "changes told");
        }

        function test_flushShowsWhatIsPending() {
            const pace = createTemporaryObject(paceComponent, stage);
            pace.offer(5, 1000);
            pace.offer(90, 1010);
            pace.offer(20, 1020);
            compare(pace.shown, 5);
            pace.flush();
            compare(pace.shown, 90, "the highest since the last change");
            pace.offer(30, 1040);
            compare(pace.shown, 30, "and the next figure comes at once");
            pace.offer(40, 1050);
            compare(pace.shown, 30, "then at the pace again");
        }
    }
}
