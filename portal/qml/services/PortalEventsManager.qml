import QtQuick 2.12

// Applies the portal's change events to the device page's company structure
// and device collection. Until the change-event services come it applies none.
QtObject {
    id: manager

    property var structure: null
    property var deviceCollection: null
    // The PortalEventsAgregator whose merged events this manager applies.
    property var agregator: null

    signal groupsLinksChanged(var gids)
}
