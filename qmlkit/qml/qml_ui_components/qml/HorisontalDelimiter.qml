import QtQuick 2.12
import "qrc:/qml_styles/Styles"

Item {
    property var styles: Styles.featchStyle("default_delimiter.delimiter")
    property alias size: line.height
    property alias color: line.color
    height: styles ? styles.width : 2
    Rectangle {
        id: line
        width: parent.width
        height: parent.styles ? parent.styles.width : 2
        anchors.verticalCenter: parent.verticalCenter
        border.width: 0
        color: parent.styles ? parent.styles.fgColor : "#E7F0FC"
    }
}
