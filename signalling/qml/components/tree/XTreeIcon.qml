import QtQuick 2.12
import QtGraphicalEffects 1.12

// The type icon of a tree node (0 "All Devices", 1 customer, 2 device group),
// tinted, on an optional round background.
Item {
    id: xTreeIcon

    property int type: 0
    property bool isActiveColor: false
    property bool isHighlighted: false

    property color backgroundColor: "#1C327FEA"
    property color backgroundColorActive: "#327FEA"
    property color backgroundHighlightedColor: "#327FEA"
    property int borderSize: 0
    property int borderActiveSize: 0
    property int borderHighlightedSize: 1
    property color borderColor: "transparent"
    property color borderActiveColor: "transparent"
    property color borderHighlightedColor: "#327FEA"
    property bool iconBackgroundEnabled: false
    property int iconBackgroundSize: 36

    property alias fillMode: image.fillMode
    property alias source: image.source
    property alias icon: image
    property alias iconOpacity: image.opacity

    readonly property var typeImages: ["qrc:/img/ui2/tree-show-all-new.png",
                                       "qrc:/img/ui2/tree-company-new.png",
                                       "qrc:/img/ui2/tree-device-group-new.png"]

    implicitWidth: iconBackgroundEnabled ? iconBackgroundSize : image.implicitWidth
    implicitHeight: iconBackgroundEnabled ? iconBackgroundSize : image.implicitHeight

    Rectangle {
        objectName: "XTreeIcon_background"
        anchors.centerIn: parent
        width: xTreeIcon.iconBackgroundSize
        height: width
        radius: width / 2
        visible: xTreeIcon.iconBackgroundEnabled
        color: xTreeIcon.isActiveColor ? xTreeIcon.backgroundColorActive
             : xTreeIcon.isHighlighted ? xTreeIcon.backgroundHighlightedColor : xTreeIcon.backgroundColor
        border.width: xTreeIcon.isActiveColor ? xTreeIcon.borderActiveSize
                    : xTreeIcon.isHighlighted ? xTreeIcon.borderHighlightedSize : xTreeIcon.borderSize
        border.color: xTreeIcon.isActiveColor ? xTreeIcon.borderActiveColor
                    : xTreeIcon.isHighlighted ? xTreeIcon.borderHighlightedColor : xTreeIcon.borderColor
    }

    Image {
        id: image
        objectName: "XTreeIcon_image"
        anchors.centerIn: parent
        source: xTreeIcon.type >= 0 && xTreeIcon.type < xTreeIcon.typeImages.length
                ? xTreeIcon.typeImages[xTreeIcon.type] : ""
        fillMode: Image.PreserveAspectFit
    }

    // Drawn over the image rather than instead of it, so that the software
    // scene graph, which has no shader effects, still shows the icon. White
    // on a highlighted background too: its blue would hide a blue icon.
    ColorOverlay {
        objectName: "XTreeIcon_tint"
        anchors.fill: image
        source: image
        opacity: image.opacity
        color: xTreeIcon.iconBackgroundEnabled && (xTreeIcon.isActiveColor || xTreeIcon.isHighlighted)
               ? "#FFFFFF" : "#327FEA"
    }
}
