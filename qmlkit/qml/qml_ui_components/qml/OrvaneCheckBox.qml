import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"

CheckControlBase {
    id: root
    property int labelContentHeight: 20
    // Writes reach `checked` without breaking a binding on it.
    property alias selcted: selctedMirror.value
    QmlPropertyMirror { id: selctedMirror; target: root; property: "checked" }
    styles: Styles.featchStyle("default_check_box.common")
    height: Math.max(labelContentHeight, _indicatorSize)
}
