// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/models"

// The ten meters at each frame: what the fold saw since the last frame,
// the over rule on every set, the clear and a stopped display.
Item {
    id: stage

    Component {
        id: foldComponent
        Fold {}
    }
    Component {
        id: clockComponent
        Clock {
            running: false
        }
    }
    Component {
        id: metersComponent
        Meters {}
    }
    QtObject {
        id: clearer
        signal cleared(int index)
    }

    TestCase {
        name: "Meters"
        property Fold fold
        property Clock clock
        property Meters meters

        function init() {
            fold = createTemporaryObject(foldComponent, stage);
            clock = createTemporaryObject(clockComponent, stage, { manualTime: 1000 });
            meters = createTemporaryObject(metersComponent, stage, { fold: fold, clock: clock, clears: clearer });
        }

        // Meter 0 at `level`, the others at 1.
        function set(level: int) {
            fold.take([level, 1, 1, 1, 1, 1, 1, 1, 1, 1], "1");
        }

        function frameAt(t: real) {
            clock.manualTime = t;
            meters.frame();
        }

        // Meter 0's sets, `|` a frame between two of them.
        function test_overRule_data() {
            return [
                { tag: "99 100 99", sets: "99 100 99", over: false },
                { tag: "100 100 99 100 100", sets: "100 100 99 100 100", over: false },
                { tag: "100 100 100", sets: "100 100 100", over: true },
                { tag: "100 100 100, a frame each", sets: "100 | 100 | 100", over: true },
                { tag: "100 100 100 then lower, one frame", sets: "100 100 100 5 5", over: true },
                { tag: "100 100, clear, 100", sets: "100 100 C 100", over: false }
            ];
        }

        function test_overRule(data) {
            let t = 1000;
            for (const s of data.sets.split(" ")) {
                if (s === "|") {
                    frameAt(t += 10);
                } else if (s === "C") {
                    fold.forgetHighest(0);
                    clearer.cleared(0);
                } else {
                    set(Number(s));
                }
            }
            frameAt(t + 10);
            compare(meters.at(0).over, data.over);
            verify(!meters.at(1).over, "no other meter's");
        }

        // Sets between two frames: the bar rises to the highest of them,
        // the lamp lights at the frame that saw the over, and goes dark
        // 2 s after it.
        function test_betweenFrames() {
            set(100);
            set(100);
            set(100);
            set(3);
            set(5);
            frameAt(1000);
            compare(meters.at(0).level, 100, "the highest");
            compare(meters.at(0).peak, 100);
            verify(meters.at(0).over);
            fuzzyCompare(meters.at(0).average, 61.6, 1e-9, "the first frame's mean");
            frameAt(2990);
            verify(meters.at(0).over, "no set since: the latest level goes on");
            fuzzyCompare(meters.at(0).level, 100 - 40 * 1.99, 1e-9, "and the bar falls");
            frameAt(3000);
            verify(!meters.at(0).over, "dark 2 s after the over's frame");
        }

        // A clear from `clears`: meter i's (or every, -1) peak, lamp and
        // highest start again; the others keep theirs.
        function test_clear_data() {
            return [{ tag: "all", index: -1 }, { tag: "meter 0", index: 0 }, { tag: "meter 9", index: 9 }];
        }

        function test_clear(data) {
            for (let k = 0; k < 3; ++k)
                fold.take(new Array(10).fill(100), "1");
            frameAt(1000);
            fold.take(new Array(10).fill(20), "2");
            frameAt(1500);
            clearer.cleared(data.index);
            for (let i = 0; i < 10; ++i) {
                const cleared = data.index < 0 || data.index === i;
                compare(meters.at(i).over, !cleared, "lamp of meter " + i);
                compare(meters.at(i).highest, cleared ? 80 : 100, "highest of meter " + i);
                compare(meters.at(i).peak, cleared ? 80 : 100, "peak of meter " + i);
            }
        }

        // Stopped, nothing is taken up and nothing moves; the sets wait.
        function test_stopped() {
            set(60);
            frameAt(1000);
            meters.live = false;
            set(90);
            frameAt(5000);
            compare(meters.at(0).level, 60);
            verify(fold.fresh, "the sets wait in the fold");
            clock.manualTime = 5010;
            meters.live = true;
            compare(meters.at(0).level, 90, "taken up at once when it runs again");
            compare(meters.frames, "1");
        }

        // Hidden, the meters are taken up every hiddenFrameMs and at once
        // when shown again; the frame count goes on at every frame.
        function test_hidden() {
            set(50);
            frameAt(1000);
            meters.shown = false;
            fold.take([90, 1, 1, 1, 1, 1, 1, 1, 1, 1], "2");
            frameAt(1000 + Timing.hiddenFrameMs - 1);
            compare(meters.at(0).level, 50, "not taken up between");
            verify(fold.fresh, "the sets wait in the fold");
            frameAt(1000 + Timing.hiddenFrameMs);
            compare(meters.at(0).level, 90, "taken up every hiddenFrameMs");
            fold.take([95, 1, 1, 1, 1, 1, 1, 1, 1, 1], "3");
            frameAt(1000 + Timing.frameCountMs - Timing.hiddenFrameMs / 2);
            fold.take([20, 1, 1, 1, 1, 1, 1, 1, 1, 1], "4");
            frameAt(1000 + Timing.frameCountMs);
            compare(meters.frames, "4", "the frame count goes on between");
            fold.take([97, 1, 1, 1, 1, 1, 1, 1, 1, 1], "5");
            meters.shown = true;
            compare(meters.at(0).level, 97, "shown again, taken up at once");
            verify(!fold.fresh);
        }
    }
}
