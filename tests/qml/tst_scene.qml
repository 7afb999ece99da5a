import QtQuick
import QtTest

// The test case itself is invisible, so the scene is made in this item.
Item {
    id: stage
    width: 720
    height: 440

    TestCase {
        id: testCase
        name: "Scene"
        when: windowShown

        property Item scene

        function levels(first) {
            const l = [];
            for (let i = 0; i < 10; ++i)
                l.push(first + i);
            return l;
        }

        // One set, and the display refresh that follows it.
        function sendAt(time, values, frames) {
            scene.clock.manualTime = time;
            audData.send(values, frames);
            scene.refresh();
        }

        function meter(i) {
            return scene.meters[i];
        }

        function childNamed(item, name) {
            const found = findChild(item, name);
            verify(found !== null, "no child " + name);
            return found;
        }

        function init() {
            audData.reset();
            mainWidget.reset();
            const component = Qt.createComponent(sceneUrl);
            compare(component.status, Component.Ready, component.errorString());
            scene = createTemporaryObject(component, stage);
            scene.clock.manualTime = 1000;
            scene.forceActiveFocus();
            compare(scene.meters.length, 10);
        }

        function test_setUpdatesReadouts() {
            sendAt(1000, [5, 17, 100, 1, 69, 70, 89, 90, 42, 8], "12345");
            const expected = [5, 17, 100, 1, 69, 70, 89, 90, 42, 8];
            for (let i = 0; i < 10; ++i) {
                compare(meter(i).level, expected[i]);
                compare(childNamed(meter(i), "readout").text, String(expected[i]));
                compare(childNamed(meter(i), "label").text, String(i));
            }
            compare(childNamed(scene, "frameCount").text, "12345");
            sendAt(1010, levels(20), "-2147483648");
            compare(childNamed(scene, "frameCount").text, "-2147483648");
            compare(childNamed(meter(9), "readout").text, "29");
        }

        function test_refreshFoldsSetsBetweenFrames() {
            scene.clock.manualTime = 1000;
            audData.send([100, 40, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            audData.send([3, 90, 0, 0, 0, 0, 0, 0, 0, 0], "2");
            audData.send([5, 20, 0, 0, 0, 0, 0, 0, 0, 0], "3");
            compare(meter(0).level, 0, "nothing shown before the refresh");
            scene.refresh();
            compare(meter(0).level, 5, "the latest level");
            verify(meter(0).over, "an over between refreshes still latches");
            compare(meter(0).peak, 100, "and still sets the peak");
            compare(meter(1).peak, 90);
            compare(childNamed(scene, "frameCount").text, "3");
            sendAt(1010, levels(1), "4");
            compare(meter(1).peak, 90, "the highest starts again after a refresh");
        }

        function test_refreshesByItself() {
            audData.send(levels(30), "9");
            tryCompare(meter(0), "level", 30, 500);
            compare(childNamed(scene, "frameCount").text, "9");
        }

        function test_peakHoldsThenFalls_data() {
            return [
                { tag: "no sets between", between: 0 },
                { tag: "one set between", between: 1 },
                { tag: "a set every 10 ms", between: 199 }
            ];
        }

        function test_peakHoldsThenFalls(data) {
            sendAt(1000, [80, 0, 0, 0, 0, 0, 0, 0, 0, 0], "1");
            compare(meter(0).peak, 80);
            // However many sets arrive, only elapsed time moves the peak.
            for (let k = 1; k <= data.between; ++k)
                sendAt(1000 + k * 2000 / (data.between + 1), levels(1), "2");
            sendAt(2500, levels(1), "3");
            compare(meter(0).peak, 80, "held for 1.5 s");
            sendAt(3000, levels(1), "4");
            fuzzyCompare(meter(0).peak, 60, 1e-9, "falls at 40 per second");
            sendAt(3500, levels(1), "5");
            fuzzyCompare(meter(0).peak, 40, 1e-9);
            sendAt(10000, levels(1), "6");
            compare(meter(0).peak, 1, "never below the level");
            const marker = childNamed(meter(0), "peakMarker");
            verify(marker.visible);
        }

        function test_higherLevelRestartsHold() {
            sendAt(1000, levels(50), "1");
            sendAt(2000, levels(60), "2");
            sendAt(3400, levels(1), "3");
            compare(meter(0).peak, 60);
        }

        function test_overLatchesAndClears() {
            sendAt(1000, [99, 100, 0, 100, 0, 0, 0, 0, 0, 0], "1");
            verify(!meter(0).over);
            verify(meter(1).over);
            verify(meter(3).over);
            sendAt(1010, levels(1), "2");
            verify(meter(1).over, "stays lit");

            mouseClick(meter(1));
            verify(!meter(1).over, "a click clears its meter");
            verify(meter(3).over, "and no other");

            sendAt(1020, [100, 0, 0, 0, 0, 0, 0, 0, 0, 100], "3");
            keyClick(Qt.Key_C);
            for (let i = 0; i < 10; ++i) {
                verify(!meter(i).over);
                compare(meter(i).peak, meter(i).level);
            }
        }

        function test_freezeHoldsEverything() {
            sendAt(1000, levels(10), "100");
            const rate = scene.rate;
            keyClick(Qt.Key_Space);
            compare(audData.freezeCalls, 1);
            verify(childNamed(scene, "frozenBadge").visible);
            compare(childNamed(scene, "freezeButton").text, "Resume");

            sendAt(3000, levels(60), "101");
            sendAt(9000, levels(70), "102");
            wait(3 * scene.refreshInterval);
            compare(meter(0).level, 10);
            compare(meter(0).peak, 10);
            compare(childNamed(meter(0), "readout").text, "10");
            compare(childNamed(scene, "frameCount").text, "100");
            compare(scene.rate, rate);

            keyClick(Qt.Key_Space);
            compare(audData.freezeCalls, 1, "resuming does not freeze again");
            verify(!childNamed(scene, "frozenBadge").visible);
            compare(meter(0).level, 70, "the latest set at once");
            compare(childNamed(scene, "frameCount").text, "102");
        }

        function test_shortcuts_data() {
            return [
                { tag: "Space", key: Qt.Key_Space, call: "", freezes: 1 },
                { tag: "F", key: Qt.Key_F, call: "", freezes: 1 },
                { tag: "M", key: Qt.Key_M, call: "minimizeWindow", freezes: 0 },
                { tag: "Escape", key: Qt.Key_Escape, call: "exitApplication", freezes: 0 },
                { tag: "Q", key: Qt.Key_Q, call: "exitApplication", freezes: 0 },
                { tag: "other key", key: Qt.Key_X, call: "", freezes: 0 }
            ];
        }

        function test_shortcuts(data) {
            keyClick(data.key);
            compare(mainWidget.calls, data.call ? [data.call] : []);
            compare(audData.freezeCalls, data.freezes);
            compare(scene.frozen, data.freezes === 1);
        }

        function test_buttons_data() {
            return [
                { tag: "Minimise", button: "minimiseButton", call: "minimizeWindow" },
                { tag: "Exit", button: "exitButton", call: "exitApplication" }
            ];
        }

        function test_buttons(data) {
            mouseClick(childNamed(scene, data.button));
            compare(mainWidget.calls, [data.call]);
        }

        function test_freezeButton() {
            const button = childNamed(scene, "freezeButton");
            mouseClick(button);
            verify(scene.frozen);
            compare(audData.freezeCalls, 1);
            mouseClick(button);
            verify(!scene.frozen);
        }

        function test_accessibleValueRefreshedLater() {
            sendAt(1000, levels(42), "1");
            compare(meter(0).value, 0, "not on every set");
            tryCompare(meter(0), "value", 42, 1000);
            compare(meter(0).accessibleText, "Level 42, peak 42");
            compare(meter(0).Accessible.name, "Meter 0");
        }

        function inside(item, outer) {
            const p = item.mapToItem(outer, 0, 0);
            return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= outer.width + 0.5
                && p.y + item.height <= outer.height + 0.5;
        }

        function test_layoutFits_data() {
            return [
                { tag: "minimum", w: 360, h: 240 },
                { tag: "default", w: 720, h: 440 },
                { tag: "narrow and tall", w: 360, h: 900 },
                { tag: "wide and short", w: 1600, h: 240 },
                { tag: "full screen", w: 1920, h: 1080 },
                { tag: "4K", w: 3840, h: 2160 }
            ];
        }

        function test_layoutFits(data) {
            scene.width = data.w;
            scene.height = data.h;
            sendAt(1000, [100, 100, 100, 100, 100, 100, 100, 100, 100, 100], "-2147483648");
            scene.rate = 100;
            keyClick(Qt.Key_F);

            const header = childNamed(scene, "header");
            const bank = childNamed(scene, "bank");
            const footer = childNamed(scene, "footer");
            for (const part of [header, bank, footer])
                verify(inside(part, scene), part.objectName);
            verify(header.y + header.height <= bank.y, "header above the bank");
            verify(bank.y + bank.height <= footer.y, "bank above the footer");

            for (let i = 0; i < 10; ++i) {
                const m = meter(i);
                verify(inside(m, bank), "meter " + i);
                for (const name of ["readout", "label", "overLamp"]) {
                    const part = childNamed(m, name);
                    verify(inside(part, m), name + " of meter " + i);
                }
                const readout = childNamed(m, "readout");
                verify(readout.contentWidth <= m.width, "readout fits");
                verify(readout.font.pixelSize >= 9, "legible");
            }

            // Header: the title and badge stay clear of the counters on the right.
            const badge = childNamed(scene, "frozenBadge");
            const frame = childNamed(scene, "frameCount");
            const right = frame.parent.parent;
            verify(badge.visible);
            verify(badge.mapToItem(header, badge.width, 0).x <= right.x, "badge clear of the counters");
            verify(childNamed(scene, "rateText").text === "100.0");

            for (const name of ["freezeButton", "clearButton", "minimiseButton", "exitButton"]) {
                const button = childNamed(scene, name);
                verify(inside(button, footer), name);
            }
            const hint = childNamed(scene, "shortcutHint");
            if (hint.visible)
                verify(childNamed(scene, "exitButton").mapToItem(footer, 0, 0).x + childNamed(scene, "exitButton").width
                       <= hint.x, "hint clear of the buttons");
        }
    }
}
