import QtQuick 2.12
import "qrc:/qml_styles/Styles"

Item {
    property var styles: Styles.featchStyle("default_delimiter.delimiter")
    property alias size: line.width
    property alias color: line.color
    width: styles ? styles.width : 2
    Rectangle {
        id: line
        height: parent.height
        width: parent.styles ? parent.styles.width : 2
        anchors.horizontalCenter: parent.horizontalCenter
        border.width: 0
        color: parent.styles ? parent.styles.fgColor : "#E7F0FC"
    }
}
