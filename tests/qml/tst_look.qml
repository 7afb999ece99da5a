// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../content"
import "../../content/models"
import "../../content/views"

// Every pixel of every bar against what the theme says a bar shows, and every
// readout against its digits set in its cell, at fixed levels, at several
// sizes, in both orientations and after turning the window between them.
//
// A bar of length L, along it from its zero end (the bottom of an upright
// bar, the left of a lying one):
// - a value v on the scale ends round(L * v / full) pixels from the zero end;
//   a level v lights the cell from v - 1 to v, so a zone that starts at a
//   threshold t starts at the end of t - 1;
// - at each zone edge one pixel is a notch where the panel shows: the pixel
//   just below the edge in an upright bar, just after it in a lying one;
// - a zone's pixels are lit below the level's end and dim beyond it;
// - a peak above zero is a marker over all else, the two pixels up to the
//   peak's end (the first two at least), in the peak colour of its zone.
// Every pixel across the bar shows the same.
//
// A readout: the level in the theme's monospace digits at the meter's font
// size and in the text colour, centred in its cell; in a lying meter set
// against the cell's right edge instead of its middle. Skipping shaping
// must not change a pixel of it.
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
        id: digitsComponent
        Text {}
    }

    TestCase {
        id: testCase
        name: "Look"
        when: windowShown

        // The stand-in, named once here: past a name it cannot see, qmllint
        // stops checking the rest of a function.
        readonly property var standInData: audData
        property Ostrel scene

        function meter(i: int): Meter {
            return (findChild(scene, "bank") as MeterBank).meter(i);
        }

        function sendAt(time: real, values: var) {
            scene.clock.manualTime = time;
            standInData.send(values, "1");
            (findChild(scene, "bank") as MeterBank).takeUp();
        }

        // Levels on and beside every zone edge, peaks held and falling: a
        // peak set 1.76 s before is 0.26 s past its hold and has fallen 10.4,
        // which puts meter 0's just below the red zone.
        readonly property var shownLevels: [0, 1, 68, 69, 70, 88, 89, 90, 99, 100]
        readonly property var shownPeaks: [89.6, 39.6, 79.6, 69, 70, 88, 89, 90, 99, 100]
        function showFixedLevels() {
            sendAt(1000, [100, 50, 90, 72, 69, 0, 89, 1, 70, 99]);
            sendAt(2600, shownLevels);
            sendAt(2760, shownLevels);
        }

        // The colour and the part of the bar each pixel from the zero end shows.
        function expectedAlong(length: int, horizontal: bool, level: real, peak: real): var {
            const at = (value) => Math.round(length * value / Theme.full);
            const notchAt = (threshold) => at(threshold - 1) - (horizontal ? 0 : 1);
            const amberNotch = notchAt(Theme.amberFrom);
            const redNotch = notchAt(Theme.redFrom);
            const levelEnd = at(level);
            const spans = [];
            const zone = (from, to, lit, dim, name) => {
                const split = Math.max(from, Math.min(levelEnd, to));
                spans.push({ from: from, to: split, colour: lit, what: name + " lit" });
                spans.push({ from: split, to: to, colour: dim, what: name + " dim" });
            };
            zone(0, amberNotch, Theme.green, Theme.greenDim, "green");
            spans.push({ from: amberNotch, to: amberNotch + 1, colour: Theme.panel, what: "notch at " + Theme.amberFrom });
            zone(amberNotch + 1, redNotch, Theme.amber, Theme.amberDim, "amber");
            spans.push({ from: redNotch, to: redNotch + 1, colour: Theme.panel, what: "notch at " + Theme.redFrom });
            zone(redNotch + 1, length, Theme.red, Theme.redDim, "red");
            if (peak > 0) {
                const end = Math.max(2, at(peak));
                const colour = peak >= Theme.redFrom ? Theme.peakRed
                             : peak >= Theme.amberFrom ? Theme.peakAmber : Theme.peakGreen;
                spans.push({ from: end - 2, to: end, colour: colour, what: "peak marker" });
            }
            const along = new Array(length);
            for (const span of spans) {
                for (let p = span.from; p < span.to; ++p)
                    along[p] = { colour: String(span.colour), what: span.what };
            }
            for (let p = 0; p < length; ++p)
                verify(along[p] !== undefined, "the rules leave pixel " + p + " of " + length + " open");
            return along;
        }

        // grabImage() crops the window at the item's own x and y, so it is
        // given an empty item at the same place in the window instead.
        function windowArea(item: Item, x: real, y: real, width: real, height: real): Item {
            const at = item.mapToItem(stage, x, y);
            const left = Math.max(0, at.x), top = Math.max(0, at.y);
            return createTemporaryObject(probeComponent, stage, {
                x: left, y: top,
                width: Math.min(stage.width, at.x + width) - left,
                height: Math.min(stage.height, at.y + height) - top
            });
        }

        function same(area: Item, before: var, what: string) {
            const after = grabImage(area);
            if (!after.equals(before)) {
                before.save("look-before.png");
                after.save("look-after.png");
                fail(what + " differs; see look-before.png and look-after.png in the working folder");
            }
        }

        function checkBar(i: int) {
            const bar = findChild(meter(i), "bar");
            const length = bar.horizontal ? bar.width : bar.height;
            const across = bar.horizontal ? bar.height : bar.width;
            verify(Number.isInteger(length) && Number.isInteger(across) && length > 0 && across > 0,
                   "meter " + i + "'s bar is " + bar.width + "x" + bar.height + ", not whole pixels");
            compare(bar.level, shownLevels[i], "meter " + i + "'s level");
            fuzzyCompare(bar.peak, shownPeaks[i], 1e-6, "meter " + i + "'s peak");
            const along = expectedAlong(length, bar.horizontal, bar.level, bar.peak);
            const image = grabImage(windowArea(bar, 0, 0, bar.width, bar.height));
            compare(image.width, bar.width);
            compare(image.height, bar.height);
            for (let p = 0; p < length; ++p) {
                const expected = along[p];
                for (let a = 0; a < across; ++a) {
                    const x = bar.horizontal ? p : a;
                    const y = bar.horizontal ? a : length - 1 - p;
                    const got = String(image.pixel(x, y));
                    if (got !== expected.colour) {
                        const file = "look-meter" + i + ".png";
                        image.save(file);
                        fail("meter " + i + "'s bar (" + (bar.horizontal ? "lying" : "upright") + ", length "
                             + length + ", level " + bar.level + ", peak " + bar.peak + ") at " + x + "," + y
                             + ", " + p + " from the zero end: " + got + " where the " + expected.what
                             + " is " + expected.colour + "; the grab is " + file + " in the working folder");
                    }
                }
            }
        }

        // Each readout's pixels, then the same digits set where the look puts
        // them in its place; a margin around the cell shows a shift outwards.
        function checkReadouts(expected: var) {
            const margin = 2;
            const checks = [];
            for (let i = 0; i < 10; ++i) {
                const m = meter(i);
                const cell = m.readoutRect;
                const area = windowArea(m, cell.x - margin, cell.y - margin,
                                        cell.width + 2 * margin, cell.height + 2 * margin);
                checks.push({ meter: m, cell: cell, area: area, drawn: grabImage(area),
                              readout: findChild(m, "readout") });
            }
            for (const check of checks) {
                check.readout.visible = false;
                check.digits = createTemporaryObject(digitsComponent, check.meter, {
                    x: check.cell.x, y: check.cell.y, width: check.cell.width, height: check.cell.height,
                    text: String(expected[check.meter.index]),
                    color: Theme.text,
                    "font.family": Theme.monoFamily,
                    "font.pixelSize": check.meter.fontSize,
                    horizontalAlignment: check.meter.horizontal ? Text.AlignRight : Text.AlignHCenter,
                    verticalAlignment: Text.AlignVCenter
                });
            }
            waitForRendering(scene);
            for (const check of checks)
                same(check.area, check.drawn, "meter " + check.meter.index + "'s readout \"" + check.readout.text
                     + "\" against its digits in place");
            for (const check of checks) {
                check.digits.destroy();
                check.readout.visible = true;
            }
            waitForRendering(scene);
        }

        // The readouts at their pace: within a quarter of a second nothing
        // new is shown, and what then shows is the highest since the last
        // change, drawn as such, while the bars follow every set.
        function test_readoutPace() {
            scene = createTemporaryObject(sceneComponent, stage, { width: 720, height: 440 });
            scene.clock.manualWallTime = 1000;
            showFixedLevels();
            const lower = shownLevels.map(v => Math.max(0, v - 30));
            sendAt(2800, lower);
            waitForRendering(scene);
            checkReadouts(shownLevels);
            sendAt(2900, lower);
            waitForRendering(scene);
            checkReadouts(shownLevels);
            sendAt(3200, lower);
            waitForRendering(scene);
            checkReadouts(lower);
        }

        function test_look_data() {
            return [
                { tag: "default, 720x440", width: 720, height: 440 },
                { tag: "minimum, 360x240", width: 360, height: 240 },
                // 155-pixel bars: a peak of 70 or 90 falls on a half pixel.
                { tag: "155-pixel bars, 720x265", width: 720, height: 265 },
                { tag: "odd, 611x377", width: 611, height: 377 },
                { tag: "1920x1080", width: 1920, height: 1080 },
                { tag: "strip, 1600x240", width: 1600, height: 240 },
                { tag: "strip at the minimum height, 1080x240", width: 1080, height: 240 },
                { tag: "turned from upright to a strip", width: 1600, height: 240, from: [720, 440] },
                { tag: "turned from a strip to upright", width: 720, height: 440, from: [1600, 240] }
            ];
        }

        function test_look(data) {
            const first = data.from ?? [data.width, data.height];
            scene = createTemporaryObject(sceneComponent, stage, { width: first[0], height: first[1] });
            // The wall clock held, so that the feed rate's first reading
            // cannot widen the header and move the frame count mid-check.
            scene.clock.manualWallTime = 1000;
            showFixedLevels();
            waitForRendering(scene);
            // Turned: drawn again at the new size. A scene at rest draws
            // nothing new, so there is no frame to wait for otherwise.
            if (data.from) {
                scene.width = data.width;
                scene.height = data.height;
                waitForRendering(scene);
            }
            verify(scene.horizontal === data.width >= 3 * data.height);
            for (let i = 0; i < 10; ++i)
                checkBar(i);
            checkReadouts(shownLevels);
            const texts = [findChild(scene, "frameCount")];
            for (let i = 0; i < 10; ++i)
                texts.push(findChild(meter(i), "readout"));
            for (const text of texts) {
                verify(!text.font.preferShaping, text.objectName + " skips shaping");
                const area = windowArea(text, 0, 0, text.width, text.height);
                const plain = grabImage(area);
                text.font.preferShaping = true;
                waitForRendering(text);
                same(area, plain, text.objectName + " \"" + text.text + "\" with shaping");
            }
        }
    }
}
