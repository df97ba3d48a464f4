import QtQuick 2.12
import "AppEventManager"

// Collects the portal's change events (AppEventManager.portalEvent) and hands
// them on merged: the events of one type that come within mergeInterval of
// its first one become one, their ids united, so a burst of changes costs one
// reload. While a session is in process (the device page's lists load) the
// merged events are kept back and handed on once it ends.
QtObject {
    id: agregator

    // Emitted once per merged event: its type and the united data.
    signal eventsReady(string type, var data)

    property int mergeInterval: 500

    property bool _held: false
    // Per type, in the order of first arrival: {type, data, due}.
    property var _pending: []

    property Connections _events: Connections {
        target: AppEventManager
        function onPortalEvent(type, data) { agregator._take(type, data); }
    }

    property Timer _timer: Timer {
        repeat: false
        onTriggered: agregator._flush()
    }

    // The device page holds events back while its lists load.
    function sessionInProcess(inProcess) {
        _held = !!inProcess;
        if (!_held)
            _flush();
    }

    function _take(type, data) {
        for (var i = 0; i < _pending.length; ++i) {
            if (_pending[i].type === type) {
                _pending[i].data = unite(_pending[i].data, data);
                return;
            }
        }
        _pending.push({ "type": type, "data": unite(undefined, data), "due": Date.now() + mergeInterval });
        _schedule();
    }

    // Hands on every event whose interval has passed, unless held.
    function _flush() {
        if (_held)
            return;
        var now = Date.now();
        var ready = [];
        var waiting = [];
        for (var i = 0; i < _pending.length; ++i)
            (_pending[i].due <= now ? ready : waiting).push(_pending[i]);
        _pending = waiting;
        _schedule();
        for (var r = 0; r < ready.length; ++r)
            eventsReady(ready[r].type, ready[r].data);
    }

    function _schedule() {
        _timer.stop();
        if (_held || _pending.length === 0)
            return;
        var first = _pending[0].due;
        for (var i = 1; i < _pending.length; ++i)
            first = Math.min(first, _pending[i].due);
        _timer.interval = Math.max(1, first - Date.now());
        _timer.start();
    }

    function _isRecord(value) {
        return value !== null && typeof value === "object" && !Array.isArray(value);
    }

    function _key(value) {
        return typeof value + ":" + (value !== null && typeof value === "object" ? JSON.stringify(value) : String(value));
    }

    // The union of two event data, as a new value: lists are united (each
    // value once, in order of arrival), records merged member by member.
    // Where a list meets something else, the other wins: a change that names
    // no ids stands for everything.
    function unite(a, b) {
        if (a === undefined)
            return _copy(b);
        if (b === undefined)
            return a;
        if (Array.isArray(a) && Array.isArray(b)) {
            var seen = {};
            var out = [];
            a.concat(b).forEach(function (value) {
                var key = _key(value);
                if (!seen[key]) {
                    seen[key] = true;
                    out.push(value);
                }
            });
            return out;
        }
        if (_isRecord(a) && _isRecord(b)) {
            var merged = {};
            for (var k in a)
                merged[k] = a[k];
            for (var m in b)
                merged[m] = unite(merged[m], b[m]);
            return merged;
        }
        if (Array.isArray(b))
            return a;
        return _copy(b);
    }

    // Merging never writes into what the event's other listeners got.
    function _copy(value) {
        if (Array.isArray(value))
            return value.slice();
        if (_isRecord(value)) {
            var out = {};
            for (var k in value)
                out[k] = _copy(value[k]);
            return out;
        }
        return value;
    }
}
