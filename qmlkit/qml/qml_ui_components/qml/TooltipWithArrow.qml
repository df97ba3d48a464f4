import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc
import "qrc:/qml_js_tools/js/Positioning.js" as Positioning

// A hover tooltip with a pointer, placed on the side of the item where it fits.
MouseArea {
    id: root

    property var styles: Styles.featchStyle("default_tooltip.arrow_tooltip")
    property url url: ""
    property string text: ""
    property var dataSource
    property real indent: styles ? styles.indent : 5
    property real marnings: styles ? styles.margins : 10
    property alias delegate: box
    property var __currentWindowContentItem: {
        var top = Misc.findRootQmlObject(parent);
        return Misc.isObject(top) ? top : parent;
    }
    property var frame: __currentWindowContentItem
                        ? new Positioning.CoordinateMapper(marnings, marnings,
                                                           __currentWindowContentItem.width - 2 * marnings,
                                                           __currentWindowContentItem.height - 2 * marnings)
                        : new Positioning.CoordinateMapper(0, 0, 0, 0)
    readonly property bool isOpened: popup.visible
    property alias popup: popup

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

    Timer { id: openTimer; interval: 1100; onTriggered: popup.open() }
    Timer { id: closeTimer; interval: 100; onTriggered: popup.close() }

    Component.onCompleted: {
        if (parent && parent.cursorShape !== undefined)
            cursorShape = parent.cursorShape;
    }

    function centre(f1, f2, c2, w1) {
        var a = c2 - w1 / 2, b = c2 + w1 / 2;
        if (a >= f1 && b <= f2)
            return a;
        if (a >= f1 && a <= f2)
            return f2 - w1;
        return f1;
    }

    function findPlace() {
        var win = __currentWindowContentItem;
        var p = root.mapToItem(win, 0, 0);
        var W = root.width, H = root.height, w = box.width, h = box.height;
        var fl = frame.x(0), fr = frame.x2(0), ft = frame.y(0), fb = frame.y2(0);
        var fw = fr - fl, fh = fb - ft;
        if (w <= fw && h <= p.y - ft - indent) {
            popup.y = -h - indent;
            popup.x = centre(fl, fr, p.x + W / 2, w) - p.x;
            popup.topSide();
            box.arrowPosition = -popup.x + W / 2;
        } else if (w <= fw && h <= fb - p.y - H - indent) {
            popup.y = H + indent;
            popup.x = centre(fl, fr, p.x + W / 2, w) - p.x;
            popup.bottomSide();
            box.arrowPosition = -popup.x + W / 2;
        } else if (h <= fh && w <= p.x - fl - indent) {
            popup.x = -w - indent;
            popup.y = centre(ft, fb, p.y + H / 2, h) - p.y;
            popup.leftSide();
            box.arrowPosition = -popup.y + H / 2;
        } else if (h <= fh && w <= fr - p.x - W - indent) {
            popup.x = W + indent;
            popup.y = centre(ft, fb, p.y + H / 2, h) - p.y;
            popup.rightSide();
            box.arrowPosition = -popup.y + H / 2;
        }
    }

    Popup {
        id: popup
        objectName: "TooltipWithArrow_popup"
        modal: false
        focus: false
        clip: false
        padding: 0
        width: box.width
        height: box.height
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: ArrowTooltipDelegate {
            id: box
            styles: root.styles
            text: root.text
            url: root.url
            dataSource: root.dataSource
        }
        onVisibleChanged: {
            if (visible)
                root.findPlace();
            else {
                openTimer.stop();
                closeTimer.stop();
            }
        }
        onWidthChanged: if (visible) root.findPlace()
        onHeightChanged: if (visible) root.findPlace()

        function leftSide() { box.arrowNormalX = 1; box.arrowNormalY = 0; }
        function rightSide() { box.arrowNormalX = -1; box.arrowNormalY = 0; }
        function topSide() { box.arrowNormalX = 0; box.arrowNormalY = 1; }
        function bottomSide() { box.arrowNormalX = 0; box.arrowNormalY = -1; }
        function isLeftSide() { return box.arrowNormalX === 1 && box.arrowNormalY === 0; }
        function isRightSide() { return box.arrowNormalX === -1 && box.arrowNormalY === 0; }
        function isTopSide() { return box.arrowNormalX === 0 && box.arrowNormalY === 1; }
        function isBottomSide() { return box.arrowNormalX === 0 && box.arrowNormalY === -1; }
        function isFit(rootCoordinate) {
            var f = root.frame;
            return rootCoordinate.x >= f.x(0) && rootCoordinate.y >= f.y(0)
                && rootCoordinate.x + box.width <= f.x2(0) && rootCoordinate.y + box.height <= f.y2(0);
        }
    }
}
