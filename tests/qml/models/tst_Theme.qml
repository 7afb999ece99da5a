// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import ".."
import "../../../content/models"

// The zone colours stand apart, with colour vision and without.
Item {
    id: stage
    width: 720
    height: 440

    OstrelTestCase {
        name: "Theme"

        function luminance(c, matrix) {
            const lin = (v) => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            let rgb = [lin(c.r), lin(c.g), lin(c.b)];
            if (matrix)
                rgb = matrix.map(row => Math.min(1, Math.max(0, row[0] * rgb[0] + row[1] * rgb[1] + row[2] * rgb[2])));
            return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
        }

        function contrast(a, b, matrix) {
            const la = luminance(a, matrix), lb = luminance(b, matrix);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }

        function test_zonesApartWithoutHue_data() {
            const pairs = [["green", "amber"], ["amber", "red"]];
            const visions = [["normal", null], ["deuteranopia", deutan], ["protanopia", protan]];
            const rows = [];
            for (const [a, b] of pairs)
                for (const [vision, matrix] of visions)
                    rows.push({ tag: a + "/" + b + ", " + vision, a: a, b: b, matrix: matrix });
            return rows;
        }

        function test_zonesApartWithoutHue(data) {
            const ratio = contrast(Theme[data.a], Theme[data.b], data.matrix);
            verify(ratio >= 1.5, data.tag + ": " + ratio.toFixed(2));
        }

        function test_litColoursStandOut_data() {
            return [
                { tag: "green", lit: "green", unlit: "greenDim" },
                { tag: "amber", lit: "amber", unlit: "amberDim" },
                { tag: "red", lit: "red", unlit: "redDim" }
            ];
        }

        function test_litColoursStandOut(data) {
            const againstUnlit = contrast(Theme[data.lit], Theme[data.unlit]);
            const againstPanel = contrast(Theme[data.lit], Theme.panel);
            const unlitAgainstPanel = contrast(Theme[data.unlit], Theme.panel);
            verify(againstUnlit >= 3, "against its unlit cells: " + againstUnlit.toFixed(2));
            verify(againstPanel >= 3, "against the panel: " + againstPanel.toFixed(2));
            verify(unlitAgainstPanel >= 1.3, "unlit against the panel: " + unlitAgainstPanel.toFixed(2));
        }

        // A peak marker stands out 3:1 from what it sits on, in any zone,
        // lit or unlit: by its fill, or by its dark edge.
        function test_markerStandsOut_data() {
            const rows = [];
            for (const zone of ["green", "amber", "red"])
                for (const under of [zone, zone + "Dim"])
                    rows.push({ tag: "peak" + zone + " on " + under, fill: Theme.zones[["green", "amber", "red"].indexOf(zone)].peak, under: under });
            return rows;
        }

        function test_markerStandsOut(data) {
            const ratio = Math.max(contrast(data.fill, Theme[data.under]), contrast(Theme.markerEdge, Theme[data.under]));
            verify(ratio >= 3, data.tag + ": " + ratio.toFixed(2));
        }

        // Relative luminance (WCAG 2.1), optionally after a colour-vision
        // simulation (Machado, Oliveira and Fernandes 2009, severity 1.0).
        readonly property var protan: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]]
        readonly property var deutan: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]]

        // Each zone's edge, for the peak marker's colour.
        function test_peakColour_data() {
            return [
                { tag: "0", level: 0, peak: "peakGreen" },
                { tag: "69.9", level: 69.9, peak: "peakGreen" },
                { tag: "70", level: 70, peak: "peakAmber" },
                { tag: "89.9", level: 89.9, peak: "peakAmber" },
                { tag: "90", level: 90, peak: "peakRed" },
                { tag: "100", level: 100, peak: "peakRed" }
            ];
        }

        function test_peakColour(data) {
            compare(Theme.peakColour(data.level), Theme[data.peak]);
        }
    }
}
