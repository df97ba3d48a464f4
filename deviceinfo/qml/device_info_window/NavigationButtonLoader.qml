import QtQuick 2.12

// A scroll button of the tab strip, faded in and out as `show` changes. The
// tab view sets isVisible to the function that says whether there is
// something to scroll to on the button's side.
Loader {
    id: root

    property var isVisible: function () { return false; }
    property bool show: isVisible()
    property int animationDuration: 200
    property bool buttonPressed: false

    visible: false
    opacity: 0
    state: show ? "visible" : "invisible"

    states: [
        State { name: "visible" },
        State { name: "invisible" }
    ]
    transitions: [
        Transition {
            to: "visible"
            SequentialAnimation {
                PropertyAction { target: root; property: "visible"; value: true }
                NumberAnimation { target: root; property: "opacity"; to: 1; duration: root.animationDuration }
            }
        },
        Transition {
            to: "invisible"
            SequentialAnimation {
                NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.animationDuration }
                PropertyAction { target: root; property: "visible"; value: false }
            }
        }
    ]

    onLoaded: {
        if (item && typeof item.pressed === "boolean")
            buttonPressed = Qt.binding(function () { return root.item.pressed; });
    }
}
