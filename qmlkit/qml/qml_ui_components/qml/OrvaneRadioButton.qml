import QtQuick 2.12
import "qrc:/qml_styles/Styles"

CheckControlBase {
    id: root
    property alias selcted: root.checked
    styles: Styles.featchStyle("default_radio_button.common")
    _round: true
}
