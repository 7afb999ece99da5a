// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import "../../../content/models"

// Telling the user, both ways, on every Qt: a stand-in takes the
// announcement where this toolkit has none.
Item {
    id: stage

    Component {
        id: speechComponent
        Speech {}
    }

    Component {
        id: platformComponent
        Platform {}
    }

    TestCase {
        name: "Speech"

        function makeSpeech(): Speech {
            return createTemporaryObject(speechComponent, stage,
                                         { platform: createTemporaryObject(platformComponent, stage, { item: stage }) });
        }

        function test_tell_data() {
            return [
                { tag: "announced", announces: true, said: ["Display frozen", "Display frozen"], shows: 0 },
                { tag: "a notification, shown for each, the same words again too", announces: false, said: [],
                  shows: 2 }
            ];
        }

        function test_tell(data) {
            const speech = makeSpeech();
            const said = [];
            speech.platform.announces = data.announces;
            speech.platform.standIn = true;
            speech.platform.announced.connect((message) => said.push(message));
            let shows = 0;
            const count = () => { if (speech.noticeShown) ++shows; };
            speech.noticeShownChanged.connect(count);
            speech.tell("Display frozen");
            speech.tell("Display frozen");
            speech.noticeShownChanged.disconnect(count);
            compare(said, data.said);
            compare(shows, data.shows);
            compare(speech.noticeShown, !data.announces);
            compare(speech.notice, data.announces ? "" : "Display frozen");
            speech.windowLeft();
            verify(!speech.noticeShown, "the window left, no notification shows");
        }

        // The toolkit's own call, where it has one.
        function test_realAnnouncement() {
            const speech = makeSpeech();
            if (!speech.platform.announces)
                skip("this toolkit has no announcements; the notification is tried on every Qt above");
            const said = [];
            speech.platform.announced.connect((message) => said.push(message));
            speech.tell("Display frozen");
            compare(said, ["Display frozen"], "the toolkit's announce called, and nothing thrown");
            verify(!speech.noticeShown);
        }

    }
}
