import QtQuick 2.12

// The counters under the device list, kept from the native list model
// (`qmodel`): the rows shown and the devices of the filter modes 0 (all),
// 1 (online) and 2 (offline), recounted whenever the model changes.
Item {
    id: counters

    property var qmodel: typeof DeviceListModel !== "undefined" ? DeviceListModel : null
    property int currentCount: 0
    property int count: 0
    property int onlineCount: 0
    property int offlineCount: 0

    Connections {
        target: counters.qmodel
        ignoreUnknownSignals: true
        function onModelChanged() { counters._syncCount(); }
    }

    function _syncCount() {
        if (!qmodel)
            return;
        currentCount = qmodel.rowCount();
        count = qmodel.getFilterModeCount(0);
        onlineCount = qmodel.getFilterModeCount(1);
        offlineCount = qmodel.getFilterModeCount(2);
    }
}
