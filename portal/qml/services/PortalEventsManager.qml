import QtQuick 2.12
import "qrc:/js/app.js" as App
import "AppEventManager"

// Applies the portal's change events, as its agregator hands them on merged,
// to the device page's company structure and device collection:
// - group, customer and access-scope changes fetch the tree again and bring
//   the structure in line with it: new customers go in through addData, the
//   others take their new groups, and the customers and groups that are gone
//   leave the structure and are announced with its removedCompanies and
//   removedGroups;
// - an access-scope change also loads the devices again;
// - a change of the devices' group links is announced with the group ids,
//   by groupsLinksChanged here and on AppEventManager, where the company
//   tree hears it;
// - device changes refresh the devices named, or load them all again when
//   none is named.
QtObject {
    id: manager

    property var structure: null
    property var deviceCollection: null
    // The PortalEventsAgregator whose merged events this manager applies.
    property var agregator: null

    signal groupsLinksChanged(var gids)

    // One tree fetch at a time; a change that comes during one fetches again
    // after it, so the last answer is never older than the last change.
    property bool _treeLoading: false
    property bool _treeAgain: false

    property Connections _events: Connections {
        target: manager.agregator
        ignoreUnknownSignals: true
        function onEventsReady(type, data) { manager.apply(type, data); }
    }

    function _log(text) {
        if (App.con)
            App.con.log(text);
    }

    function apply(type, data) {
        _log("PortalEventsManager: " + type);
        var event = data !== null && typeof data === "object" ? data : {};
        switch (type) {
        case "eventGroupsChanges":
        case "updateGroupsInfoByIds":
        case "eventCompaniesChanges":
            reloadTree();
            break;
        case "eventAccessScopeChanges":
            reloadTree();
            if (deviceCollection)
                deviceCollection.reload();
            break;
        case "eventDeviceGroupsLinksChanges":
            var gids = linkedGroupIds(event.deviceGroupsLinksChanges);
            groupsLinksChanged(gids);
            AppEventManager.groupsLinksChanged(gids);
            break;
        case "eventDevicesChanges":
            _applyDeviceChanges(event.deviceChanges);
            break;
        }
    }

    // The group ids of a links change: its entries' gid, or the ids
    // themselves.
    function linkedGroupIds(links) {
        var gids = [];
        (Array.isArray(links) ? links : []).forEach(function (entry) {
            var gid = entry !== null && typeof entry === "object" ? entry.gid : entry;
            if ((typeof gid === "number" || typeof gid === "string") && gids.indexOf(gid) < 0)
                gids.push(gid);
        });
        return gids;
    }

    function _applyDeviceChanges(changes) {
        if (!deviceCollection)
            return;
        var tokens = (Array.isArray(changes) ? changes : []).filter(function (token) {
            return typeof token === "string" && token.length > 0;
        });
        if (tokens.length > 0)
            deviceCollection.updateDevicesByTokens(tokens);
        else
            deviceCollection.reload();
    }

    function reloadTree() {
        if (!structure)
            return;
        if (_treeLoading) {
            _treeAgain = true;
            return;
        }
        _treeLoading = true;
        structure.dataProvider.load(function (nodes) {
            _treeLoading = false;
            // A failed fetch was told by the provider; the tree stays.
            if (nodes !== false)
                applyTree(nodes);
            if (_treeAgain) {
                _treeAgain = false;
                reloadTree();
            }
        });
    }

    // Brings the structure in line with a tree fetched anew.
    function applyTree(nodes) {
        var fresh = structure.makeTreeToObj(nodes);
        var freshGroups = structure.makeCGIDsFromJsonTree(nodes);
        var known = structure.getCIDs();
        var knownGroups = structure.getCGIDs(true);

        var removedCompanies = known.filter(function (cid) { return fresh[cid] === undefined; });
        // Groups of a customer that is gone go with it.
        var removedGroups = [];
        known.forEach(function (cid) {
            if (fresh[cid] === undefined)
                return;
            (knownGroups[cid] || []).forEach(function (gid) {
                if (freshGroups[cid].indexOf(gid) < 0)
                    removedGroups.push(gid);
            });
        });
        var added = nodes.filter(function (node) {
            return node && node.extraData && known.indexOf(node.extraData.id) < 0;
        });

        if (added.length > 0)
            structure.addData(added);
        structure.retainData(nodes);
        structure.invalidateCIDs();
        structure.invalidateCGIDs();

        if (removedCompanies.length > 0)
            structure.removedCompanies(removedCompanies);
        if (removedGroups.length > 0)
            structure.removedGroups(removedGroups);
    }
}
