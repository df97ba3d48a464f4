import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// A hover tooltip near the mouse; it passes every mouse event on.
MouseArea {
    id: root

    property var styles: Styles.featchStyle("default_tooltip.default")
    property url url: ""
    property string text: ""
    property int holdMouseX: 0
    property int holdMouseY: 0
    property int holdMouseXGlob: 0
    property int holdMouseYGlob: 0
    property alias delegate: box
    property var __currentWindowContentItem: {
        var top = Misc.findRootQmlObject(parent);
        return Misc.isObject(top) ? top : parent;
    }
    readonly property bool isOpened: popup.visible
    property alias openTimer: openTimer

    anchors.fill: parent
    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    hoverEnabled: true
    preventStealing: true
    propagateComposedEvents: true

    onPressed: { popup.close(); mouse.accepted = false; }
    onReleased: { popup.close(); mouse.accepted = false; }
    onWheel: { popup.close(); wheel.accepted = false; }
    onPositionChanged: mouse.accepted = false
    onEntered: {
        if (text.length > 0 && enabled) {
            closeTimer.stop();
            openTimer.start();
        }
    }
    onExited: {
        closeTimer.start();
        openTimer.stop();
    }

    Timer {
        id: openTimer
        interval: 1100
        onTriggered: {
            root.holdMouseX = root.mouseX;
            root.holdMouseY = root.mouseY;
            var g = root.mapToItem(root.__currentWindowContentItem, root.mouseX, root.mouseY);
            root.holdMouseXGlob = g.x;
            root.holdMouseYGlob = g.y;
            popup.open();
        }
    }
    Timer {
        id: closeTimer
        interval: 100
        onTriggered: popup.close()
    }

    Component.onCompleted: {
        if (parent && parent.cursorShape !== undefined) {
            cursorShape = parent.cursorShape;
            if (parent.cursorShapeChanged)
                parent.cursorShapeChanged.connect(function () { root.cursorShape = root.parent.cursorShape; });
        }
    }

    Popup {
        id: popup
        objectName: "Tooltip_popup"
        modal: false
        focus: false
        clip: false
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onVisibleChanged: {
            if (visible)
                root._place();
            else {
                openTimer.stop();
                closeTimer.stop();
            }
        }
        background: Rectangle {
            id: box
            readonly property var textStyle: root.styles ? root.styles.text : undefined
            readonly property int hMargin: textStyle ? textStyle.horizontalMarnings : 5
            readonly property int vMargin: textStyle ? textStyle.verticalMarnings : 3
            implicitWidth: label.implicitWidth + 2 * hMargin
            implicitHeight: label.implicitHeight + 2 * vMargin
            color: root.styles ? root.styles.bgColor : "white"
            border.color: root.styles ? root.styles.border.color : "grey"
            border.width: root.styles ? root.styles.border.width : 1
            HtmlText {
                id: label
                x: box.hMargin
                y: box.vMargin
                styles: box.textStyle
                url: root.url
                text: root.text
                wrapMode: Text.NoWrap
            }
        }
    }

    // Below the mouse when it fits, else above; never outside the window.
    function _place() {
        var win = __currentWindowContentItem;
        var w = box.implicitWidth, h = box.implicitHeight;
        var gx, gy;
        var below = holdMouseYGlob + 10 + h <= win.height;
        gy = below ? holdMouseYGlob + 10 : holdMouseYGlob - 2 - h;
        gy = Math.max(0, gy);
        var right = below ? 8 : 2;
        gx = holdMouseXGlob + right + w <= win.width ? holdMouseXGlob + right : holdMouseXGlob - 2 - w;
        gx = Math.max(0, gx);
        popup.x = holdMouseX + (gx - holdMouseXGlob);
        popup.y = holdMouseY + (gy - holdMouseYGlob);
    }
}
