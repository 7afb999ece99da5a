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
// - a peak above zero is a marker over all else: t = max(2, ceil(0.8 % of
//   L)) pixels of the peak colour of its zone up to the peak's end, between
//   two dark edge pixels, all kept inside the bar.
// Every pixel across the bar shows the same. Beside it, the average: its
// pixels up to round(L * average / full) in the average's colour.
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

        function model(i: int): var {
            return scene.meters.at(i);
        }

        // Levels on and beside every zone edge, peaks held above them and
        // on them, set on the models of a frozen display, so that no frame
        // moves them.
        readonly property var shownLevels: [0, 1, 68, 69, 70, 88, 89, 90, 99, 100]
        readonly property var shownPeaks: [89.6, 39.6, 79.6, 69, 70, 88, 89, 90, 99, 100]
        readonly property var shownAverages: [0, 1, 50, 60, 64.4, 70, 75, 80, 90, 100]
        function showFixedLevels() {
            scene.sceneState.toggleFreeze();
            for (let i = 0; i < 10; ++i) {
                const m = model(i);
                m.level = shownLevels[i];
                m.peak = shownPeaks[i];
                m.drawnAverage = shownAverages[i];
                m.readoutPace.shown = shownLevels[i];
                m.over = i % 2 === 1;
            }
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
                const t = Math.max(2, Math.ceil(length * 0.008));
                const end = Math.min(length - 1, Math.max(t + 1, at(peak)));
                const colour = peak >= Theme.redFrom ? Theme.peakRed
                             : peak >= Theme.amberFrom ? Theme.peakAmber : Theme.peakGreen;
                spans.push({ from: end - t - 1, to: end - t, colour: Theme.markerEdge, what: "peak marker's lower edge" });
                spans.push({ from: end - t, to: end, colour: colour, what: "peak marker" });
                spans.push({ from: end, to: end + 1, colour: Theme.markerEdge, what: "peak marker's upper edge" });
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
            checkAverage(i);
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
                    "font.pixelSize": check.meter.readoutFontSize,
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

        // The average beside the bar: its own colour up to its end, and none
        // of it beyond.
        function checkAverage(i: int) {
            const m = meter(i);
            const r = m.averageRect;
            const image = grabImage(windowArea(m, r.x, r.y, r.width, r.height));
            const length = m.horizontal ? r.width : r.height;
            const end = Math.round(length * shownAverages[i] / Theme.full);
            for (let p = 0; p < length; ++p) {
                const x = m.horizontal ? p : 0;
                const y = m.horizontal ? 0 : length - 1 - p;
                const got = String(image.pixel(x, y));
                if ((got === String(Theme.average)) !== (p < end)) {
                    image.save("look-average" + i + ".png");
                    fail("meter " + i + "'s average (" + shownAverages[i] + ") at " + p + " of " + length + ": " + got
                         + "; the grab is look-average" + i + ".png in the working folder");
                }
            }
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

        // Relative luminance: the grey a colour is without hue.
        function luminance(c: color): real {
            const lin = (v) => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
        }
        function contrast(a: color, b: color): real {
            const la = luminance(a), lb = luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }

        // The marks as drawn, measured from their pixels: the readout's
        // digits, the lit lamp and its gap from the track, the peak marker's
        // thickness and contrast, the focus ring and the zones' greys.
        // `digits` and `lamp`: the least heights in pixels at this size.
        function test_marks_data() {
            return [
                { tag: "default, 720x440", width: 720, height: 440, digits: 13, lamp: 10 },
                { tag: "1920x1080", width: 1920, height: 1080, digits: 34, lamp: 24 },
                { tag: "minimum, 360x240", width: 360, height: 240, digits: 6, lamp: 4 },
                { tag: "strip, 1600x240", width: 1600, height: 240, digits: 6, lamp: 9 },
                { tag: "low strip, 1920x160", width: 1920, height: 160, digits: 6, lamp: 4 }
            ];
        }

        function test_marks(data) {
            scene = createTemporaryObject(sceneComponent, stage, { width: data.width, height: data.height });
            scene.clock.manualWallTime = 1000;
            showFixedLevels();
            meter(0).forceActiveFocus();
            waitForRendering(scene);
            const text = Theme.text, panel = Theme.panel;
            const figures = [];

            // Digits: the rows of "100" that hold a pixel nearer the text's
            // grey than the panel's.
            const readout = findChild(meter(9), "readout");
            const shot = grabImage(windowArea(readout, 0, 0, readout.width, readout.height));
            const mid = (luminance(text) + luminance(panel)) / 2;
            let top = -1, bottom = -1;
            for (let y = 0; y < shot.height; ++y) {
                for (let x = 0; x < shot.width; ++x) {
                    if (luminance(shot.pixel(x, y)) > mid) {
                        if (top < 0)
                            top = y;
                        bottom = y;
                        break;
                    }
                }
            }
            const digits = bottom - top + 1;
            figures.push("digits " + digits + " px");
            verify(top >= 0 && digits >= data.digits, "the readout's digits are " + digits + " px tall");

            // The lit lamp of meter 9, red down its edge, and the gap to its
            // track.
            const m = meter(9);
            const lampRect = m.lampRect, track = m.trackRect;
            const lampShot = grabImage(windowArea(m, lampRect.x, lampRect.y, lampRect.width, lampRect.height));
            let red = 0;
            for (let y = 0; y < lampShot.height; ++y)
                if (String(lampShot.pixel(0, y)) === String(Theme.red))
                    ++red;
            figures.push("lamp " + red + " px");
            verify(red >= data.lamp && red === lampRect.height, "the lit lamp is " + red + " px tall, of " + lampRect.height);
            if (scene.horizontal)
                compare(lampRect.height, m.height - 1, "as tall as its row");
            const gap = m.horizontal ? lampRect.x - (track.x + track.width) : track.y - (lampRect.y + lampRect.height);
            verify(gap >= lampRect.height, "the lamp stands " + gap + " px from the track, its height " + lampRect.height);

            // Peak markers: thick enough, and apart from what is on either
            // side of them by 3:1 at least, through the fill or its edge.
            for (let i = 1; i < 10; ++i) {
                const bar = findChild(meter(i), "bar");
                const length = bar.horizontal ? bar.width : bar.height;
                const image = grabImage(windowArea(bar, 0, 0, bar.width, bar.height));
                const at = (p) => image.pixel(bar.horizontal ? p : 0, bar.horizontal ? 0 : length - 1 - p);
                const fill = String(Theme.peakColour(bar.peak));
                let first = -1, last = -1;
                for (let p = 0; p < length; ++p) {
                    if (String(at(p)) === fill) {
                        if (first < 0)
                            first = p;
                        last = p;
                    }
                }
                const thickness = last - first + 1;
                const least = Math.max(2, 0.008 * length);
                if (i === 9)
                    figures.push("marker " + thickness + " px of " + length);
                verify(first >= 0 && thickness >= least, "meter " + i + "'s marker is " + thickness + " px, of " + length);
                for (const [edge, beyond] of [[first - 1, first - 2], [last + 1, last + 2]]) {
                    if (beyond < 0 || beyond >= length)
                        continue;
                    const apart = Math.max(contrast(at(edge), at(beyond)), contrast(at(edge === first - 1 ? first : last), at(beyond)));
                    verify(apart >= 3, "meter " + i + "'s marker against what it sits on: " + apart.toFixed(2));
                }
            }

            // The focus ring: two pixels at least, across its left side.
            const focused = meter(0);
            const ringShot = grabImage(windowArea(focused, -4, Math.round(focused.height / 2), 10, 1));
            let ring = 0;
            for (let x = 0; x < ringShot.width; ++x)
                if (String(ringShot.pixel(x, 0)) === String(Theme.accent))
                    ++ring;
            verify(ring >= 2, "the focus ring is " + ring + " px");

            // The zones' greys, lit and unlit, against the panel and each
            // other: meter 5's bar is lit to 88 and unlit above.
            const bar = findChild(meter(5), "bar");
            const length = bar.horizontal ? bar.width : bar.height;
            const image = grabImage(windowArea(bar, 0, 0, bar.width, bar.height));
            const at = (p) => image.pixel(bar.horizontal ? p : 0, bar.horizontal ? 0 : length - 1 - p);
            const greenLit = at(1), amberLit = at(Math.round(length * 0.75)), redUnlit = at(length - 1);
            verify(contrast(greenLit, amberLit) >= 1.5, "lit green and lit amber: " + contrast(greenLit, amberLit).toFixed(2));
            verify(contrast(redUnlit, panel) >= 1.3, "unlit red against the panel: " + contrast(redUnlit, panel).toFixed(2));
            console.log(data.tag + ": " + figures.join(", "));
        }
    }
}
