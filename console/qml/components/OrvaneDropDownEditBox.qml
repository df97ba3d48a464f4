import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "qrc:/qml_js_tools/js/misc.js" as Misc

// A text field with a list of earlier values under an arrow.
MouseArea {
    id: dropdown
    property bool removeButtonEnabled: true
    property string error: ""
    property string placeHolderText: ""
    property string fontFamily: "Segoe UI, Verdana"
    property color enabledPlaceholderTextColor: "#80ffffff"
    property color enabledTextColor: "white"
    property color disabledPlaceholderTextColor: "#80555555"
    property color disabledTextColor: "gainsboro"
    property color errorPlaceholderTextColor: "#ffbcbc"
    property color errorTextColor: "#ffbcbc"
    property color selectedTextColor: enabled ? "#327fea" : "gainsboro"
    property color seletionColor: enabled ? "white" : "darkgrey"
    property color backgroundColor: "transparent"
    property bool placeholderTextColorError: true

    property alias dropDownMenuEnabled: arrow.enabled
    property alias isDropDownMenuOpened: menu.visible
    property alias text: field.text
    property alias textSize: field.font.pixelSize
    property alias model: menu.model
    property alias textKey: menu.textKey
    property alias currentItem: menu.currentItem
    property alias currentItemIndex: menu.currentItemIndex
    property alias count: menu.itemCount
    property alias highlightItem: menu.highlightItem

    signal onDropDownMenuButtonClicked()
    signal removeButtonClicked(int index, var item)
    signal itemSelected(int index, var item)
    signal textFieldKeyPresed(var event)
    signal textReturnPresed()
    signal textEnterPressed()

    function clearText() {
        field.text = "";
    }
    function onItemSelectedHandler(index, item) {
        error = "";
        var value = Misc.fetchFromObject(item, textKey);
        field.text = value === undefined ? "" : String(value);
        itemSelected(index, item);
    }
    function _modelCount() {
        if (!model)
            return 0;
        return Array.isArray(model) ? model.length : (model.count || 0);
    }
    function _toggleMenu() {
        if (menu.visible)
            menu.close();
        else if (_modelCount() > 0)
            menu.open();
    }

    // A model with a countChanged signal closes the list when it empties.
    property var _watchedModel: null
    function _closeWhenEmpty() {
        if (_modelCount() === 0)
            menu.close();
    }
    onModelChanged: {
        if (_watchedModel === model)
            return;
        if (_watchedModel && _watchedModel.countChanged)
            _watchedModel.countChanged.disconnect(_closeWhenEmpty);
        _watchedModel = model;
        if (model && model.countChanged)
            Misc.tryConnectToSignal(model.countChanged, _closeWhenEmpty);
    }

    acceptedButtons: Qt.NoButton
    propagateComposedEvents: true
    implicitWidth: 240
    height: 2.5 * field.font.pixelSize

    Item {
        id: group
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 2.3 * field.font.pixelSize

        C2.TextField {
            id: field
            anchors.fill: parent
            rightPadding: arrow.visible ? arrow.width + 10 : 0
            leftPadding: 0
            font.pixelSize: 16
            font.family: dropdown.fontFamily
            color: dropdown.error !== "" ? dropdown.errorTextColor
                   : dropdown.enabled ? dropdown.enabledTextColor : dropdown.disabledTextColor
            placeholderText: dropdown.error !== "" ? dropdown.error : dropdown.placeHolderText
            placeholderTextColor: dropdown.placeholderTextColorError && dropdown.error !== ""
                                  ? dropdown.errorPlaceholderTextColor
                                  : dropdown.enabled ? dropdown.enabledPlaceholderTextColor
                                                     : dropdown.disabledPlaceholderTextColor
            selectedTextColor: dropdown.selectedTextColor
            selectionColor: dropdown.seletionColor
            background: Rectangle {
                color: dropdown.backgroundColor
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: field.activeFocus || field.hovered ? 2 : 1
                    color: dropdown.error !== "" ? "#ffbcbc" : field.activeFocus ? "#ffffff" : "#70ffffff"
                }
            }
            Keys.onPressed: {
                dropdown.error = "";
                dropdown.textFieldKeyPresed(event);
            }
            Keys.onReturnPressed: dropdown.textReturnPresed()
            Keys.onEnterPressed: dropdown.textEnterPressed()
        }

        Image {
            id: arrow
            objectName: "OrvaneDropDownEditBox_Arrow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/img/brander/dropdown-arrow_2x.png"
            opacity: arrowArea.containsMouse ? 0.9 : 0.5
            MouseArea {
                id: arrowArea
                anchors.fill: parent
                hoverEnabled: true
                onPressed: {
                    dropdown.onDropDownMenuButtonClicked();
                    dropdown._toggleMenu();
                }
            }
        }
    }

    OrvaneDropDownMenu {
        id: menu
        y: group.y + group.height + 4
        width: dropdown.width
        removeButtonEnabled: dropdown.removeButtonEnabled
        onItemSelected: dropdown.onItemSelectedHandler(index, item)
        onRemoveButtonClicked: dropdown.removeButtonClicked(index, item)
    }
}
