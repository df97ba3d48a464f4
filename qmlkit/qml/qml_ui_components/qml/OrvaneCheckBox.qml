import QtQuick 2.12
import "qrc:/qml_styles/Styles"

CheckControlBase {
    id: root
    property int labelContentHeight: 20
    property alias selcted: root.checked
    styles: Styles.featchStyle("default_check_box.common")
    height: Math.max(labelContentHeight, _indicatorSize)
}
