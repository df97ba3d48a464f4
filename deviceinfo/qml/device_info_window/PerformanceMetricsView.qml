import QtQuick 2.12
import "qrc:/qml_styles/Styles"

// The performance panel: the memory gauge, the CPU gauge and the paged disk
// list side by side, each in a third of the width. The gauges move to new
// figures smoothly.
Row {
    id: root

    property var model: null
    property var styles: Styles.featchStyle("device_info_performance_metrics_view")
    readonly property real _delimiterWidth: styles ? styles.delimiterLine.width : 1
    readonly property real realWidth: Math.max(0, width - 4 * _delimiterWidth)
    readonly property var _memory: model ? model.memoryUsage : null
    readonly property var _cpu: model ? model.cpuUsage : null

    Item {
        width: root.realWidth / 3
        height: root.height
        ArcPieChartView {
            id: memoryGauge
            objectName: "PerformanceMetricsView_memory"
            anchors.fill: parent
            anchors.margins: 16
            title: "Memory"
            // -1: no capacity known.
            hasValue: !!root._memory && root._memory.percentage >= 0
            percentage: hasValue ? root._memory.percentage : 0
            percentageStr: root._memory ? root._memory.percentageStr : ""
            usage: root._memory ? root._memory.usage : ""
            Behavior on percentage { SmoothedAnimation { velocity: 70 } }
        }
    }

    Rectangle {
        width: root._delimiterWidth
        height: root.height
        color: root.styles ? root.styles.delimiterLine.color : "#dfdfdf"
    }

    Item {
        width: root.realWidth / 3
        height: root.height
        ArcPieChartView {
            id: cpuGauge
            objectName: "PerformanceMetricsView_cpu"
            anchors.fill: parent
            anchors.margins: 16
            title: "CPU"
            percentage: root._cpu ? root._cpu.percentage : 0
            maxPercentage: root._cpu ? root._cpu.maxPercentage : 100
            percentageStr: root._cpu ? root._cpu.percentageStr : ""
            usage: root._cpu ? root._cpu.frequencyStr : ""
            Behavior on percentage { SmoothedAnimation { velocity: 0.7 * cpuGauge.maxPercentage } }
        }
    }

    Rectangle {
        width: root._delimiterWidth
        height: root.height
        color: root.styles ? root.styles.delimiterLine.color : "#dfdfdf"
    }

    Item {
        width: root.realWidth / 3
        height: root.height
        DiskUsageList {
            objectName: "PerformanceMetricsView_disks"
            anchors.fill: parent
            anchors.margins: 16
            styles: root.styles ? root.styles.device_info_disk_usage_list : undefined
            model: root.model ? root.model.diskUsage : null
        }
    }
}
