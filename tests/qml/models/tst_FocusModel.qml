// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/models"

// Where the focus is asked to go, and where it goes back to.
TestCase {
    name: "FocusModel"

    Component {
        id: focusComponent
        FocusModel {}
    }

    SignalSpy {
        id: moves
        signalName: "moveAsked"
    }

    function make(): FocusModel {
        const f = createTemporaryObject(focusComponent, this);
        moves.target = f;
        moves.clear();
        return f;
    }

    function asked(): var {
        const all = [];
        for (let i = 0; i < moves.count; ++i)
            all.push([moves.signalArguments[i][0], moves.signalArguments[i][1]]);
        return all;
    }

    // Each case: where the focus landed before, the steps, and the moves
    // asked. The model follows only what the scene says landed.
    function test_moves_data() {
        return [
            { tag: "a meter", steps: [["meter", 3]], asked: [["meter", 3]] },
            { tag: "a row", steps: [["row", 3]], asked: [["row", 3]] },
            { tag: "a row before the first", steps: [["row", -1]], asked: [["row", 0]] },
            { tag: "a row past the last", steps: [["row", 10]], asked: [["row", 9]] },
            { tag: "the statistics from a meter, and back", at: ["meter", 6], steps: ["statsOpened", "statsClosed"],
              asked: [["row", 6], ["meter", 6]] },
            { tag: "the statistics from a button, and back", at: ["button", 2], steps: ["statsOpened", "statsClosed"],
              asked: [["row", 0], ["button", 2]] },
            { tag: "the statistics from the scene, and back", steps: ["statsOpened", "statsClosed"],
              asked: [["row", 0], ["", -1]] }
        ];
    }

    function test_moves(data) {
        const f = make();
        if (data.at)
            f.landed(data.at[0], data.at[1]);
        for (const step of data.steps) {
            if (Array.isArray(step))
                f[step[0]](step[1]);
            else
                f[step]();
            if (step === "statsOpened")
                f.landed("row", moves.signalArguments[moves.count - 1][1]);
        }
        compare(asked(), data.asked);
    }

    function test_landed() {
        const f = make();
        compare([f.kind, f.index], ["", -1]);
        f.landed("row", 4);
        compare([f.kind, f.index], ["row", 4]);
        f.landed("", 4);
        compare([f.kind, f.index], ["", -1], "the scene has no index");
        compare(moves.count, 0, "landing asks no move");
    }
}
