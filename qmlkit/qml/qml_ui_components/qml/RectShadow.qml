import QtQuick 2.12
import QtGraphicalEffects 1.0

// A soft rectangular shadow: a Gaussian-blurred rectangle of `color`.
Item {
    id: root
    property color color: "black"
    property real radius: Math.floor(samples / 2)
    property int samples: 9
    property real deviation: (radius + 1) / 3.3333
    property bool transparentBorder: true
    property bool cached: false

    Rectangle {
        id: source
        anchors.fill: parent
        color: root.color
        visible: false
    }
    GaussianBlur {
        anchors.fill: parent
        source: source
        radius: root.radius
        samples: root.samples
        deviation: Math.max(0.00001, root.deviation)
        transparentBorder: root.transparentBorder
        cached: root.cached
    }
}
