import QtQuick 2.12

// The company tree of the device page's drawer: it narrows the device list to
// one customer or one group. Until the tree view comes it selects nothing.
Item {
    id: companyTree

    // The page's Structure, whose tree data manager feeds the tree.
    property var structureModel: null
    // The extraData of the selected node; null for "All Devices".
    property var currentData: null

    signal nodeClicked()
    signal nodeFinalSelected()

    function pathToData() { return null; }
    function reset() { currentData = null; }
    function setCurrentPath(path) {}
    function getCurrentData() { return currentData; }
}
