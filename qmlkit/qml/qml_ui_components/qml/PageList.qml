import QtQuick 2.12
import QmlExtentions 1.0

// Cuts a list model into pages of itemsOnPage rows and flips between them.
// Each page is a row {pageIndex, filter} of a QmlListModel whose filter is a
// QmlListPageFilterModel over `model`.
Item {
    id: root

    property var model
    readonly property int pageCount: _pages.count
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
    property QmlListModel _pages: QmlListModel {}

    function _rowCount() {
        if (!model) return 0;
        if (typeof model.count === "number") return model.count;
        if (typeof model.rowCount === "function") return model.rowCount();
        return 0;
    }
    function _destroyPages(from) {
        for (var i = _pages.count - 1; i >= from; --i) {
            var filter = _pages.get(i).filter;
            _pages.remove(i);
            filter.destroy();
        }
    }
    function _filterOf(page) { return page >= 0 && page < _pages.count ? _pages.get(page).filter : null; }
    function preparePages() {
        _count = _rowCount();
        var needed = itemsOnPage > 0 ? Math.ceil(_count / itemsOnPage) : 0;
        if (needed < _pages.count)
            _destroyPages(needed);
        for (var i = _pages.count; i < needed; ++i)
            _pages.append({ "pageIndex": i, "filter": filterComponent.createObject(root, { "pageIndex": i }) });
    }

    Component {
        id: filterComponent
        QmlListPageFilterModel {
            property int pageIndex: 0
            sourceModel: root.model
            startIndex: pageIndex * root.itemsOnPage
            itemCount: root.itemsOnPage
            Component.onCompleted: update()
        }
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
    onModelChanged: { _destroyPages(0); preparePages(); }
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
        model: root._pages
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 100 } }
        displaced: Transition { NumberAnimation { property: "x"; duration: 100 } }
        delegate: ListView {
            id: pageView
            readonly property int pageIndex: index
            readonly property int startIndex: pageIndex * root.itemsOnPage
            width: pages.width
            height: pages.height
            interactive: false
            model: root._filterOf(index)
            delegate: Loader {
                readonly property int rowIndex: pageView.startIndex + index
                readonly property var rowData: model
                sourceComponent: root.delegate
            }
        }
    }
}
