import QtQuick 2.12
import "../../js/app.js" as App

// A randomly generated portal structure for trying the device list: companies,
// their groups and devices, and what of it an account may reach (the hux_ lists).
Item {
    id: portal
    property var devices: []
    property var hux_devices: []
    property var companies: []
    property var groups: []
    property var cids: []
    property var gids: []
    property var structure: []
    property var hux_tree: []
    property var cgids: ({})
    property var hux_cgids: ({})
    property var s: ({ "cCount": 10, "gCountMin": 1, "gCountMax": 100, "dCount": 2000, "dCountCompanyMax": 100,
                       "dGroupMin": 5, "dGroupMax": 100 })

    readonly property string nameCharacters: "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"

    function randInt(min, max) {
        return min + Math.floor(Math.random() * (max - min + 1));
    }
    // Integers in [min, max], more of them near min.
    function randIntGeometric(min, max) {
        var value = min + Math.floor(Math.log(1 - Math.random()) / Math.log(0.9));
        return Math.min(max, value);
    }
    function randIntDbl(min, max) {
        return min + Math.floor(Math.random() * Math.random() * (max - min + 1));
    }
    function companyRndAS() {
        var access = Math.random() < 0.5;
        App.log("CAS:", access);
        return access;
    }
    function groupRndAS() {
        return Math.random() < 0.8;
    }
    function deviceInOtherGroups() {
        return Math.random() < 0.1;
    }
    function rndDevName() {
        var name = "";
        var length = randInt(5, 6);
        for (var i = 0; i < length; ++i)
            name += nameCharacters.charAt(randInt(0, nameCharacters.length - 1));
        return name;
    }
    // Up to `count` distinct members of the list, never `except`.
    function getRandomFrom(list, count, except) {
        var pool = list.filter(function (id) { return id !== except; });
        var picked = [];
        while (picked.length < count && pool.length > 0)
            picked.push(pool.splice(randInt(0, pool.length - 1), 1)[0]);
        return picked;
    }

    function genarate() {
        App.log("==================================================");
        console.time("GENERATE TREE");
        var newDevices = [], newHuxDevices = [], newCompanies = [], newGroups = [], newCids = [], newGids = [];
        var newStructure = [], newHuxTree = [], newCgids = {}, newHuxCgids = {};
        var groupId = 0;
        for (var c = 1; c <= s.cCount; ++c) {
            var company = { "id": c, "name": "Company" + c, "access": companyRndAS(), "groups": [] };
            newCompanies.push(company);
            newStructure.push(company);
            newCids.push(c);
            newCgids[c] = [];
            if (company.access)
                newHuxCgids[c] = [];
            var groupCount = randInt(s.gCountMin, s.gCountMax);
            for (var g = 1; g <= groupCount; ++g) {
                var group = { "id": ++groupId, "name": ["Group", "-", c, "-", g].join(""),
                              "access": company.access && groupRndAS(),
                              "devicesCount": randInt(s.dGroupMin, s.dGroupMax) };
                newGroups.push(group);
                newGids.push(group.id);
                newCgids[c].push(group.id);
                company.groups.push(group);
                if (company.access && group.access)
                    newHuxCgids[c].push(group.id);
            }
            if (company.access)
                newHuxTree.push(company);
        }
        App.log("COMPANIES:", newCompanies.length, "GROUPS:", newGroups.length);
        App.log("cgids:", JSON.stringify(newCgids));
        App.log("hux_cgids:", JSON.stringify(newHuxCgids));
        console.time("GENERATE_DEVICES");
        var companyIndex = 0;
        var inCompany = 0;
        var companyLimit = randInt(1, s.dCountCompanyMax);
        for (var d = 1; d <= s.dCount; ++d) {
            if (inCompany >= companyLimit) {
                inCompany = 0;
                companyLimit = randInt(1, s.dCountCompanyMax);
                if (++companyIndex >= newCompanies.length) {
                    companyIndex = 0;
                    App.log("Rotate Company START");
                } else {
                    App.log("increase company_index to", companyIndex);
                }
            }
            ++inCompany;
            var owner = newCompanies[companyIndex];
            var ownGroups = newCgids[owner.id];
            var first = ownGroups[randInt(0, ownGroups.length - 1)];
            var deviceGroups = [first];
            if (deviceInOtherGroups())
                deviceGroups = deviceGroups.concat(getRandomFrom(ownGroups, randInt(1, 3), first));
            var device = { "name": rndDevName(), "id": d, "cid": owner.id, "groups": deviceGroups };
            newDevices.push(device);
            var reachable = owner.access && deviceGroups.some(function (id) {
                return newHuxCgids[owner.id].indexOf(id) >= 0;
            });
            if (reachable)
                newHuxDevices.push(device);
        }
        devices = newDevices;
        hux_devices = newHuxDevices;
        companies = newCompanies;
        groups = newGroups;
        cids = newCids;
        gids = newGids;
        structure = newStructure;
        hux_tree = newHuxTree;
        cgids = newCgids;
        hux_cgids = newHuxCgids;
        App.log("DEVICES-2", devices.length, hux_devices.length);
        console.timeEnd("GENERATE_DEVICES");
        console.timeEnd("GENERATE TREE");
    }

    // The spread of randIntDbl over a million draws.
    function genarate2() {
        var buckets = [];
        for (var b = 0; b < 100; ++b)
            buckets.push(0);
        for (var i = 0; i < 1000000; ++i)
            ++buckets[randIntDbl(0, 99)];
        App.log("randIntDbl histogram:", JSON.stringify(buckets));
    }
}
