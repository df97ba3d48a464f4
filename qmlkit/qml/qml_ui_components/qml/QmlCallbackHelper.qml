import QtQuick 2.12

QtObject {
    function requestRemoteControlConfiguration(result) {}
}
