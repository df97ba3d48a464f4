pragma Singleton
import QtQuick 2.12
import "SecretMask.js" as SecretMask

// The portal services' log: every line goes to the program's log with its
// secrets masked, and the latest lines stay in logArray for the debug panels.
QtObject {
    id: service

    property bool isProductionEnvironment: false
    // Lines kept, oldest first; at most logArrayLimit of them.
    property var logArray: []
    property int logArrayLimit: 1000
    signal logArrayAdded(string logString)

    property var _timers: ({})

    function _line(args) {
        var parts = [];
        for (var i = 0; i < args.length; ++i)
            parts.push(SecretMask.describe(args[i]));
        return parts.join(" ");
    }

    function _keep(line) {
        logArray.push(line);
        if (logArray.length > logArrayLimit)
            logArray.splice(0, logArray.length - logArrayLimit);
        logArrayAdded(line);
    }

    function log() {
        var line = _line(arguments);
        console.log(line);
        _keep(line);
    }

    // Lines for developers only: nothing in production.
    function logDev() {
        if (isProductionEnvironment)
            return;
        log.apply(service, arguments);
    }

    function info() {
        var line = _line(arguments);
        console.info(line);
        _keep(line);
    }

    function time(name) {
        _timers[String(name)] = Date.now();
    }

    function timeEnd(name) {
        var key = String(name);
        if (!_timers.hasOwnProperty(key))
            return;
        var elapsed = Date.now() - _timers[key];
        delete _timers[key];
        log(key + " " + elapsed + " ms");
    }

    function cut(text, kind) {
        return SecretMask.cut(text, kind);
    }
}
