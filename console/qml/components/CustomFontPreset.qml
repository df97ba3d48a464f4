import QtQuick 2.12

// Letter spacing that matches the platform's default font.
QtObject {
    function getSpacing() {
        if (Qt.platform.os === "osx")
            return -0.5;
        if (Qt.platform.os === "windows")
            return 0.6;
        return 0;
    }
}
