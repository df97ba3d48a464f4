import QtQuick 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// A two-column table (label, value) with striped rows, as high as its rows;
// the page around it scrolls. Cell texts are data: they are shown escaped,
// never as markup. Only the rows whose "key" is in markupKeys carry a page of
// the model's own, whose $(error_color) and $(link_color) take the style's
// colours.
Rectangle {
    id: root

    readonly property string left_columnKey: "fieldId"
    readonly property string right_columnKey: "value"
    property var styles: Styles.featchStyle("device_info_zebra_list_view")
    property color borderColor: styles ? styles.border_color : "#DFDFDF"
    property int borderWidth: styles ? styles.border_width : 1
    property string sectionProperty: ""
    property int sectionCriteria: ViewSection.FullString
    property Component sectionDelegate: Item { height: 0 }
    property var markupKeys: []
    property alias model: list.model
    property alias count: list.count

    // Where the two columns meet: a percentage of the width, or pixels,
    // kept between 5 % and 95 % of the width.
    readonly property real splitPosition: {
        var width = list.width;
        var position = styles ? styles.centerPosition : undefined;
        var percent = Misc.extractPercentageValue(position);
        var at = width / 2;
        if (percent !== undefined)
            at = width * Number(percent) / 100;
        else if (typeof position === "number")
            at = position;
        return Math.max(width * 0.05, Math.min(width * 0.95, at));
    }

    function _cellText(value) {
        return typeof value === "string" && root.visible ? value : "";
    }

    width: parent ? parent.width : 0
    height: list.contentHeight + 2 * borderWidth
    color: styles ? styles.global_background_color : "#FFFFFF"
    border.color: borderColor
    border.width: borderWidth

    ListView {
        id: list
        objectName: "ZebraListView_list"
        x: root.borderWidth
        y: root.borderWidth
        width: root.width - 2 * root.borderWidth
        height: contentHeight
        interactive: false
        section.property: root.sectionProperty
        section.criteria: root.sectionCriteria
        section.delegate: root.sectionDelegate

        delegate: Rectangle {
            id: row
            readonly property bool oddStripe: {
                if (root.sectionProperty !== "") {
                    var group = Math.round(Number(model[root.sectionProperty]));
                    return !isNaN(group) && group % 2 === 1;
                }
                return index % 2 === 1;
            }
            readonly property var rowStyle: root.styles ? (oddStripe ? root.styles.even : root.styles.odd) : undefined
            readonly property var leftStyle: rowStyle ? rowStyle.left_column : undefined
            readonly property var rightStyle: rowStyle ? rowStyle.right_column : undefined
            readonly property var leftValue: model[root.left_columnKey]
            readonly property var rightValue: model[root.right_columnKey]
            readonly property bool rightIsMarkup: root.markupKeys.indexOf(model.key) >= 0
            readonly property real halfBorder: root.borderWidth / 2
            readonly property real minHeight: root.styles ? root.styles.min_item_height : 24

            function margin(style, side) { return style ? style.margins[side] : (side === "left" || side === "right" ? 12 : 3); }
            function cellY(style, cell) {
                var alignment = style ? style.v_alignment : "top";
                if (alignment === "center")
                    return (row.height - cell.height) / 2;
                if (alignment === "bottom")
                    return row.height - cell.height - margin(style, "bottom");
                return margin(style, "top");
            }

            width: list.width
            height: Math.max(minHeight,
                             leftCell.height + margin(leftStyle, "top") + margin(leftStyle, "bottom"),
                             rightCell.height + margin(rightStyle, "top") + margin(rightStyle, "bottom"))
            color: rowStyle ? rowStyle.background_color : "#FFFFFF"

            HtmlText {
                id: leftCell
                objectName: "ZebraListView_left"
                x: row.margin(row.leftStyle, "left")
                y: row.cellY(row.leftStyle, leftCell)
                width: root.splitPosition - x - row.margin(row.leftStyle, "right") - row.halfBorder
                isDynamic: false
                styles: row.leftStyle ? row.leftStyle.text : undefined
                dataSource: ({ "value": root._cellText(row.leftValue) })
                text: replace_regexp("$(value)")
            }

            HtmlText {
                id: rightCell
                objectName: "ZebraListView_right"
                x: root.splitPosition + row.margin(row.rightStyle, "left") + row.halfBorder
                y: row.cellY(row.rightStyle, rightCell)
                width: row.width - x - row.margin(row.rightStyle, "right")
                isDynamic: false
                styles: row.rightStyle ? row.rightStyle.text : undefined
                readonly property var _colours: styles ? { "error_color": styles.normalState.errorColor,
                                                           "link_color": styles.normalState.linkColor } : {}
                dataSource: row.rightIsMarkup ? _colours : ({ "value": root._cellText(row.rightValue) })
                text: row.rightIsMarkup ? replace_regexp(root._cellText(row.rightValue)) : replace_regexp("$(value)")
            }
        }
    }

    Rectangle {
        objectName: "ZebraListView_split"
        x: list.x + root.splitPosition - width / 2
        y: list.y
        width: root.borderWidth
        height: list.height
        color: root.borderColor
    }
}
