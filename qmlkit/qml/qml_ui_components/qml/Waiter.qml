import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

// A spinner that turns while visible.
C1.BusyIndicator {
    id: root
    property string imageSource: "qrc:/qml_ui_components/img/ui/spinner-blue.png"
    property int duration: 1000
    running: visible
    style: BusyIndicatorStyle {
        indicator: Image {
            source: root.imageSource
            antialiasing: true
            smooth: true
            visible: control.running
            RotationAnimator on rotation {
                running: control.running
                loops: Animation.Infinite
                duration: root.duration
                from: 0
                to: 360
            }
        }
    }
}
