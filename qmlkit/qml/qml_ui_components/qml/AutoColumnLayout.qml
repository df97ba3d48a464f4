import QtQuick 2.12

// Children dealt into columns of at least minColumnWidth.
Item {
    id: root

    property int spacing: 0
    property int minColumnWidth: 0
    readonly property int columnsCount: _columns.length
    property int maxColumnCount: 0
    property var _columns: []
    property var _recorded: []

    function getVisibleChildList() {
        var list = [];
        for (var i = 0; i < children.length; ++i)
            if (children[i].visible)
                list.push(children[i]);
        return list;
    }

    function getColumNumber(viewWidth, spacing, minColumnWidth) {
        return Math.max(1, Math.floor((viewWidth + spacing) / (minColumnWidth + spacing)));
    }

    function calculateColumns(viewWidth, spacing, minColumnWidth, maxColumns) {
        var count = getColumNumber(viewWidth, spacing, minColumnWidth);
        if (maxColumns > 0)
            count = Math.min(count, maxColumns);
        var rest = viewWidth - spacing * (count - 1);
        var columns = [];
        var x = 0;
        for (var c = 0; c < count; ++c) {
            var w = Math.floor(rest / (count - c));
            rest -= w;
            columns.push({ "x": x, "width": w, "items": [] });
            x += w + spacing;
        }
        return columns;
    }

    function updateChildrenList() {
        var visible = getVisibleChildList();
        var orderChanged = visible.length !== _recorded.length;
        var heightChanged = false;
        for (var i = 0; i < visible.length; ++i) {
            var rec = _recorded[i];
            if (!rec || rec.item !== visible[i] || rec.visible !== visible[i].visible)
                orderChanged = true;
            else if (rec.height !== visible[i].height)
                heightChanged = true;
        }
        _recorded = visible.map(function (c) { return { "item": c, "visible": c.visible, "height": c.height }; });
        return { "order": orderChanged, "height": heightChanged };
    }

    function recalculateAll(children, columns) {
        for (var c = 0; c < columns.length; ++c)
            columns[c].items = [];
        for (var k = 0; k < children.length; ++k)
            columns[k % columns.length].items.push(children[k]);
        recalculateXY(columns);
    }
    function recalculateX(columns) {
        for (var c = 0; c < columns.length; ++c)
            for (var i = 0; i < columns[c].items.length; ++i) {
                columns[c].items[i]._acX = columns[c].x;
                columns[c].items[i]._acWidth = columns[c].width;
            }
    }
    function recalculateY(columns) {
        for (var c = 0; c < columns.length; ++c) {
            var y = 0;
            for (var i = 0; i < columns[c].items.length; ++i) {
                columns[c].items[i]._acY = y;
                y += columns[c].items[i].height + spacing;
            }
        }
    }
    function recalculateXY(columns) { recalculateX(columns); recalculateY(columns); }

    property var _places: []
    function layout() {
        var visible = getVisibleChildList();
        var changes = updateChildrenList();
        if (width <= 0 || minColumnWidth <= 0 || visible.length === 0) {
            _columns = [];
            _places = [];
            return;
        }
        var maxColumns = maxColumnCount > 0 ? Math.min(maxColumnCount, visible.length) : 0;
        var columns = calculateColumns(width, spacing, minColumnWidth, maxColumns);
        var places = [];
        for (var k = 0; k < visible.length; ++k) {
            var col = columns[k % columns.length];
            col.items.push(visible[k]);
        }
        for (var c = 0; c < columns.length; ++c) {
            var y = 0;
            for (var i = 0; i < columns[c].items.length; ++i) {
                places.push({ "item": columns[c].items[i], "x": columns[c].x, "y": y, "width": columns[c].width });
                y += columns[c].items[i].height + spacing;
            }
        }
        _columns = columns;
        _places = places;
    }

    function update() {
        var bottom = 0;
        for (var i = 0; i < _places.length; ++i) {
            var p = _places[i];
            if (p.item.x !== p.x) p.item.x = p.x;
            if (p.item.width !== p.width) p.item.width = p.width;
            if (p.item.y !== p.y) p.item.y = p.y;
            bottom = Math.max(bottom, p.y + p.item.height);
        }
        height = bottom;
    }

    function relayout() {
        if (!visible)
            return;
        layout();
        update();
    }

    onWidthChanged: relayout()
    onVisibleChanged: relayout()
    onChildrenChanged: relayout()
    onSpacingChanged: relayout()
    onMaxColumnCountChanged: relayout()
    onMinColumnWidthChanged: relayout()
    Component.onCompleted: relayout()
}
