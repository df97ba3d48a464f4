import QtQuick 2.12

ModalSubWindow {
    _leftPanel: true
}
