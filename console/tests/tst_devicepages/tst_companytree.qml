import QtQuick 2.12
import QtTest 1.12
import "qrc:/models"
import "../../../portal/tests/tst_portalservices"
import "TreeNodes.js" as TreeNodes

TestCase {
    id: testCase
    name: "CompanyTree"

    PortalSession { id: session }

    Component {
        id: treeComponent
        Item {
            property alias structure: structure
            property alias manager: manager
            Structure { id: structure }
            CompanyXTreeDataManager { id: manager; structure: structure }
        }
    }

    SignalSpy { id: setDataSpy; signalName: "setDataSiglal" }
    SignalSpy { id: errorSpy; signalName: "errors" }

    function cleanup() {
        fakePortal.clearFaults();
        nativeSide.clear();
    }

    // A structure and its manager with the tree answered as given.
    function loadedTree(customers) {
        session.start(0);
        if (customers)
            fakePortal.answerNext(200, TreeNodes.treeAnswer(customers));
        var tree = createTemporaryObject(treeComponent, testCase);
        verify(tree);
        setDataSpy.target = tree.structure;
        errorSpy.target = tree.structure;
        tryVerify(function () { return tree.structure.loaded && !tree.structure.loading; }, 30000,
                  "the tree is loaded");
        setDataSpy.clear();
        errorSpy.clear();
        return tree;
    }

    function openStates(model) {
        var out = [];
        for (var i = 0; i < model.count; ++i)
            out.push(model.get(i).isOpen);
        return out;
    }

    function test_treeFromThePortal() {
        var tree = loadedTree(null);
        compare(tree.structure.getCIDs(), [12]);
        compare(tree.manager.exportModel.get(0).extraData.name, "Acme");
        compare(tree.manager.exportModel.get(0).isActive, false);
        compare(tree.manager.loading, false);
    }

    function test_smallTreesOpenEveryCustomer_data() {
        return [
            { tag: "49 groups", sizes: [20, 20, 9], open: [true, true, true] },
            { tag: "50 groups", sizes: [20, 20, 10], open: [false, false, false] }
        ];
    }

    function test_smallTreesOpenEveryCustomer(data) {
        var tree = loadedTree(data.sizes.map(function (size, i) { return { "id": i + 1, "groups": TreeNodes.names(size) }; }));
        compare(tree.manager.exportModel.count, 3);
        compare(openStates(tree.manager.exportModel), data.open);
    }

    function test_nameFilterKeepsCustomersWithMatchingGroups() {
        var tree = loadedTree([{ "id": 1, "groups": ["Accounting", "Sales", "Backoffice accounts"] },
                               { "id": 2, "groups": ["Sales"] }]);
        tree.manager.filterByName("acc");
        var filtered = tree.manager.filteredModel;
        compare(filtered.count, 1);
        compare(filtered.get(0).extraData.id, 1);
        compare(filtered.get(0).nodes.map(function (g) { return g.extraData.name; }),
                ["Accounting", "Backoffice accounts"]);
        compare(filtered.get(0).isOpen, true);
        tree.manager.filterByName("");
        compare(filtered.count, 0);
    }

    function test_idsAndAddData() {
        var tree = loadedTree([{ "id": 1, "groups": ["A", "B"] }, { "id": 2, "groups": [] }]);
        var structure = tree.structure;
        compare(structure.getCIDs(), [1, 2]);
        compare(structure.getCGIDs(), { "1": [100, 101], "2": [] });
        verify(structure.cacheCIDs !== null && structure.cacheCGIDs !== null);

        structure.addData(TreeNodes.treeNodes([{ "id": 1, "groups": ["C"] }]));
        compare(structure.getDataList().count, 2);
        compare(structure.cacheCIDs, null);
        compare(structure.cacheCGIDs, null);

        structure.addData(TreeNodes.treeNodes([{ "id": 3, "groups": ["D"] }, { "id": 3, "groups": ["E"] }]));
        compare(structure.getCIDs(), [1, 2, 3]);
        compare(structure.getData().length, 3);
        compare(structure.makeCIDsFromJsonTree(TreeNodes.treeNodes([{ "id": 5, "groups": [] }, { "id": 5, "groups": [] }])),
                [5]);
        compare(Object.keys(structure.makeTreeToObj(structure.getData())), ["1", "2", "3"]);
    }

    // A reload that fails keeps the tree the view shows.
    function test_failedReloadKeepsTheTree_data() {
        return [
            { tag: "no connection", fault: "NoAnswer", text: "No connection" },
            { tag: "not JSON", fault: "NotJson", text: "Server return wrong bad data" },
            { tag: "tree not a list", answer: "{\"treeNodes\": {}}", text: "Server return wrong bad data" }
        ];
    }

    function test_failedReloadKeepsTheTree(data) {
        var tree = loadedTree([{ "id": 1, "groups": ["A"] }]);
        if (data.fault)
            verify(fakePortal.setFault("Tree", data.fault));
        else
            fakePortal.answerNext(200, data.answer);
        tree.manager.reloadData();
        tryCompare(setDataSpy, "count", 1, 30000);
        compare(tree.structure.getDataList().count, 1);
        compare(tree.manager.exportModel.count, 1);
        compare(errorSpy.count, 1);
        compare(errorSpy.signalArguments[0][0], data.text);
        compare(tree.structure.loading, false);
    }
}
