pragma Singleton
import QtQuick 2.12
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The loaded style sheet and the fallback constants of the components.
QtObject {
    id: main

    property var stiles: ({})
    property var palete: []
    property var paleteMap: ({})

    readonly property string textFont: "Segoe UI, Verdana"
    readonly property int textFontWeight: Font.DemiBold
    readonly property int titleTextFontWeight: Font.DemiBold
    readonly property int buttonTextFontWeight: Font.DemiBold
    readonly property int notificationMainTextWight: Font.DemiBold
    readonly property int subTextFontWeight: Font.Normal
    readonly property int notificationAdditionalTextWight: Font.Normal
    readonly property color mainWindowBgColor: "#4A90E2"
    readonly property color mainWindowFgColor: "white"
    readonly property color panelsBgColor: "white"
    readonly property color panelsFgColor: mainWindowBgColor
    readonly property color tabPanelsBgColor: "#F4F8FF"
    readonly property color errorTextColor: "#ED1C24"
    readonly property color textColor: "#60799F"
    readonly property color subTextColor: "#60799F"
    readonly property color infoTextColor: "#44618D"
    readonly property color inactiveTextColor: "gainsboro"
    readonly property color inactiveTint: "#7f000000"
    readonly property color linkColor: "#327FEA"
    readonly property color placeHolderTextColor: inactiveTextColor
    readonly property color inputFieldTextColor: "#3E4754"
    readonly property color inputFieldLableTextColor: "#327FEA"
    readonly property color tabViewTitleTextColor: "#4A4A4A"
    readonly property color panelTitleTextColor: "#72A7F1"
    readonly property color authPanelTitleTextColor: "black"
    readonly property color buttonBgColor: "#4CCE88"
    readonly property color buttonBorderColor: buttonBgColor
    readonly property color buttonTextColor: "white"
    readonly property color contouredButtonBgColor: "transparent"
    readonly property color contouredButtonBorderColor: "#457FD1"
    readonly property color contouredButtonTextColor: contouredButtonBorderColor
    readonly property color secondContouredButtonBgColor: "transparent"
    readonly property color secondContouredButtonBorderColor: "#98A4B6"
    readonly property color secondContouredButtonTextColor: secondContouredButtonBorderColor
    readonly property color newVersionButtonBgColor: "transparent"
    readonly property color newVersionButtonBorderColor: "#F5A623"
    readonly property color newVersionButtonTextColor: newVersionButtonBorderColor
    readonly property color delimiterColor: "#E7F0FC"
    readonly property color notificationInfoBgColor: "#E1EFFF"
    readonly property color notificationSuccessBgColor: "#C4FADD"
    readonly property color notificationAlertBgColor: "#FEE5BC"
    readonly property color notificationErrorBgColor: "#FFE6E9"
    readonly property color notificationInfoTextColor: "#4A90E2"
    readonly property color notificationSuccessTextColor: "#257148"
    readonly property color notificationAlertTextColor: "#AA7621"
    readonly property color notificationErrorTextColor: "#9E4B4B"
    readonly property color checkBoxFgColor: "#6C7E98"

    function featchStyle(stylePath) {
        return Misc.fetchFromObject(main.stiles, stylePath);
    }
}
