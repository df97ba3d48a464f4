import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "qrc:/qml_js_tools/js/misc.js" as Misc
import "../js/app.js" as App

// The list of earlier values under a drop-down edit box.
C2.Popup {
    id: menuContainer
    property bool removeButtonEnabled: true
    property string textKey: "m_text"
    property alias model: list.model
    property alias currentItem: list.currentItem
    property alias currentItemIndex: list.currentIndex
    property alias itemCount: list.count
    property alias highlightItem: list.highlightItem

    signal itemSelected(int index, var item)
    signal removeButtonClicked(int index, var item)

    function getItemObject(m_index) {
        if (m_index === -1) {
            console.warn("The item is deleted");
            return undefined;
        }
        return list.elementAt(m_index);
    }

    modal: false
    closePolicy: C2.Popup.CloseOnEscape | C2.Popup.CloseOnPressOutside
    padding: 0
    height: list.contentHeight

    ListView {
        id: list
        anchors.fill: parent
        interactive: false
        clip: true

        // The element of an array or list model at the index.
        function elementAt(index) {
            if (!model)
                return undefined;
            if (Array.isArray(model))
                return model[index];
            return typeof model.get === "function" ? model.get(index) : undefined;
        }
        function find(m_model, criteria) {
            var count = Array.isArray(m_model) ? m_model.length : (m_model ? m_model.count : 0);
            for (var i = 0; i < count; ++i) {
                var element = Array.isArray(m_model) ? m_model[i] : m_model.get(i);
                if (criteria(element))
                    return element;
            }
            return null;
        }

        delegate: Rectangle {
            id: row
            property var element: list.elementAt(index)
            property string rowText: {
                if (element === undefined || element === null) {
                    App.log("OrvaneDropDownMenu: item", index, "not found");
                    return "";
                }
                var value = Misc.fetchFromObject(element, menuContainer.textKey);
                if (value === undefined) {
                    App.log("OrvaneDropDownMenu: item", index, "consists incorect value for key", menuContainer.textKey);
                    return "";
                }
                return String(value);
            }
            width: list.width
            height: 2.3 * label.font.pixelSize
            color: rowArea.containsMouse ? "lightskyblue" : "white"

            Text {
                id: label
                anchors.left: parent.left
                anchors.right: removeButton.visible ? removeButton.left : parent.right
                anchors.margins: 5
                anchors.verticalCenter: parent.verticalCenter
                text: row.rowText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: rowArea.containsMouse ? "#333333" : "black"
                font.pixelSize: 15
            }
            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onReleased: {
                    var at = list.indexAt(row.x + row.width / 2, row.y + row.height / 2);
                    list.currentIndex = at;
                    App.log("Selected index: ", at);
                    menuContainer.itemSelected(at, list.elementAt(at));
                    menuContainer.close();
                }
            }
            Rectangle {
                id: removeButton
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: row.height
                height: row.height
                color: "transparent"
                visible: rowArea.containsMouse && menuContainer.removeButtonEnabled
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 0.7
                    height: parent.height * 0.7
                    source: "qrc:/img/brander/delete_item_btn@2x.png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: menuContainer.removeButtonClicked(index, list.elementAt(index))
                }
            }
        }
    }
}
