// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The ten meters' display, and the frame count's: at each screen frame
// while the display runs, what the fold holds is taken up, so nothing it
// saw between two frames is lost. A clear of one meter or of all comes
// from `clears` (the scene's state) and is shown at once.
QtObject {
    id: meters

    required property Fold fold
    required property Clock clock
    property bool live: true
    // Whether the meters are on screen. Hidden (behind the statistics
    // view), they are taken up only every hiddenFrameMs: every rule is
    // reckoned from the clock, so nothing is lost, and the frames between
    // cost nothing but the frame count's.
    property bool shown: true
    readonly property real hiddenFrameMs: Timing.hiddenFrameMs
    property real frameAt: -Infinity
    // Whatever sends cleared(index), index -1 for all.
    property var clears: null

    readonly property int count: Theme.meterCount
    property list<MeterModel> all

    // Meter i's model, Mtr0 first.
    function at(i: int): MeterModel {
        return all[i];
    }

    readonly property Component meterComponent: Component {
        MeterModel {}
    }
    Component.onCompleted: {
        const made = [];
        for (let i = 0; i < count; ++i)
            made.push(meterComponent.createObject(meters, { index: i }));
        all = made;
    }

    // Meter `index` (or all, -1) is cleared; the focused one's reading is
    // made again.
    signal cleared(int index)

    // The frame count as the display took it up, drawn a few times a
    // second, and read by a screen reader as of about once a second.
    readonly property Pace framesPace: Pace { interval: Timing.frameCountMs; highest: false; shown: "0" }
    readonly property Pace spokenFramesPace: Pace { interval: Timing.spokenFrameCountMs; highest: false; shown: "0" }
    readonly property string frames: framesPace.shown
    readonly property string spokenFrames: spokenFramesPace.shown

    // One frame: with no set since the last, the latest level goes on.
    function frame() {
        if (!live || all.length < count)
            return;
        const now = clock.now();
        if (!shown && now - frameAt < hiddenFrameMs) {
            framesPace.offer(fold.frames, now);
            spokenFramesPace.offer(fold.frames, now);
            return;
        }
        frameAt = now;
        const fresh = fold.fresh;
        const models = all, levels = fold.levels;
        if (!fresh) {
            for (let i = 0; i < count; ++i)
                models[i].frame(levels[i], levels[i], false, now);
            return;
        }
        const highest = fold.highest, over = fold.overSeen, sum = fold.frameSum, n = fold.frameSets;
        for (let i = 0; i < count; ++i)
            models[i].frame(highest[i], sum[i] / n, over[i], now);
        fold.taken();
        framesPace.offer(fold.shownFrames, now);
        spokenFramesPace.offer(fold.shownFrames, now);
    }

    function clear(index: int) {
        const now = clock.now();
        for (let i = 0; i < count; ++i)
            if (index < 0 || index === i)
                all[i].clear(now);
        cleared(index);
    }

    readonly property Connections frameTicks: Connections {
        target: meters.clock
        function onTriggered() {
            meters.frame();
        }
    }
    readonly property Connections clearsIn: Connections {
        target: meters.clears
        function onCleared(index) {
            meters.clear(index);
        }
    }
    // Shown again: what the fold took meanwhile shows at once.
    onShownChanged: {
        if (shown)
            frame();
    }
    onLiveChanged: {
        if (live) {
            frame();
            return;
        }
        for (let i = 0; i < all.length; ++i)
            all[i].hold();
        framesPace.flush();
        spokenFramesPace.flush();
    }
}
