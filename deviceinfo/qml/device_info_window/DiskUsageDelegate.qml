import QtQuick 2.12
import "qrc:/qml_styles/Styles"

// One disk: its name and usage on one line, and a usage bar below that
// moves to new figures smoothly, coloured by how full the disk is.
Item {
    id: root

    property var model: null
    property var styles: Styles.featchStyle("device_info_disk_usage")
    readonly property var _bar: styles ? styles.progressBar : undefined
    // -1: no capacity known.
    property real _percentage: model ? Math.max(0, Math.min(100, model.percentage)) : 0
    Behavior on _percentage { SmoothedAnimation { velocity: 70 } }

    Text {
        id: nameText
        objectName: "DiskUsageDelegate_name"
        readonly property var textStyle: root.styles ? root.styles.labelText : undefined
        anchors.left: parent.left
        anchors.right: usageText.left
        anchors.rightMargin: 6
        text: root.model ? root.model.displayedName : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: textStyle ? textStyle.color : "#212121"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.textSize : 11
    }

    Text {
        id: usageText
        objectName: "DiskUsageDelegate_usage"
        readonly property var textStyle: root.styles ? root.styles.usageText : undefined
        anchors.right: parent.right
        anchors.baseline: nameText.baseline
        text: root.model ? root.model.usage : ""
        textFormat: Text.PlainText
        color: textStyle ? textStyle.color : "#757575"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.textSize : 10
    }

    Rectangle {
        id: bar
        objectName: "DiskUsageDelegate_bar"
        anchors.top: nameText.bottom
        anchors.topMargin: 8
        width: parent.width
        height: root._bar ? root._bar.thickness : 8
        radius: height / 2
        color: root._bar ? root._bar.backgroundColor : "#dfdfdf"

        Rectangle {
            objectName: "DiskUsageDelegate_filled"
            width: root._percentage * bar.width / 100
            height: parent.height
            radius: parent.radius
            color: root._bar ? ColorTools.interpolateFromList(root._bar.progressColors, root._percentage / 100) : "#4bcf88"
        }
    }
}
