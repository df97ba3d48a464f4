import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "../js/app.js" as App

// The debug log window: the log service's lines, newest at the end.
C2.ApplicationWindow {
    id: self
    width: 480
    height: 320
    title: "DEBUG LOG"

    // Long lines are cut for the list; a copy takes the whole line.
    function shownText(logText) {
        var text = String(logText);
        return text.length > 500 ? text.substring(0, 255) + "..." : text;
    }
    function _service() {
        return App.con;
    }
    function _append(logString) {
        var atEnd = list.atYEnd;
        logsArray.append({ "logText": String(logString), "collapsed": true });
        if (atEnd)
            list.positionViewAtEnd();
    }

    ListModel {
        id: logsArray
    }
    ListModel {
        id: emptyModel
    }

    Connections {
        target: self._service() ? self._service() : null
        ignoreUnknownSignals: true
        function onLogArrayAdded(logString) {
            self._append(logString);
        }
    }

    Component.onCompleted: {
        var service = _service();
        var lines = service && service.logArray ? service.logArray : [];
        for (var i = 0; i < lines.length; ++i)
            logsArray.append({ "logText": String(lines[i]), "collapsed": true });
        show();
    }
    onClosing: {
        close.accepted = false;
        list.model = emptyModel;
        gc();
        hide();
    }
    onVisibleChanged: {
        if (visible)
            list.model = logsArray;
    }

    Column {
        anchors.fill: parent
        Row {
            id: buttons
            spacing: 4
            C2.Button {
                text: "Clear window ListModel"
                onClicked: logsArray.clear()
            }
            C2.Button {
                text: "Clear global saved log array"
                onClicked: {
                    var service = self._service();
                    if (service && service.logArray)
                        service.logArray = [];
                }
            }
        }
        ListView {
            id: list
            objectName: "ConsoleWindow_List"
            width: parent.width
            height: parent.height - buttons.height
            clip: true
            model: logsArray
            delegate: Rectangle {
                width: list.width
                height: collapsed ? Math.min(150, line.implicitHeight) : line.implicitHeight
                clip: true
                color: index % 2 ? "#eeeeee" : "#ffffff"
                Text {
                    id: line
                    objectName: "ConsoleWindow_Line"
                    width: parent.width
                    text: (index + 1) + ": " + self.shownText(logText)
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    font.family: "Courier New"
                    font.pixelSize: 13
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onDoubleClicked: {
                        collapsed = !collapsed;
                        copier.copyText(logText);
                    }
                    onClicked: {
                        if (mouse.button === Qt.RightButton) {
                            contextMenu.logText = logText;
                            contextMenu.popup();
                        }
                    }
                }
            }
        }
    }

    C2.Menu {
        id: contextMenu
        property string logText
        C2.MenuItem {
            text: "Copy"
            onTriggered: copier.copyText(contextMenu.logText)
        }
    }

    // Copies through a hidden text field, as no clipboard type is at hand here.
    TextEdit {
        id: copier
        visible: false
        function copyText(text) {
            copier.text = text;
            copier.selectAll();
            copier.copy();
            App.log("Log item copy to clipboard");
        }
    }
}
