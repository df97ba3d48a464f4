import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"

// A section whose title bar rolls its content up and down.
FocusScope {
    id: root

    property var styles: Styles.featchStyle("default_roll_view")
    property var currentStyle: styles ? (expanded ? styles.title_bar.expanded_state : styles.title_bar.rolled_up_state) : undefined
    property bool expanded: true
    property int minContentHeight: 0
    property int maxContentHeight: 0
    property alias title: titleText.text
    property alias statusTooltipText: statusTooltip.text
    property alias statusTooltipUrl: statusTooltip.url
    property alias statusMarkerColor: marker.color
    property alias contentActive: loader.active
    property alias content: loader.sourceComponent
    property alias titleBarHeight: titleBar.height
    property alias expandButtonEnabled: chevron.enabled
    property bool expandAnimationEnabled: true
    property alias expandAnimation: heightAnimation
    readonly property real contentHolderHeight: holder.height

    // The title bar and the functions write `expanded` through the mirror,
    // so a binding that the owner put on it stays.
    function expand() { expandedMirror.value = true; }
    function rollUp() { expandedMirror.value = false; }
    function _toggle() { expandedMirror.value = !expanded; }
    QmlPropertyMirror { id: expandedMirror; target: root; property: "expanded" }

    height: frame.height

    Rectangle {
        id: frame
        width: root.width
        height: titleBar.height + holder.height
        color: "transparent"
        border.width: root.styles ? root.styles.border_width : 1
        border.color: root.styles ? root.styles.border_color : "grey"

        Rectangle {
            id: titleBar
            width: parent.width
            height: root.styles ? root.styles.title_bar.height : 48
            color: root.currentStyle ? root.currentStyle.background_color : "white"
            border.color: root.currentStyle ? root.currentStyle.border_color : "grey"
            border.width: root.currentStyle ? root.currentStyle.border_width : 1
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: if (chevron.enabled) root._toggle()
            }
            Text {
                id: titleText
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                readonly property var _t: root.currentStyle ? root.currentStyle.title : undefined
                color: _t ? _t.color : "black"
                font.family: _t ? _t.fontFamily : ""
                font.weight: _t ? _t.fontWeight : Font.Normal
                font.pixelSize: _t ? _t.text_size : 15
            }
            Rectangle {
                id: marker
                readonly property var _m: root.currentStyle ? root.currentStyle.status_marker : undefined
                anchors.left: titleText.right
                anchors.leftMargin: _m ? _m.left_margin : 12
                anchors.verticalCenter: parent.verticalCenter
                width: _m ? _m.diameter : 8
                height: width
                radius: width / 2
                color: "grey"
                TooltipWithArrow { id: statusTooltip }
            }
            ChevronIconButton {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                state: root.expanded ? "up" : "down"
                onClicked: root._toggle()
                Keys.onReturnPressed: root._toggle()
                Keys.onEnterPressed: root._toggle()
            }
        }

        Item {
            id: holder
            objectName: "RollView_holder"
            anchors.top: titleBar.bottom
            width: parent.width
            clip: true
            readonly property real _contentHeight: loader.item ? loader.item.height : 0
            height: !root.expanded ? 0
                  : Math.max(root.minContentHeight, root.maxContentHeight > 0 ? Math.min(root.maxContentHeight, _contentHeight) : _contentHeight)
            Behavior on height {
                enabled: root.expandAnimationEnabled
                SmoothedAnimation { id: heightAnimation; velocity: 2000; easing.type: Easing.InOutCubic }
            }
            Loader {
                id: loader
                objectName: "RollView_loader"
                active: sourceComponent !== null
                anchors.bottom: parent.bottom
                width: parent.width
                visible: holder.height > 0
                enabled: holder.height > 0
            }
        }
    }
}
