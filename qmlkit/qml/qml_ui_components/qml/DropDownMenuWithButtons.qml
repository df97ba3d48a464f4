import QtQuick 2.12

DropDownMenu {
    id: root
    property string iconKey: "m_icon"
    property string buttonsIcon: ""
    signal itemButtonClicked(int index, var item)
    _iconKey: iconKey
    _buttonsIcon: buttonsIcon
    on_IconClicked: itemButtonClicked(index, item)
}
