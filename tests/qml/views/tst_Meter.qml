// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

// One meter as it shows its model: the lamp, the zone colours, the bar,
// the average and the readout.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "Meter"

        function init() {
            makeScene(stage);
        }

        // The lamp as its model says, lit or dark, apart by more than hue;
        // a click on a meter clears its own and no other.
        function test_lampAndClick() {
            for (let k = 0; k < 3; ++k)
                standInData.send([0, 100, 0, 100, 0, 0, 0, 0, 0, 0], "1");
            takeUp();
            const lamp = childNamed(meter(1), "overLamp");
            verify(model(1).over);
            compare(lamp.color, Theme.red, "lit: filled");
            compare(childNamed(lamp, "lampLegend").color, Theme.background, "with a dark legend");
            mouseClick(meter(1));
            verify(!model(1).over, "a click clears its meter");
            verify(model(3).over, "and no other");
            compare(lamp.color, Theme.panel, "dark: an outline");
            compare(childNamed(lamp, "lampLegend").color, Theme.dimText, "with a dim legend");
        }

        // The colour of the topmost lit part of a meter's bar.
        function topLitColour(m) {
            let colour = null;
            for (let z = 0; z < 3; ++z) {
                const lit = childNamed(childNamed(m, "zone" + z), "lit");
                if (lit.width > 0 && lit.height > 0)
                    colour = lit.color;
            }
            return colour;
        }

        function test_zones_data() {
            return [
                { tag: "69", level: 69, lit: "green", peak: "peakGreen" },
                { tag: "70", level: 70, lit: "amber", peak: "peakAmber" },
                { tag: "89", level: 89, lit: "amber", peak: "peakAmber" },
                { tag: "90", level: 90, lit: "red", peak: "peakRed" },
                { tag: "100", level: 100, lit: "red", peak: "peakRed" }
            ];
        }

        function test_zones(data) {
            scene.height = 540; // 500 px of bar and more: one pixel per level at least
            const values = [data.level, 0, 0, 0, 0, 0, 0, 0, 0, 0];
            sendAt(1000, values, "1");
            compare(topLitColour(meter(0)), Theme[data.lit]);
            compare(childNamed(meter(0), "peakFill").color, Theme[data.peak]);
        }

        // The bar, the average and the readout show the model's figures.
        function test_bindsToItsModel() {
            sendAt(1000, [80, 0, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            sendAt(1300, [20, 0, 0, 0, 0, 0, 0, 0, 0, 0], "2");
            const bar = childNamed(meter(0), "bar");
            fuzzyCompare(bar.level, 68, 1e-9);
            compare(bar.peak, 80);
            compare(childNamed(meter(0), "readout").text, String(model(0).readout));
            const average = childNamed(meter(0), "average");
            compare(average.height, Math.round(meter(0).averageRect.height * model(0).drawnAverage / 100));
            verify(average.height > 0 && average.height < bar.height);
            compare(meter(0).value, 68, "what is read is the level the bar shows");
        }
    }
}
