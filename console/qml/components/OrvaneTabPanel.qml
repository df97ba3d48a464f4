import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

// Tabs with the shell's titles on a white frame.
C1.TabView {
    id: tabView
    property int textSize: 15
    property int verticalSpace: 10
    property bool movable: false

    style: TabViewStyle {
        tabsMovable: tabView.movable
        tabOverlap: 0
        frame: Rectangle { color: "white" }
        tab: Item {
            implicitWidth: Math.max(70, title.implicitWidth + 1.5 * tabView.textSize)
            implicitHeight: Math.max(1.1 * tabView.textSize, 30) + tabView.verticalSpace
            Text {
                id: title
                x: 2
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -tabView.verticalSpace / 2
                text: styleData.title
                color: styleData.selected ? "#327FEA" : "dimgrey"
                font.family: "Segoe UI Semilight, Segoe UI, Verdana"
                font.weight: Font.DemiBold
                font.pixelSize: tabView.textSize
            }
        }
    }
}
