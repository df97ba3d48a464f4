import QtQuick 2.12

// Cuts a list model into pages of itemsOnPage rows and flips between them.
Item {
    id: root

    property var model
    readonly property int pageCount: _pageCount
    readonly property int itemsCount: _count
    property int itemsOnPage: 3
    property Component delegate: Text {
        width: pages.width
        height: pages.height / root.itemsOnPage
        text: rowData && rowData.itemText !== undefined ? rowData.itemText : ""
    }
    readonly property bool atTheEnd: currentPage >= pageCount - 1
    readonly property bool atTheBegining: currentPage === 0
    readonly property bool thereIsNextPage: pageCount > 0 && !atTheEnd
    readonly property bool thereIsPreviousPage: pageCount > 0 && !atTheBegining
    property alias currentPage: pages.currentIndex
    property real switchVelocity: width * 8
    property alias spacing: pages.spacing
    property int _count: 0
    property int _pageCount: 0

    function _rowCount() {
        if (!model) return 0;
        if (typeof model.count === "number") return model.count;
        if (typeof model.rowCount === "function") return model.rowCount();
        return 0;
    }
    function preparePages() {
        _count = _rowCount();
        var needed = itemsOnPage > 0 ? Math.ceil(_count / itemsOnPage) : 0;
        if (needed !== _pageCount)
            _pageCount = needed;
    }
    function nextPage() { if (currentPage < pageCount - 1) pages.currentIndex += 1; }
    function previousPage() { if (currentPage > 0) pages.currentIndex -= 1; }

    Timer { id: later; interval: 0; onTriggered: root.preparePages() }
    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onRowsInserted() { later.restart(); }
        function onRowsRemoved() { later.restart(); }
        function onModelReset() { later.restart(); }
        function onCountChanged() { later.restart(); }
        function onModificationDone() { root.preparePages(); }
    }
    onModelChanged: preparePages()
    onItemsOnPageChanged: preparePages()
    Component.onCompleted: preparePages()

    ListView {
        id: pages
        objectName: "PageList_pages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        interactive: false
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveVelocity: root.switchVelocity
        cacheBuffer: width
        clip: true
        activeFocusOnTab: true
        model: root._pageCount
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 100 } }
        displaced: Transition { NumberAnimation { property: "x"; duration: 100 } }
        delegate: ListView {
            readonly property int pageIndex: index
            readonly property int startIndex: index * root.itemsOnPage
            width: pages.width
            height: pages.height
            interactive: false
            model: Math.max(0, Math.min(root.itemsOnPage, root._count - startIndex))
            delegate: Loader {
                readonly property int rowIndex: startIndex + index
                readonly property var rowData: root.model && typeof root.model.get === "function" ? root.model.get(rowIndex) : undefined
                sourceComponent: root.delegate
            }
        }
    }
}
