pragma Singleton
import QtQuick 2.12

// Creates objects from components, asynchronously unless asked otherwise.
QtObject {
    id: root

    function __createIncubator() {
        return { "status": null, "object": undefined,
                 "onStatusChanged": function (status) {}, "forceCompletion": function () {} };
    }

    function instance(component, parent, properties, mode) {
        var record = __createIncubator();
        if (!component || typeof component.status !== "number")
            return record;
        var p = parent === undefined ? null : parent;
        var m = typeof mode === "number" ? mode : Qt.Asynchronous;
        var props = (properties !== null && typeof properties === "object") ? properties : null;
        record.status = Component.Loading;
        if (m === Qt.Asynchronous) {
            __later(function () { __start_asynchronous(record, component, p, props, m); });
            return record;
        }
        if (component.status === Component.Ready)
            return props ? component.incubateObject(p, props, m) : component.incubateObject(p, {}, m);
        __start_asynchronous(record, component, p, props, m);
        return record;
    }

    function __later(fn) {
        var timer = Qt.createQmlObject("import QtQuick 2.12; Timer { interval: 0; repeat: false }", root, "QmlIncubatorTimer");
        timer.triggered.connect(function () { fn(); timer.destroy(); });
        timer.start();
    }

    function __wait_for_component_ready(component, onReady, onError) {
        if (component.status === Component.Ready) {
            onReady();
            return;
        }
        if (component.status !== Component.Loading) {
            onError(component.status);
            return;
        }
        try {
            var watcher = function () {
                if (component.status === Component.Ready) {
                    component.statusChanged.disconnect(watcher);
                    onReady();
                } else if (component.status !== Component.Loading) {
                    component.statusChanged.disconnect(watcher);
                    onError(component.status);
                }
            };
            component.statusChanged.connect(watcher);
        } catch (e) {
            onError(Component.Error);
        }
    }

    function __start_asynchronous(record, component, parent, properties, mode) {
        __wait_for_component_ready(component, function () { __load(record, component, parent, properties, mode); },
                                   function (status) { record.status = status; record.onStatusChanged(status); });
    }

    function __load(record, component, parent, properties, mode) {
        var incubator = component.incubateObject(parent, properties ? properties : {}, mode);
        if (!incubator) {
            record.status = Component.Error;
            record.onStatusChanged(record.status);
            return;
        }
        if (incubator.status === Component.Ready) {
            record.status = incubator.status;
            record.object = incubator.object;
            record.onStatusChanged(record.status);
        } else if (incubator.status === Component.Loading) {
            record.status = incubator.status;
            record.forceCompletion = function () { incubator.forceCompletion(); };
            incubator.onStatusChanged = function (status) {
                record.status = status;
                record.object = incubator.object;
                record.onStatusChanged(status);
            };
        } else {
            record.status = incubator.status;
            record.onStatusChanged(record.status);
        }
    }
}
