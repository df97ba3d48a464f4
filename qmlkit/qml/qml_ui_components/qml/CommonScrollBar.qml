import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/qml_styles/Styles"

ScrollBar {
    id: root
    property var styles: Styles.featchStyle("default_scroll_bar")
    readonly property var _handle: styles ? styles.handle : undefined
    readonly property string handleState: !enabled ? "disabled" : pressed ? "pressed" : active ? "active" : "normal"
    readonly property var _stateStyle: _handle ? _handle[handleState + "State"] : undefined

    orientation: Qt.Vertical
    width: (styles ? styles.width : 6) + leftPadding + rightPadding
    contentItem: Item {}
    background: Item {
        Rectangle {
            id: handle
            objectName: "CommonScrollBar_handle"
            readonly property real available: root.height - root.topPadding - root.bottomPadding
            x: root.leftPadding
            width: root.styles ? root.styles.width : 6
            y: root.position * available + root.topPadding
            height: root.size * available
            visible: root.size < 1
            color: root._stateStyle ? root._stateStyle.color : "grey"
            opacity: root._stateStyle ? Number(root._stateStyle.opacity) : 0.5
            radius: {
                var r = root.styles ? root.styles.radius : undefined;
                if (typeof r === "number")
                    return r;
                if (typeof r === "string") {
                    try {
                        var v = (new Function("handle", "return (" + r + ");"))(handle);
                        return typeof v === "number" && !isNaN(v) ? v : width / 2;
                    } catch (e) {
                        return width / 2;
                    }
                }
                return width / 2;
            }
        }
    }
}
