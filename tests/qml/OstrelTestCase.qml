// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../content"
import "../../content/views"

// What every test of the scene's parts shares: the stand-ins for the
// program's two objects, a scene made afresh, and sets sent at a given
// display time. A test file holds one of these inside an item of its own,
// which is where the scene and the parts under test are made.
TestCase {
    id: testCase
    when: windowShown

    // The stand-ins, named once here: past a name it cannot see, qmllint
    // stops checking the rest of a function.
    readonly property var standInData: audData
    readonly property var standInWidget: mainWidget
    property Ostrel scene: null

    readonly property Component sceneComponent: Component {
        Ostrel {}
    }

    // A fresh scene in `stage`, its display clock at 1000 ms and the focus
    // on it.
    function makeScene(stage: Item, properties: var): Ostrel {
        standInData.reset();
        standInWidget.reset();
        scene = createTemporaryObject(sceneComponent, stage, properties ?? {});
        scene.clock.manualTime = 1000;
        scene.forceActiveFocus();
        verify(meter(9) !== null);
        return scene;
    }

    function levels(first: int): var {
        const l = [];
        for (let i = 0; i < 10; ++i)
            l.push(first + i);
        return l;
    }

    function bank(): MeterBank {
        return findChild(scene, "bank") as MeterBank;
    }

    function meter(i: int): Meter {
        return bank().meter(i);
    }

    // The screen frame that takes up what the fold holds.
    function takeUp() {
        scene.meters.frame();
    }

    // Meter i's display model.
    function model(i: int): var {
        return scene.meters.at(i);
    }

    // One set, and the screen frame that takes it up.
    function sendAt(time: real, values: var, frames: string) {
        scene.clock.manualTime = time;
        standInData.send(values, frames ?? "1");
        takeUp();
    }

    function sets(n: int) {
        for (let k = 0; k < n; ++k)
            standInData.send(levels(1), String(k));
    }

    function childNamed(item: Item, name: string): var {
        const found = findChild(item, name);
        verify(found !== null, "no child " + name);
        return found;
    }

    function findChildren(item: Item, name: string): var {
        let found = [];
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                found.push(child);
            found = found.concat(findChildren(child, name));
        }
        return found;
    }

    // What the words said: each `told` message, in order.
    function toldBy(spy: SignalSpy): var {
        const said = [];
        for (let i = 0; i < spy.count; ++i)
            said.push(spy.signalArguments[i][0]);
        return said;
    }
}
