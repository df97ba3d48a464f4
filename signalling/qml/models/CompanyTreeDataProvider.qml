import QtQuick 2.12
import Qml.Notifications 1.0 as QN
import "qrc:/js/app.js" as App
import "qrc:/js/PortalAnswer.js" as PortalAnswer

// Fetches the account's customers with their device groups from the portal.
Item {
    id: provider

    property bool loading: false
    property var providedData
    signal errors(string messageString)

    function _log(text) {
        if (App.con)
            App.con.log(text);
    }

    // cb(the customer nodes) on success, else cb(false) after the error is
    // told.
    function load(cb) {
        _log("TREE_DATA_PROVIDER: start load data");
        loading = true;
        PortalAnswer.post(App.URLHelper.tree(), null, function (result, data) {
            loading = false;
            if (result.status === App.RESULT.SUCCESS && !Array.isArray(data.treeNodes)) {
                _log("TREE BAD_RESPONSE_DATA");
                result = { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.BAD_DATA };
            }
            if (result.status === App.RESULT.SUCCESS) {
                providedData = data.treeNodes;
                if (typeof cb === "function")
                    cb(data.treeNodes);
                return;
            }
            if (result.code === App.ERROR_RESPONSE.NOT_AUTHORIZED && App.UserNew
                    && typeof App.UserNew.logout === "function")
                App.UserNew.logout();
            proccessResponseErrors(result, data);
            if (typeof cb === "function")
                cb(false);
        });
    }

    function proccessResponseErrors(result, data) {
        var E = App.ERROR_RESPONSE;
        switch (result.code) {
        case E.NOT_AUTHORIZED:
            Notifications.push(QN.Notification.Error, qsTr("You are not authorized."));
            return;
        case E.PASS_EXPIRED:
            Notifications.push(QN.Notification.Error,
                               qsTr("Sorry, your password has expired. Please change it or contact your account administrator."));
            return;
        case E.BAD_DATA: errors(qsTr("Server return wrong bad data")); return;
        case E.EMPTY: errors(qsTr("Server return empty data")); return;
        case E.NO_CONNECTION: errors(qsTr("No connection")); return;
        case E.FORBIDDEN: errors(qsTr("Permission denied")); return;
        default: errors(qsTr("Server returned error with code %1").arg(result.code));
        }
    }
}
