import QtQuick 2.12

// Puts text on the clipboard: set(text).
Item {
    visible: false

    function set(text) {
        carrier.text = text === undefined || text === null ? "" : String(text);
        carrier.selectAll();
        carrier.copy();
        carrier.text = "";
    }

    TextEdit {
        id: carrier
        visible: false
    }
}
