import QtQuick 2.12
import "qrc:/qml_styles/Styles"

Text {
    property var styles: Styles.featchStyle("default_styled_text")
    readonly property var _font: styles ? styles.font : undefined
    font.weight: _font ? _font.weight : Font.Normal
    font.family: _font ? _font.family : ""
    font.underline: _font ? _font.underline : false
    font.italic: _font ? _font.italic : false
    font.overline: _font ? _font.overline : false
    font.strikeout: _font ? _font.strikeout : false
    font.bold: _font ? _font.bold : false
    font.pixelSize: styles ? styles.textSize : 14
    color: styles ? styles.color : "black"
    opacity: styles ? styles.opacity : 1
}
