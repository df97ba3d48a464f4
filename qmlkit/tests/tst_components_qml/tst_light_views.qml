import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"

Item {
    id: page
    width: 400
    height: 300

    ListModel {
        id: rows
        Component.onCompleted: { for (var i = 0; i < 7; ++i) append({ "itemText": "row " + i }); }
    }

    PageList { id: pager; width: 300; height: 90; model: rows; itemsOnPage: 3 }

    LiteHorizontalTabView {
        id: tabs
        y: 100
        width: 300
        height: 150
        model: 4
        tabDelegate: Rectangle { width: 60; height: 48; color: ListView.isCurrentItem ? "red" : "white" }
        contentDelegate: Rectangle { width: tabs.width; height: 100 }
    }

    TestCase {
        name: "LightViews"
        when: windowShown

        function test_pages() {
            tryCompare(pager, "pageCount", 3);
            verify(pager.atTheBegining);
            pager.nextPage();
            pager.nextPage();
            verify(pager.atTheEnd);
            verify(!pager.thereIsNextPage);
            var pages = findChild(pager, "PageList_pages");
            tryVerify(function () { return pages.itemAtIndex(2) !== null; }, 2000);
            var lastPage = pages.itemAtIndex(2);
            compare(lastPage.count, 1);
            tryVerify(function () { return lastPage.itemAtIndex(0) !== null; }, 2000);
            compare(lastPage.itemAtIndex(0).item.text, "row 6");
            var lastFilter = lastPage.model;
            compare(lastFilter.startIndex, 6);
            rows.remove(5, 2);
            tryCompare(pager, "pageCount", 2);
            tryVerify(function () { return lastFilter.startIndex === undefined; }, 2000, "third page object destroyed");
            compare(pager.itemsCount, 5);
        }

        function test_tabsFollowContent() {
            var contents = findChild(tabs, "LiteHorizontalTabView_contents");
            contents.currentIndex = 2;
            compare(tabs.currentIndex, 2);
            compare(findChild(tabs, "LiteHorizontalTabView_tabs").currentIndex, 2);
            tabs.nextItem();
            compare(contents.currentIndex, 3);
        }
    }
}
