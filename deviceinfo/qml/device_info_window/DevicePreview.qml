import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"

// The device preview panel: the device's screen (its fill colour while there
// is no picture), the device name and user, and when it was last updated.
Item {
    id: root

    property var styles: Styles.featchStyle("device_info_device_preview")
    property var model: null
    readonly property string _date: model ? StringTools.formatDateTime(model.lastUpdete, "yyyy/MM/dd") : ""
    readonly property string _time: model ? StringTools.formatDateTime(model.lastUpdete, "HH:mm:ss") : ""

    Rectangle {
        id: frame
        width: 216
        height: 120
        anchors.verticalCenter: parent.verticalCenter
        color: root.styles ? root.styles.background_color : "#000000"
        border.color: root.styles ? root.styles.border_color : "#8996a4"
        border.width: root.styles ? root.styles.border_width : 2

        QmlQImageView {
            anchors.fill: parent
            anchors.margins: frame.border.width
            model: root.model ? root.model.preview : null
        }
    }

    Text {
        id: deviceName
        readonly property var textStyle: root.styles ? root.styles.device_name_text : undefined
        anchors.left: frame.right
        anchors.leftMargin: 18
        anchors.right: parent.right
        anchors.top: frame.top
        anchors.topMargin: 11
        text: root.model ? root.model.deviceName : ""
        visible: text !== ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: textStyle ? textStyle.color : "#1D1C1D"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.size : 12
    }

    Text {
        readonly property var textStyle: root.styles ? root.styles.user_id_text : undefined
        anchors.left: deviceName.left
        anchors.right: parent.right
        anchors.top: deviceName.bottom
        anchors.topMargin: 3
        text: root.model ? root.model.userId : ""
        visible: text !== ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: textStyle ? textStyle.color : "#757575"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.size : 11
    }

    Text {
        id: updateCaption
        readonly property var textStyle: root.styles ? root.styles.last_update_caption_text : undefined
        anchors.left: frame.right
        anchors.leftMargin: 18
        anchors.bottom: updateTime.top
        text: qsTr("Last Update:")
        color: textStyle ? textStyle.color : "#757575"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.size : 10
    }

    Text {
        id: updateTime
        objectName: "DevicePreview_lastUpdate"
        readonly property var textStyle: root.styles ? root.styles.last_update_time_text : undefined
        anchors.left: frame.right
        anchors.leftMargin: 18
        anchors.bottom: frame.bottom
        anchors.bottomMargin: 16
        text: root._date !== "" && root._time !== "" ? qsTr("%1 %2").arg(root._date).arg(root._time) : qsTr("N/A")
        color: textStyle ? textStyle.color : "#1D1C1D"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.size : 10
    }
}
