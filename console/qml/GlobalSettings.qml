pragma Singleton
import QtQuick 2.12

// Font helpers of the shell: macOS draws the same fonts larger and wider.
QtObject {
    function fontSpacing() {
        return Qt.platform.os === "osx" ? -0.8 : 0;
    }
    function pixelSize(size) {
        return Qt.platform.os === "osx" ? size * 0.8 : size;
    }
}
