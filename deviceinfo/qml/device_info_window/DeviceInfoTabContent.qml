import QtQuick 2.12
import QtQuick.Controls 2.12
import QmlExtentions 1.0
import Qml.DeviceInfo 1.0
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The page of one tab: the device preview, the performance metrics and the
// three tables (device summary, OS summary, connection history), each in a
// panel that rolls up while it has nothing to show. Each panel's marker
// tells the state of its last update; its tooltip, when that was.
Rectangle {
    id: root

    property var styles: Styles.featchStyle("device_info_tab_content")
    property int animationDuration: 200
    property var model: null
    readonly property var _rollStyle: styles ? styles.roll_view : undefined
    readonly property var _indicator: _rollStyle ? _rollStyle.indicator : undefined

    color: styles ? styles.background_color : "#FFFFFF"

    Flickable {
        id: flickable
        objectName: "DeviceInfoTabContent_flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        maximumFlickVelocity: 5000
        flickDeceleration: 5000
        boundsBehavior: Flickable.StopAtBounds
        interactive: visibleArea.heightRatio !== 1
        clip: true
        ScrollBar.vertical: CommonScrollBar { styles: root.styles ? root.styles.scroll_bar : undefined }

        Item {
            id: page
            objectName: "DeviceInfoTabContent_content"
            width: flickable.width
            height: previewPanel.height + metricsPanel.height + 16 + grid.height + grid.verticalSpacing + 16

            function selectStatusColor(indicatorStyles, widgetModel) {
                if (!indicatorStyles || !widgetModel)
                    return "grey";
                switch (widgetModel.status) {
                case QmlWidgetModel.Init: return indicatorStyles.initStateColor;
                case QmlWidgetModel.Active: return indicatorStyles.activeStateColor;
                case QmlWidgetModel.Error: return indicatorStyles.errorStateColor;
                }
                return "grey";
            }

            function constructTooltipText(dateTime) {
                var when = qsTr("%1 %2").arg(StringTools.formatDateTime(dateTime, "yyyy/MM/dd"))
                                        .arg(StringTools.formatDateTime(dateTime, "HH:mm:ss"));
                return "<!DOCTYPE html><html><head><style>"
                        + "h1 {color: '#ED3030'; margin: 0; padding: 0; font-weight: normal; font-size: normal;}"
                        + "h4 {color: '#898989'; margin: 0; padding: 0; font-weight: normal; font-size: normal;}"
                        + "p {color: '#212121'; margin: 0; padding: 0; font-weight: normal; font-size: normal;}"
                        + "</style></head><body>"
                        + "<h4>" + qsTr("Last Update:") + "</h4><h4><font color='#212121'>" + when + "</font></h4>"
                        + "</body></html>";
            }

            function tableIsFilled(widgetModel) {
                return !!widgetModel && widgetModel.ready && !!widgetModel.listModel && widgetModel.listModel.count > 0;
            }

            Rectangle {
                id: previewPanel
                readonly property var panelStyle: root.styles ? root.styles.device_review_panel : undefined
                width: parent.width
                height: 136
                color: panelStyle ? panelStyle.background_color : "#f5f8fe"

                DevicePreview {
                    x: 18
                    y: 10
                    width: parent.width - 36
                    height: parent.height - 20
                    styles: previewPanel.panelStyle ? previewPanel.panelStyle.device_info_device_preview : undefined
                    model: root.model ? root.model.devicePreview : null
                }
            }

            RollView {
                id: metricsPanel
                objectName: "DeviceInfoTabContent_metricsPanel"
                readonly property var widget: root.model ? root.model.performanceMetrics : null
                anchors.top: previewPanel.bottom
                anchors.topMargin: 16
                x: 16
                width: grid.width
                styles: root._rollStyle
                title: qsTr("Performance Metrics")
                statusMarkerColor: page.selectStatusColor(root._indicator, widget)
                statusTooltipText: widget ? page.constructTooltipText(widget.lastUpdete) : ""
                expandButtonEnabled: !!widget && widget.ready
                expanded: expandButtonEnabled
                content: PerformanceMetricsView {
                    height: 264
                    model: metricsPanel.widget
                }
            }

            QmlAutoColumnLayout {
                id: grid
                objectName: "DeviceInfoTabContent_grid"
                anchors.top: metricsPanel.bottom
                anchors.topMargin: 16
                x: 16
                width: parent.width - 32
                horizontalSpacing: 16
                verticalSpacing: 16
                maxColumnCount: 3
                minColumnWidth: 370

                RollView {
                    id: deviceSummaryPanel
                    objectName: "DeviceInfoTabContent_deviceSummary"
                    readonly property var widget: root.model ? root.model.deviceSummary : null
                    styles: root._rollStyle
                    title: qsTr("Device Summary")
                    statusMarkerColor: page.selectStatusColor(root._indicator, widget)
                    statusTooltipText: widget ? page.constructTooltipText(widget.lastUpdete) : ""
                    expandButtonEnabled: page.tableIsFilled(widget)
                    expanded: expandButtonEnabled
                    content: ZebraListView { model: deviceSummaryPanel.widget ? deviceSummaryPanel.widget.listModel : null }
                }
                RollView {
                    id: osSummaryPanel
                    objectName: "DeviceInfoTabContent_osSummary"
                    readonly property var widget: root.model ? root.model.osSummary : null
                    styles: root._rollStyle
                    title: qsTr("OS Summary")
                    statusMarkerColor: page.selectStatusColor(root._indicator, widget)
                    statusTooltipText: widget ? page.constructTooltipText(widget.lastUpdete) : ""
                    expandButtonEnabled: page.tableIsFilled(widget)
                    expanded: expandButtonEnabled
                    content: ZebraListView { model: osSummaryPanel.widget ? osSummaryPanel.widget.listModel : null }
                }
                RollView {
                    id: historyPanel
                    objectName: "DeviceInfoTabContent_history"
                    readonly property var widget: root.model ? root.model.connectionsHistory : null
                    styles: root._rollStyle
                    title: qsTr("Last %1 Connections History").arg(5)
                    statusMarkerColor: page.selectStatusColor(root._indicator, widget)
                    statusTooltipText: widget ? page.constructTooltipText(widget.lastUpdete) : ""
                    expandButtonEnabled: page.tableIsFilled(widget)
                    expanded: expandButtonEnabled
                    content: ZebraListView {
                        model: historyPanel.widget ? historyPanel.widget.listModel : null
                        sectionProperty: historyPanel.widget ? historyPanel.widget.groupKey : ""
                        // The duration cell is the model's own page ("In Progress").
                        markupKeys: ["sessionDuration"]
                    }
                }
            }
        }
    }
}
