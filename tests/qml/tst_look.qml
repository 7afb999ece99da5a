// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../content"

// The scene is drawn for less work than it once was, and must look the same
// to the pixel: every bar against the reference bar laid over it, and the
// readouts with and without text shaping.
Item {
    id: stage
    width: 1920
    height: 1080

    Component {
        id: sceneComponent
        Ostrel {}
    }

    Component {
        id: probeComponent
        Item {}
    }

    Component {
        id: referenceComponent
        ReferenceBar {}
    }

    TestCase {
        id: testCase
        name: "Look"
        when: windowShown

        // The stand-in, named once here: past a name it cannot see, qmllint
        // stops checking the rest of a function.
        readonly property var standInData: audData
        property Ostrel scene

        function sendAt(time: real, values: var) {
            scene.clock.manualTime = time;
            standInData.send(values, "1");
            scene.refresh();
        }

        // Levels on and beside every zone edge, peaks held and falling.
        function showFixedLevels() {
            sendAt(1000, [100, 50, 90, 72, 69, 0, 89, 1, 70, 99]);
            sendAt(2600, [0, 1, 68, 69, 70, 88, 89, 90, 99, 100]);
            sendAt(2760, [0, 1, 68, 69, 70, 88, 89, 90, 99, 100]);
        }

        // grabImage() crops the window at the item's own x and y, so it is
        // given an empty item at the same place in the window instead.
        function windowArea(item: Item): Item {
            const at = item.mapToItem(stage, 0, 0);
            return createTemporaryObject(probeComponent, stage,
                                         { x: at.x, y: at.y, width: item.width, height: item.height });
        }

        function same(item: Item, before: var, what: string) {
            const after = grabImage(item);
            if (!after.equals(before)) {
                before.save("look-before.png");
                after.save("look-after.png");
                fail(what + " differs; see look-before.png and look-after.png");
            }
        }

        function test_samePixels_data() {
            return [
                { tag: "default, 720x440", width: 720, height: 440 },
                { tag: "minimum, 360x240", width: 360, height: 240 },
                { tag: "odd, 611x377", width: 611, height: 377 },
                { tag: "1920x1080", width: 1920, height: 1080 },
                { tag: "strip, 1600x240", width: 1600, height: 240 },
                { tag: "strip at the minimum height, 1080x240", width: 1080, height: 240 },
                { tag: "turned from upright to a strip", width: 1600, height: 240, from: [720, 440] },
                { tag: "turned from a strip to upright", width: 720, height: 440, from: [1600, 240] }
            ];
        }

        function test_samePixels(data) {
            const first = data.from ?? [data.width, data.height];
            scene = createTemporaryObject(sceneComponent, stage, { width: first[0], height: first[1] });
            showFixedLevels();
            waitForRendering(scene);
            scene.width = data.width;
            scene.height = data.height;
            verify(scene.horizontal === data.width >= 3 * data.height);
            waitForRendering(scene);
            for (let i = 0; i < 10; ++i) {
                const bar = findChild(scene.meter(i), "bar");
                verify(bar.width > 0 && bar.height > 0);
                const probe = windowArea(bar);
                const drawn = grabImage(probe);
                const reference = createTemporaryObject(referenceComponent, bar.parent, {
                    x: bar.x, y: bar.y, width: bar.width, height: bar.height,
                    horizontal: bar.horizontal, level: bar.level, peak: bar.peak
                });
                waitForRendering(reference);
                same(probe, drawn, "meter " + i + "'s bar (level " + bar.level + ", peak " + bar.peak + ")");
                reference.destroy();
            }
            const texts = [findChild(scene, "frameCount")];
            for (let i = 0; i < 10; ++i)
                texts.push(findChild(scene.meter(i), "readout"));
            for (const text of texts) {
                verify(!text.font.preferShaping, text.objectName + " skips shaping");
                const probe = windowArea(text);
                const plain = grabImage(probe);
                text.font.preferShaping = true;
                waitForRendering(text);
                same(probe, plain, text.objectName + " \"" + text.text + "\" with shaping");
            }
        }
    }
}
