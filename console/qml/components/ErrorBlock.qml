import QtQuick 2.12
import "../js/app.js" as App

// A column of message tiles, one per element of `errors`. A click removes a
// tile; with `autohide` each tile also goes 10 s after it came.
Item {
    id: errorBlock
    property var errors: []
    property bool autohide: true

    // One entry per element of `errors`, with its own id and timer, so a
    // time-out removes its own tile whatever moved in the list meanwhile.
    property var _entries: []
    property int _serial: 0

    function getErrorTextColor() {
        return "#7f6e6e";
    }
    function getErrorBackgroundColor() {
        return "#ffdede";
    }
    function closeError(index) {
        if (index < 0 || index >= errors.length)
            return;
        var rest = errors.slice();
        rest.splice(index, 1);
        errors = rest;
    }
    function clearErrors() {
        errors = [];
    }
    // Kept for callers; messages come in through `errors`.
    function showMessage(text, type) {}
    function showMessageWarning(text) {
        showMessage(text, 3);
    }
    function showMessageError(text) {
        showMessage(text, 3);
    }

    function _closeEntry(id) {
        for (var i = 0; i < _entries.length; ++i) {
            if (_entries[i].id === id) {
                closeError(i);
                return;
            }
        }
    }
    function _newEntry(text) {
        var entry = { "id": ++_serial, "text": text, "timer": null };
        if (autohide) {
            App.log("ErrorBlock: error tile created with ID:", entry.id);
            entry.timer = Qt.createQmlObject("import QtQuick 2.4; Timer {interval: 10000; repeat: false; running: true;}",
                                             errorBlock, "ErrorBlockTimer");
            entry.timer.triggered.connect(function () { errorBlock._closeEntry(entry.id); });
        }
        return entry;
    }
    function _dropEntry(entry) {
        if (entry.timer) {
            entry.timer.stop();
            entry.timer.destroy();
        }
    }
    // Matches the new list against the entries in order: a text that stays
    // keeps its entry and timer, a new one gets its own.
    function _reconcile() {
        var old = _entries;
        var next = [];
        var from = 0;
        for (var i = 0; i < errors.length; ++i) {
            var found = -1;
            for (var j = from; j < old.length; ++j) {
                if (old[j].text === errors[i]) {
                    found = j;
                    break;
                }
            }
            if (found >= 0) {
                for (var k = from; k < found; ++k)
                    _dropEntry(old[k]);
                next.push(old[found]);
                from = found + 1;
            } else {
                next.push(_newEntry(errors[i]));
            }
        }
        for (var rest = from; rest < old.length; ++rest)
            _dropEntry(old[rest]);
        _entries = next;
    }

    onErrorsChanged: {
        if (errors.length > 0)
            App.log("ErrorBlock: errors changet to:", JSON.stringify(errors));
        else
            App.log("ErrorBlock: errors removed");
        _reconcile();
    }

    visible: errors.length > 0
    implicitHeight: tiles.height
    height: tiles.height

    Column {
        id: tiles
        width: errorBlock.width
        Repeater {
            model: errorBlock.errors
            delegate: Rectangle {
                objectName: "ErrorBlock_Tile"
                width: tiles.width
                height: Math.max(48, message.height + 14)
                color: errorBlock.getErrorBackgroundColor()
                Text {
                    id: message
                    objectName: "ErrorBlock_Message"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(modelData)
                    textFormat: Text.PlainText
                    color: errorBlock.getErrorTextColor()
                    font.family: "Segoe UI, Arial, Verdana"
                    font.pixelSize: 15
                    font.wordSpacing: -1
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#19000000"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: errorBlock.closeError(index)
                }
            }
        }
    }
}
