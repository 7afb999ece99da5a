import QtQuick

// Colours shared by the scene's parts.
QtObject {
    readonly property color background: "#101317"
    readonly property color panel: "#171b21"
    readonly property color grid: "#232932"
    readonly property color text: "#d5dbe3"
    readonly property color dimText: "#7f8995"
    readonly property color accent: "#4aa3ff"

    readonly property color green: "#35d06a"
    readonly property color amber: "#f4b43a"
    readonly property color red: "#ff4b4b"
    readonly property color greenDim: "#15301f"
    readonly property color amberDim: "#3a2f15"
    readonly property color redDim: "#3d1a1a"
    readonly property color peakGreen: "#8ef0ae"
    readonly property color peakAmber: "#fbe0a6"
    readonly property color peakRed: "#ffb0b0"
}
