import QtQuick 2.12
import "qrc:/models"
import "../../portal/tests/tst_portalservices"

// The device page's collection as the benchmark drives it: the account
// signed in as the shell hands it to the script library, a collection made
// anew for each first load (it loads on creation) and reloaded in place.
Item {
    id: run

    property var collection: null

    signal loadEnded()

    PortalSession { id: session }

    Component {
        id: collectionComponent
        DeviceCollection {}
    }

    Connections {
        target: run.collection
        ignoreUnknownSignals: true
        function onLoadRunningChanged() {
            if (!run.collection.loadRunning)
                run.loadEnded();
        }
    }

    function signIn() {
        session.start(0);
    }

    function firstLoad() {
        if (collection)
            collection.destroy();
        collection = collectionComponent.createObject(run);
    }

    function reload() {
        collection.reload();
    }

    function finish() {
        if (collection)
            collection.destroy();
        collection = null;
    }

    function shownCount() {
        return collection ? collection.count : -1;
    }
}
