.pragma library

// Coordinate mapping and anchor views over any {x, y, width, height}.

function _num(v) { return typeof v === "number" && !isNaN(v) ? v : 0; }

function CoordinateMapper(x_shift, y_shift, width, height) {
    this.x_shift = _num(x_shift);
    this.y_shift = _num(y_shift);
    this.width = _num(width);
    this.height = _num(height);
}
CoordinateMapper.prototype.x = function (value) { return _num(value) + this.x_shift; };
CoordinateMapper.prototype.y = function (value) { return _num(value) + this.y_shift; };
CoordinateMapper.prototype.x2 = function (value) { return _num(value) + this.x_shift + this.width; };
CoordinateMapper.prototype.y2 = function (value) { return _num(value) + this.y_shift + this.height; };

// h: 0 left, 0.5 centre, 1 right; v likewise from the top.
function _makeAnchorView(h, v) {
    return function (rect, x_shift, y_shift) {
        var xs = _num(x_shift), ys = _num(y_shift);
        Object.defineProperty(this, "x", {
            get: function () { return rect.x + rect.width * h + xs; },
            set: function (value) { rect.x = value - xs - rect.width * h; }
        });
        Object.defineProperty(this, "y", {
            get: function () { return rect.y + rect.height * v + ys; },
            set: function (value) { rect.y = value - ys - rect.height * v; }
        });
        Object.defineProperty(this, "width", {
            get: function () { return rect.width; },
            set: function (value) { var ax = rect.x + rect.width * h; rect.width = value; rect.x = ax - value * h; }
        });
        Object.defineProperty(this, "height", {
            get: function () { return rect.height; },
            set: function (value) { var ay = rect.y + rect.height * v; rect.height = value; rect.y = ay - value * v; }
        });
    };
}

var CsTopLeft = _makeAnchorView(0, 0);
var CsTopHCenter = _makeAnchorView(0.5, 0);
var CsTopRight = _makeAnchorView(1, 0);
var CsVCenterLeft = _makeAnchorView(0, 0.5);
var CsVCenterHCenter = _makeAnchorView(0.5, 0.5);
var CsVCenterRight = _makeAnchorView(1, 0.5);
var CsBottomLeft = _makeAnchorView(0, 1);
var CsBottomHCenter = _makeAnchorView(0.5, 1);
var CsBottomRight = _makeAnchorView(1, 1);

function anchor(rect, edge, toEdge, constraintRect) { return rect; }

function traceRect(rect, name) {
    var n = name === undefined ? rect.objectName : name;
    var parts = "";
    var fields = ["x", "y", "width", "height"];
    for (var i = 0; i < fields.length; ++i) {
        var v = rect[fields[i]];
        if (typeof v === "function")
            v = v.call(rect);
        if (typeof v === "number")
            parts += (parts.length ? "; " : "") + fields[i] + " = " + v;
    }
    console.log("[" + n + "](" + parts + ")");
}
