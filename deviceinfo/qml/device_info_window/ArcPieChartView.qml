import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"

// One gauge: its title, an arc filled to percentage / maxPercentage in the
// colour of that fraction, the percentage in its centre and a usage text
// below. Without a figure (hasValue false) the centre shows percentageStr.
Item {
    id: root

    property var styles: Styles.featchStyle("device_info_arc_pie_chart")
    property real percentage: 0
    property real maxPercentage: 100
    property string percentageStr: ""
    property bool hasValue: true
    property alias title: titleText.text
    property alias usage: usageText.text
    readonly property var _chart: styles ? styles.pieChart : undefined
    readonly property real fraction: maxPercentage > 0 ? Math.max(0, Math.min(1, percentage / maxPercentage)) : 0

    Text {
        id: titleText
        readonly property var textStyle: root.styles ? root.styles.titleText : undefined
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        color: textStyle ? textStyle.color : "#757575"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.textSize : 11
    }

    QmlArcPieChart {
        id: chart
        objectName: "ArcPieChartView_chart"
        anchors.top: titleText.bottom
        anchors.topMargin: 18
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: 190
        percentage: root.fraction
        startAngle: root._chart ? root._chart.startAngle : -30
        spanAngle: root._chart ? root._chart.spanAngle : 240
        thickness: root._chart ? root._chart.thickness : 10
        backgroundColor: root._chart ? root._chart.backgroundColor : "#efefef"
        color: root._chart ? ColorTools.interpolateFromList(root._chart.progressColors, root.fraction) : "#4bcf88"
    }

    Text {
        id: percentageText
        objectName: "ArcPieChartView_percentage"
        readonly property var textStyle: root.styles ? root.styles.percentageText : undefined
        anchors.centerIn: chart
        anchors.verticalCenterOffset: -10
        text: root.hasValue ? Math.round(root.percentage) + "%" : root.percentageStr
        color: textStyle ? textStyle.color : "#1D1C1D"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Bold
        font.pixelSize: textStyle ? textStyle.textSize : 23
    }

    Text {
        id: usageText
        objectName: "ArcPieChartView_usage"
        readonly property var textStyle: root.styles ? root.styles.usageText : undefined
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        elide: Text.ElideRight
        color: textStyle ? textStyle.color : "#757575"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Normal
        font.pixelSize: textStyle ? textStyle.textSize : 11
    }
}
