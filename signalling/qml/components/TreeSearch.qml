import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12

// A search field that reports its text a moment after the last key, so that
// a long list is filtered once per word rather than once per key. Clearing
// is reported almost at once.
Rectangle {
    id: treeSearch

    property string textDelayed: ""
    property color placeholderTextColor: "#4D000000"
    property color textColor: "#000000"
    property int delay: 250
    // The pause after a change that empties the field.
    readonly property int clearedDelay: 8

    property alias iconSource: searchIcon.source
    // Whether the search and clear icons are tinted, and with what.
    property bool iconOverlay: false
    property color iconOverlayColor: "#FFFFFF"
    property alias text: field.text
    property alias placeholderText: field.placeholderText

    signal delayedTextChanged(string text)

    function clearInput() {
        field.text = "";
    }

    height: 64

    Timer {
        id: delayTimer
        objectName: "TreeSearch_timer"
        repeat: false
        interval: treeSearch.delay
        onTriggered: {
            treeSearch.textDelayed = field.text;
            treeSearch.delayedTextChanged(field.text);
        }
    }

    Item {
        id: searchIconBox
        objectName: "TreeSearch_icon"
        width: height
        height: parent.height
        anchors.left: parent.left

        Image {
            id: searchIcon
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
        }
        ColorOverlay {
            anchors.fill: searchIcon
            source: searchIcon
            visible: treeSearch.iconOverlay
            color: treeSearch.iconOverlayColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: field.forceActiveFocus()
        }
    }

    TextField {
        id: field
        objectName: "TreeSearch_field"
        anchors.left: searchIconBox.right
        anchors.right: clearBox.left
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 0
        rightPadding: 0
        background: null
        selectByMouse: true
        font.pixelSize: 13
        font.family: "Segoe UI, Verdana"
        color: treeSearch.textColor
        placeholderText: qsTr("Search...")
        placeholderTextColor: treeSearch.placeholderTextColor
        onTextChanged: {
            delayTimer.interval = text.length === 0 ? treeSearch.clearedDelay : treeSearch.delay;
            delayTimer.restart();
        }
        Keys.onEscapePressed: treeSearch.clearInput()
    }

    Item {
        id: clearBox
        objectName: "TreeSearch_clear"
        width: height
        height: parent.height
        anchors.right: parent.right
        visible: field.text.length > 0

        Image {
            id: clearIcon
            anchors.centerIn: parent
            source: "qrc:/img/ui2/erase.png"
            opacity: 0.25
        }
        ColorOverlay {
            anchors.fill: clearIcon
            source: clearIcon
            opacity: clearIcon.opacity
            visible: treeSearch.iconOverlay
            color: treeSearch.iconOverlayColor
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: treeSearch.clearInput()
        }
    }
}
