import QtQuick 2.12

// Collects the portal's change events and hands them on merged. Until the
// change-event services come it hands on nothing.
QtObject {
    id: agregator

    // Emitted once per merged event: its type and the united data.
    signal eventsReady(string type, var data)

    // The device page holds events back while its lists load.
    function sessionInProcess(inProcess) {}
}
