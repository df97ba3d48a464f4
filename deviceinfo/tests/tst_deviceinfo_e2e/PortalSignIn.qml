import QtQuick 2.12
import "qrc:/js/app.js" as App
import "qrc:/services/Environment"
import "qrc:/services/LogService"
import "qrc:/services/StatisticService"
import "qrc:/services/QtCommunicationService"
import "qrc:/services/AppEventManager"
import "qrc:/services/RemoteActionDataProvider"
import "qrc:/qml_styles/Styles"

// The signed-in shell as far as the device-information window needs it: the
// style sheet, and the portal services of one account of the fake portal
// ("sessionToken"), which answer the jobs' portal requests.
Item {
    property bool ready: false
    property string failure: ""

    StyleLoader { active: true }

    Component.onCompleted: {
        Environment.init();
        App.ENV = Environment;
        App.con = LogService;
        App.logMirvak = StatisticService;
        App.QtApi = QtCommunicationService;
        App.EventManager = AppEventManager;
        App.UserNew = {
            "token": sessionToken,
            "companySubDomain": "acme",
            "dureVezPortal": "",
            "vuqaRelayPortal": "",
            "getAuthType": function () { return App.AuthTypes.SESSION_ID; },
            "logout": function () {}
        };
        RemoteActionDataProvider.init();
        // Sign-in completion: the configuration names the tools API.
        App.requestRemoteControlConfiguration(function (result) {
            if (result.status === App.RESULT.SUCCESS)
                ready = true;
            else
                failure = JSON.stringify(result);
        });
    }
}
