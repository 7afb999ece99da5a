// SPDX-FileCopyrightText: 2026 The Ostrel developers
// SPDX-License-Identifier: MIT
import QtQuick

// The one place that tells the user: an announcement where the toolkit has
// one, else a notification that the scene shows (Notice). The same words
// again show it again; words are for the moment they were said in, so
// leaving the window takes the notification away.
QtObject {
    id: speech

    required property Platform platform

    // The notification: its words, and whether it shows.
    property string notice: ""
    property bool noticeShown: false

    function tell(message: string) {
        if (platform.announces) {
            platform.announce(message);
            return;
        }
        noticeShown = false;
        notice = message;
        noticeShown = message !== "";
    }

    function windowLeft() {
        noticeShown = false;
    }
}
