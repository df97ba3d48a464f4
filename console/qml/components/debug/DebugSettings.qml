pragma Singleton
import QtQuick 2.12

// Switches of the layout-debugging aids.
QtObject {
    property bool highLightObjectBorder: false
}
