import QtQuick 2.12

// Ring progress drawn on a canvas: a background ring and an arc of
// `percentage` of `spanAngle` from `startAngle` (degrees, clockwise).
Canvas {
    id: root
    property color color: "white"
    property color backgroundColor: "#7fffffff"
    property real thickness: 10
    property real startAngle: 270
    property real spanAngle: 360
    property real percentage: 0
    property real foregroundOpacity: 1

    onColorChanged: requestPaint()
    onBackgroundColorChanged: requestPaint()
    onThicknessChanged: requestPaint()
    onStartAngleChanged: requestPaint()
    onSpanAngleChanged: requestPaint()
    onPercentageChanged: requestPaint()
    onForegroundOpacityChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var r = Math.min(width, height) / 2 - thickness / 2;
        if (r <= 0)
            return;
        var a0 = startAngle * Math.PI / 180;
        var span = spanAngle * Math.PI / 180;
        ctx.lineWidth = thickness;
        ctx.beginPath();
        ctx.strokeStyle = backgroundColor;
        ctx.arc(width / 2, height / 2, r, a0, a0 + span, false);
        ctx.stroke();
        ctx.globalAlpha = foregroundOpacity;
        ctx.beginPath();
        ctx.strokeStyle = color;
        ctx.arc(width / 2, height / 2, r, a0, a0 + span * Math.max(0, Math.min(1, 1 - percentage)), false);
        ctx.stroke();
    }
}
