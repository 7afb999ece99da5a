import QtQuick

// Milliseconds for everything that moves with time. Tests stand the clock
// still by setting `manualTime`.
QtObject {
    property real manualTime: -1

    function now(): real {
        return manualTime >= 0 ? manualTime : Date.now();
    }
}
