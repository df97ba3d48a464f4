import QtQuick 2.12
import "qrc:/qml_styles/Styles"

// The box of an arrow tooltip: a bordered body with a pointer on one side.
Item {
    id: root

    property var styles: Styles.featchStyle("default_tooltip.arrow_tooltip")
    property string text: ""
    property int arrowLength: styles ? styles.arrowLength : 10
    property int arrowWidth: styles ? styles.arrowWidth : 10
    property real arrowNormalX: 0
    property real arrowNormalY: 1
    property real arrowPosition: isArrowVertical ? width / 2 : height / 2
    readonly property real _norm: Math.max(Math.abs(arrowNormalX), Math.abs(arrowNormalY))
    readonly property real normalizedArrowNormalX: _norm === 0 ? 0 : arrowNormalX / _norm
    readonly property real normalizedArrowNormalY: _norm === 0 ? 0 : arrowNormalY / _norm
    readonly property bool isArrowVertical: normalizedArrowNormalY >= 1 || normalizedArrowNormalY <= -1
    readonly property bool isArrowHorizontal: !isArrowVertical
    property alias url: label.url
    property alias dataSource: label.dataSource

    readonly property var _shadow: styles ? styles.shadow : undefined
    readonly property bool _shadowOn: styles ? styles.shadowEnabled === true : false
    readonly property real _padLeft: _shadow && _shadow.horizontalOffset - _shadow.radius < 0 ? Math.abs(_shadow.horizontalOffset - _shadow.radius) : 0
    readonly property real _padRight: _shadow && _shadow.horizontalOffset + _shadow.radius > 0 ? _shadow.horizontalOffset + _shadow.radius : 0
    readonly property real _padTop: _shadow && _shadow.verticalOffset - _shadow.radius < 0 ? Math.abs(_shadow.verticalOffset - _shadow.radius) : 0
    readonly property real _padBottom: _shadow && _shadow.verticalOffset + _shadow.radius > 0 ? _shadow.verticalOffset + _shadow.radius : 0
    readonly property var _textStyle: styles ? styles.text : undefined
    readonly property real _hm: _textStyle ? _textStyle.horizontalMarnings : 12
    readonly property real _vm: _textStyle ? _textStyle.verticalMarnings : 8
    readonly property real _bw: styles ? styles.border.width : 1

    width: label.implicitWidth + 2 * _hm + 2 * _bw + (isArrowHorizontal ? arrowLength : 0)
    height: label.implicitHeight + 2 * _vm + 2 * _bw + (isArrowVertical ? arrowLength : 0)

    // The body rectangle inside the delegate (the side with the pointer is shorter).
    readonly property rect bodyRect: {
        var x = 0, y = 0, w = width, h = height;
        if (isArrowVertical) {
            h -= arrowLength;
            if (normalizedArrowNormalY < 0) y = arrowLength;
        } else {
            w -= arrowLength;
            if (normalizedArrowNormalX <= 0) x = arrowLength;
        }
        return Qt.rect(x, y, w, h);
    }

    Canvas {
        id: canvas
        x: -root._padLeft
        y: -root._padTop
        width: root.width + root._padLeft + root._padRight
        height: root.height + root._padTop + root._padBottom
        renderTarget: Canvas.Image
        renderStrategy: Canvas.Immediate
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            if (root._shadowOn && root._shadow) {
                ctx.shadowColor = root._shadow.color;
                ctx.shadowOffsetX = root._shadow.horizontalOffset;
                ctx.shadowOffsetY = root._shadow.verticalOffset;
                ctx.shadowBlur = root._shadow.radius;
            }
            var bw = root._bw;
            ctx.strokeStyle = root.styles ? root.styles.border.color : "grey";
            ctx.lineWidth = bw;
            ctx.fillStyle = root.styles ? root.styles.bgColor : "white";
            var ox = root._padLeft + bw / 2, oy = root._padTop + bw / 2;
            var b = root.bodyRect;
            var x1 = ox + b.x, y1 = oy + b.y, x2 = ox + b.x + b.width - bw, y2 = oy + b.y + b.height - bw;
            var len = root.arrowLength;
            var side = root.isArrowVertical ? (x2 - x1) : (y2 - y1);
            var half = Math.min(root.arrowWidth, side) / 2;
            var along = root.arrowPosition + (root.isArrowVertical ? ox : oy);
            var lo = (root.isArrowVertical ? x1 : y1) + half, hi = (root.isArrowVertical ? x2 : y2) - half;
            along = Math.max(lo, Math.min(hi, along));
            ctx.beginPath();
            ctx.moveTo(x1, y1);
            if (root.isArrowVertical && root.normalizedArrowNormalY < 0) {
                ctx.lineTo(along - half, y1); ctx.lineTo(along, y1 - len); ctx.lineTo(along + half, y1);
            }
            ctx.lineTo(x2, y1);
            if (root.isArrowHorizontal && root.normalizedArrowNormalX > 0) {
                ctx.lineTo(x2, along - half); ctx.lineTo(x2 + len, along); ctx.lineTo(x2, along + half);
            }
            ctx.lineTo(x2, y2);
            if (root.isArrowVertical && root.normalizedArrowNormalY >= 0) {
                ctx.lineTo(along + half, y2); ctx.lineTo(along, y2 + len); ctx.lineTo(along - half, y2);
            }
            ctx.lineTo(x1, y2);
            if (root.isArrowHorizontal && root.normalizedArrowNormalX <= 0) {
                ctx.lineTo(x1, along + half); ctx.lineTo(x1 - len, along); ctx.lineTo(x1, along - half);
            }
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
        }
    }

    HtmlText {
        id: label
        x: root.bodyRect.x + root._bw + root._hm
        y: root.bodyRect.y + root._bw + root._vm
        styles: root._textStyle
        wrapMode: Text.NoWrap
        text: replace_regexp(root.text)
    }

    function _repaint() { if (visible) canvas.requestPaint(); }
    onArrowPositionChanged: _repaint()
    onArrowWidthChanged: _repaint()
    onArrowLengthChanged: _repaint()
    onNormalizedArrowNormalXChanged: _repaint()
    onNormalizedArrowNormalYChanged: _repaint()
    onStylesChanged: _repaint()
    onWidthChanged: _repaint()
    onHeightChanged: _repaint()
    onVisibleChanged: _repaint()
}
