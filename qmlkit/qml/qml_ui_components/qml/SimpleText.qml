import QtQuick 2.12
import "qrc:/qml_styles/Styles"

Text {
    property var fontStyle: Styles.featchStyle("default_font")
    font.family: fontStyle ? fontStyle.family : ""
    font.weight: fontStyle ? fontStyle.weight : Font.Normal
    font.underline: fontStyle ? fontStyle.underline : false
    font.italic: fontStyle ? fontStyle.italic : false
    font.bold: fontStyle ? fontStyle.bold : false
}
