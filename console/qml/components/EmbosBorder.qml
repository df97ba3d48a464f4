import QtQuick 2.12

// An embossed frame of eight lines around its parent: dark outer lines at
// the left and top, light ones at the right and bottom, the inner lines the
// other way round.
Item {
    id: iB
    property int w: 1
    property color baseC: "#000000"
    property color darkC: "#0750B5"
    property color lightC: "#5897EE"

    implicitWidth: 48
    implicitHeight: 48
    anchors.fill: parent
    opacity: 0.3

    // outer lines; top and bottom reach w beyond the corners
    Rectangle { x: -iB.w; y: -iB.w; width: iB.width + 2 * iB.w; height: iB.w; color: iB.darkC }
    Rectangle { x: -iB.w; y: 0; width: iB.w; height: iB.height; color: iB.darkC }
    Rectangle { x: iB.width; y: 0; width: iB.w; height: iB.height; color: iB.lightC }
    Rectangle { x: -iB.w; y: iB.height; width: iB.width + 2 * iB.w; height: iB.w; color: iB.lightC }
    // inner lines
    Rectangle { x: 0; y: 0; width: iB.width; height: iB.w; color: iB.lightC }
    Rectangle { x: 0; y: 0; width: iB.w; height: iB.height; color: iB.lightC }
    Rectangle { x: iB.width - iB.w; y: 0; width: iB.w; height: iB.height; color: iB.darkC }
    Rectangle { x: 0; y: iB.height - iB.w; width: iB.width; height: iB.w; color: iB.darkC }
}
