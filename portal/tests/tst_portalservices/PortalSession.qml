import QtQuick 2.12
import "qrc:/js/app.js" as App
import "qrc:/services/Environment"
import "qrc:/services/LogService"
import "qrc:/services/StatisticService"
import "qrc:/services/QtCommunicationService"
import "qrc:/services/AppEventManager"

// A signed-in portal account of the fake portal as the shell hands it to the
// script library: the services in App's globals and App.UserNew a plain
// object with the account's token, authentication type and company.
QtObject {
    property var user: null

    function start(generatedDevices) {
        fakePortal.reset(generatedDevices || 0);
        nativeSide.clear();
        nativeSide.setEnvironments(JSON.stringify({
            "name": "TEST", "default_location": "EUC1",
            "locations": { "EUC1": { "veskDomain": "test.veskportal.example", "q8Domain": "test.q8suite.example",
                                     "locationName": "EUC1" } }
        }));
        Environment.init();
        App.ENV = Environment;
        App.con = LogService;
        App.logMirvak = StatisticService;
        App.QtApi = QtCommunicationService;
        App.EventManager = AppEventManager;
        user = {
            "token": fakePortal.openSession(),
            "accountName": "tech@acme.example",
            "companySubDomain": "acme",
            "dureVezPortal": "",
            "vuqaRelayPortal": "",
            "logouts": 0,
            "getAuthType": function () { return App.AuthTypes.SESSION_ID; },
            "logout": function () { ++this.logouts; }
        };
        App.UserNew = user;
        return user;
    }
}
