import QtQuick 2.12
import QtTest 1.12
import Qml.DeviceInfo 1.0
import "qrc:/qml_styles/Styles"

// The page of one tab over its models: status markers, rolled-up tables,
// gauges, the paged disk list and table cells that stay data.
Item {
    id: root
    width: 1200
    height: 900

    StyleLoader { active: true }

    QmlDeviceInfoModel { id: tab; title: "dev" }

    TestCase {
        name: "DeviceInfoPage"
        when: windowShown

        function find(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            var kids = item.children || [];
            for (var i = 0; i < kids.length; ++i) {
                var found = find(kids[i], name);
                if (found)
                    return found;
            }
            if (item.contentItem && item.contentItem !== item)
                return find(item.contentItem, name);
            return null;
        }

        function findAll(item, name, into) {
            if (!item)
                return into;
            if (item.objectName === name)
                into.push(item);
            var kids = item.children || [];
            for (var i = 0; i < kids.length; ++i)
                findAll(kids[i], name, into);
            if (item.contentItem && item.contentItem !== item)
                findAll(item.contentItem, name, into);
            return into;
        }

        function makePage(model) {
            var component = Qt.createComponent("qrc:/device_info_window/DeviceInfoTabContent.qml");
            compare(component.status, Component.Ready, component.errorString());
            var page = createTemporaryObject(component, root, { "model": model, "width": root.width, "height": root.height });
            verify(page);
            return page;
        }

        function makeItem(document, properties) {
            var component = Qt.createComponent("qrc:/device_info_window/" + document + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            var item = createTemporaryObject(component, root, properties);
            verify(item);
            return item;
        }

        function test_statusMarkers() {
            var model = createTemporaryQmlObject("import Qml.DeviceInfo 1.0; QmlDeviceInfoModel {}", root);
            var page = makePage(model);
            var panel = find(page, "DeviceInfoTabContent_deviceSummary");
            compare(String(panel.statusMarkerColor), "#d8d8d8");
            model.deviceSummary.status = QmlWidgetModel.Active;
            compare(String(panel.statusMarkerColor), "#4bcf88");
            model.deviceSummary.status = QmlWidgetModel.Error;
            compare(String(panel.statusMarkerColor), "#ed3030");
            var content = find(page, "DeviceInfoTabContent_content");
            var indicator = page.styles.roll_view.indicator;
            compare(content.selectStatusColor(indicator, null), "grey");
            compare(content.selectStatusColor(indicator, { "status": 7 }), "grey");
            compare(content.selectStatusColor(undefined, model.deviceSummary), "grey");
        }

        function test_tablesRollUpWhileEmpty() {
            var model = createTemporaryQmlObject("import Qml.DeviceInfo 1.0; QmlDeviceInfoModel {}", root);
            var page = makePage(model);
            var panel = find(page, "DeviceInfoTabContent_deviceSummary");
            var history = find(page, "DeviceInfoTabContent_history");
            compare(history.title, "Last 5 Connections History");
            // Rows, but not ready yet.
            verify(!panel.expanded);
            model.deviceSummary.ready = true;
            verify(panel.expanded);
            verify(panel.expandButtonEnabled);
            // Ready without rows.
            model.deviceSummary.clear();
            verify(!panel.expanded);
            verify(!panel.expandButtonEnabled);
            model.connectionsHistory.ready = true;
            verify(!history.expanded);
            // The metrics panel opens once its model is ready.
            var metrics = find(page, "DeviceInfoTabContent_metricsPanel");
            verify(!metrics.expanded);
            model.performanceMetrics.ready = true;
            verify(metrics.expanded);
        }

        function test_cellsAreData() {
            var model = createTemporaryQmlObject("import Qml.DeviceInfo 1.0; QmlDeviceInfoModel {}", root);
            model.deviceSummary.update({ "deviceName": "<img src=\"http://127.0.0.1:9/x.png\"><b>WS</b>" });
            model.deviceSummary.ready = true;
            var page = makePage(model);
            var cells = findAll(find(page, "DeviceInfoTabContent_deviceSummary"), "ZebraListView_right", []);
            tryVerify(function () { return cells.length === 0 ? (cells = findAll(find(page, "DeviceInfoTabContent_deviceSummary"), "ZebraListView_right", [])).length === 17 : true; });
            var name = cells[1].text;
            compare(name, "&lt;img src=&quot;http://127.0.0.1:9/x.png&quot;&gt;&lt;b&gt;WS&lt;/b&gt;");
            compare(cells[0].text, "N/A");
        }

        function test_gauges() {
            var gauge = makeItem("ArcPieChartView", { "percentage": 37.6, "width": 250, "height": 264 });
            compare(find(gauge, "ArcPieChartView_percentage").text, "38%");
            var chart = find(gauge, "ArcPieChartView_chart");
            compare(chart.percentage, 0.376);
            gauge.percentage = 75;
            compare(String(chart.color), "#ffb303");
            gauge.percentage = 95;
            compare(String(chart.color), "#ed3030");
            gauge.hasValue = false;
            gauge.percentageStr = "N/A";
            compare(find(gauge, "ArcPieChartView_percentage").text, "N/A");
        }

        function test_aFourthDiskOpensTheNextPage() {
            var metrics = tab.performanceMetrics;
            var list = makeItem("DiskUsageList", { "model": metrics.diskUsage, "width": 250, "height": 230 });
            var next = find(list, "DiskUsageList_next");
            var previous = find(list, "DiskUsageList_previous");
            var disks = [];
            for (var i = 0; i < 3; ++i)
                disks.push({ "discId": String.fromCharCode(67 + i) + ":", "discCapacity": 100, "discUsed": 10 * (i + 1) });
            metrics.update({ "discList": disks });
            tryCompare(list.pageList, "pageCount", 1);
            verify(!next.enabled);
            verify(!previous.enabled);
            disks.push({ "discId": "F:", "discCapacity": 100, "discUsed": 90 });
            metrics.update({ "discList": disks });
            tryCompare(list.pageList, "pageCount", 2);
            verify(next.enabled);
            mouseClick(next);
            tryCompare(list.pageList, "currentPage", 1);
            verify(previous.enabled);
            verify(!next.enabled);
            metrics.update({});
        }
    }
}
