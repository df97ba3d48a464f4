import QtQuick 2.12

FocusScope {
    Keys.onTabPressed: {
        var next = nextItemInFocusChain();
        if (next) {
            next.forceActiveFocus();
            event.accepted = true;
        } else {
            event.accepted = false;
        }
    }
}
