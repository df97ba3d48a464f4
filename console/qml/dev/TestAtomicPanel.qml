import QtQuick 2.12
import "../js/app.js" as App

// A hidden developer panel of the device page: each button sends a synthetic
// portal change to the communication service, as a portal change event
// would; the yellow one fires a thousand random ones.
Rectangle {
    id: control
    // The device page's portal event aggregator.
    property var eventsAgregator: null

    function rndInt(min, max) {
        return min + Math.floor(Math.random() * (max - min + 1));
    }
    // 32 characters of tokenCharacters, eight at a time.
    function makeToken() {
        var token = "";
        while (token.length < 32)
            token += ("0000000" + Math.floor(Math.random() * 0x100000000).toString(16)).slice(-8);
        return token.toUpperCase();
    }
    function randomSubset(first, last) {
        var ids = [];
        for (var id = first; id <= last; ++id) {
            if (Math.random() < 0.5)
                ids.push(id);
        }
        return ids;
    }
    function range(first, last) {
        var ids = [];
        for (var id = first; id <= last; ++id)
            ids.push(id);
        return ids;
    }
    function _service() {
        return App.QtApi;
    }

    function sendGroupLinks() {
        var links = [];
        for (var gid = 1; gid <= 50; ++gid) {
            var tokens = [];
            for (var t = 0; t < 20; ++t)
                tokens.push(makeToken());
            links.push({ "gid": gid, "tokens": tokens });
        }
        _service().eventDeviceGroupsLinksChanges({ "deviceGroupsLinksChanges": links });
    }
    function sendRoles() {
        var users = [];
        var count = rndInt(1, 5);
        for (var i = 0; i < count; ++i) {
            var id = rndInt(1, 100);
            users.push({ "id": id, "email": "test.user." + id + "@test.example", "username": "userName" + id,
                         "isQ8User": false });
        }
        if (Math.random() < 0.5 && App.UserNew)
            users.push({ "id": App.UserNew.userId, "email": App.UserNew.accountName,
                         "username": App.UserNew.accountName, "isQ8User": false });
        _service().eventUserRolesChanges({ "userRolesChanges": users });
    }
    function sendAccessScope() {
        var scope = {};
        var companies = randomSubset(0, 29);
        var groups = randomSubset(0, 99);
        if (companies.length)
            scope.companies = companies;
        if (groups.length)
            scope.groups = groups;
        _service().eventAccessScopeChanges({ "accessScopeChanges": scope });
    }
    function sendCompanies() {
        _service().eventCompaniesChanges({ "companiesChanges": range(0, 29) });
    }
    function sendGroups() {
        _service().eventGroupsChanges({ "groupsChanges": range(1, 99) });
    }
    function press(button) {
        switch (button) {
        case "groupLinks": sendGroupLinks(); break;
        case "roles": sendRoles(); break;
        case "accessScope": sendAccessScope(); break;
        case "companies": sendCompanies(); break;
        case "groups": sendGroups(); break;
        case "hardTest": startHardTest(); break;
        }
    }
    function startHardTest() {
        if (eventsAgregator && typeof eventsAgregator.sessionInProcess === "function")
            eventsAgregator.sessionInProcess(false);
        hardTestTimer.start();
    }

    width: buttons.width + 2
    height: buttons.height + 2
    visible: false
    border.width: 1
    border.color: "#cccccc"

    Timer {
        id: hardTestTimer
        objectName: "TestAtomicPanel_HardTestTimer"
        property int count: 0
        property var ma: null
        interval: 20
        repeat: true
        onTriggered: {
            if (++count > 1000) {
                stop();
                count = 0;
                return;
            }
            var r = Math.random();
            if (r < 0.2)
                control.sendGroups();
            else if (r < 0.4)
                control.sendCompanies();
            else if (r < 0.6)
                control.sendAccessScope();
            else if (r < 0.8)
                control.sendGroupLinks();
            else
                control.sendRoles();
        }
    }

    Column {
        id: buttons
        x: 1
        y: 1
        Repeater {
            model: [
                { "name": "groupLinks", "icon": "group-links-icon-24.png" },
                { "name": "roles", "icon": "roles-icon-24.png" },
                { "name": "accessScope", "icon": "access-icon-24.png" },
                { "name": "companies", "icon": "company-icon-24.png" },
                { "name": "groups", "icon": "group-icon-24.png" },
                { "name": "hardTest", "icon": "test-icon-24.png", "yellow": true }
            ]
            delegate: Rectangle {
                objectName: "TestAtomicPanel_" + modelData.name
                width: 32
                height: 32
                color: modelData.yellow ? "#FFE066" : area.containsMouse ? "#E8E8E9" : "white"
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    source: "qrc:/img/dev/" + modelData.icon
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: control.press(modelData.name)
                }
            }
        }
    }
}
