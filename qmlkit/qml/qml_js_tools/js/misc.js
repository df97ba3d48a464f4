.pragma library

// Object, path, string and colour helpers shared by every QML file.

function getStack(skipNumber) {
    var stack = "";
    try { throw new Error(""); } catch (e) { stack = e.stack || ""; }
    var lines = stack.split("\n");
    lines.splice(0, 1 + (typeof skipNumber === "number" ? skipNumber : 0));
    return lines.join("\n");
}

function fetchFromObject(obj, prop) {
    if (obj === undefined)
        return undefined;
    if (typeof prop !== "string") {
        console.warn("[WARNING] Incorrect argument passed at:\n" + getStack(1));
        return undefined;
    }
    var keys = prop.split(".");
    var current = obj;
    for (var i = 0; i < keys.length; ++i) {
        if (current === undefined || current === null)
            return undefined;
        current = current[keys[i]];
    }
    return current;
}

function setPropertyOfObject(obj, prop, value) {
    if (obj === undefined)
        return false;
    var keys = String(prop).split(".");
    var current = obj;
    for (var i = 0; i < keys.length - 1; ++i) {
        current = current[keys[i]];
        if (current === undefined || current === null)
            return false;
    }
    current[keys[keys.length - 1]] = value;
    return true;
}

function set(root, path, value, delimiter) {
    var parts = String(path).split(delimiter === undefined ? "." : delimiter).filter(function (s) { return s.length > 0; });
    var current = root;
    for (var i = 0; i < parts.length - 1; ++i) {
        if (!current[parts[i]])
            current[parts[i]] = {};
        current = current[parts[i]];
    }
    if (parts.length > 0)
        current[parts[parts.length - 1]] = value;
    return value;
}

function fetchPropertyOfType(object, prop, type, defaultValue) {
    if (!isObject(object) || typeof prop !== "string" || typeof type !== "string")
        return defaultValue;
    var v = fetchFromObject(object, prop);
    return typeof v === type ? v : defaultValue;
}

function hasPropertyOfType(object, prop, type) {
    if (!isObject(object) || typeof prop !== "string")
        return false;
    var v = fetchFromObject(object, prop);
    return v !== undefined && typeof v === type;
}

function hasOwnNestedProperty(t, propertyPath) {
    if (!propertyPath)
        return false;
    var parts = propertyPath.split(".");
    var current = t;
    for (var i = 0; i < parts.length; ++i) {
        if (!isObject(current) || !Object.prototype.hasOwnProperty.call(current, parts[i]))
            return false;
        current = current[parts[i]];
    }
    return true;
}

function fetchByLink(source, source_object) {
    var m = String(source).match(/\$\([A-Z_a-z]{1}[\dA-Z_a-z]*((\.){1}[A-Z_a-z]{1}[\dA-Z_a-z]*)*\)/);
    if (!m)
        return undefined;
    var path = m[0].replace("$(", "").replace(")", "");
    var v = fetchFromObject(source_object, path);
    return v === undefined ? undefined : v;
}

// Fills "$(path)" placeholders from source_object. With escape, every value is
// HTML-escaped so that data cannot add markup to rich text.
function replaceByObjectData(source, source_object, escape) {
    return String(source).replace(/\$\([\dA-Z_a-z]*((\.){1}[\dA-Z_a-z]*)*\)/g, function (link) {
        var v = fetchFromObject(source_object, link.substring(2, link.length - 1));
        if (v === undefined)
            return link;
        return escape ? escapeHtml(String(v)) : v;
    });
}

function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

function replaceByObjectDataExt(source, source_object) {
    var result = String(source);
    var count = 0;
    var re = /\$\([\dA-Z_a-z]*((\.){1}[\dA-Z_a-z]*)*\)/;
    for (;;) {
        var m = result.match(re);
        if (!m)
            break;
        var v = fetchFromObject(source_object, m[0].substring(2, m[0].length - 1));
        if (v === undefined)
            break;
        result = result.replace(m[0], v);
        ++count;
    }
    return { "result": result, "modificationCount": count };
}

function clone(obj) {
    if (obj === undefined || obj === null || typeof obj !== "object") {
        if (typeof obj === "function" || typeof obj !== "object")
            return obj;
        return obj;
    }
    if (obj instanceof Date)
        return new Date(obj.getTime());
    if (Array.isArray(obj)) {
        var arr = [];
        for (var i = 0; i < obj.length; ++i)
            arr.push(clone(obj[i]));
        return arr;
    }
    if (obj instanceof Object) {
        var copy = {};
        for (var key in obj) {
            if (typeof obj.hasOwnProperty === "function") {
                if (obj.hasOwnProperty(key))
                    copy[key] = clone(obj[key]);
            } else if (typeof obj.hasProperty === "function") {
                if (obj.hasProperty(key))
                    copy[key] = clone(obj[key]);
            } else {
                copy[key] = clone(obj[key]);
            }
        }
        return copy;
    }
    throw new Error("Unable to copy obj! Its type isn't supported.");
}

function copyObject(obj) {
    var result = [];
    for (var key in obj)
        result[key] = obj[key];
    return result;
}

function restoreObjectByDefault(obj, defaultObj) {
    if (obj === undefined || obj === null)
        return defaultObj;
    for (var key in defaultObj) {
        var d = defaultObj[key];
        if (!(key in obj)) {
            obj[key] = clone(d);
        } else if (Array.isArray(d)) {
            if (!Array.isArray(obj[key]))
                obj[key] = clone(d);
            else
                mergeArraysWithConsideringOfValues(obj[key], d);
        } else if (isObject(d)) {
            if (!isObject(obj[key]))
                obj[key] = clone(d);
            else
                restoreObjectByDefault(obj[key], d);
        } else if (isObject(obj[key])) {
            obj[key] = clone(d);
        }
    }
    return obj;
}

function restoreObjectsTypesByTemplate(obj, template) {
    for (var key in template) {
        if (!(key in obj))
            continue;
        var a = isObject(obj[key]), b = isObject(template[key]);
        if (!a && !b)
            obj[key] = restoreType(obj[key], template[key]);
        else if (a && b)
            restoreObjectsTypesByTemplate(obj[key], template[key]);
    }
    return obj;
}

function restoreType(src, template) {
    if (typeof src !== "string")
        return src;
    if (typeof template === "boolean")
        return src === "true";
    if (typeof template === "number")
        return Number.isInteger(template) ? parseInt(src, 10) : parseFloat(src);
    return src;
}

function mergeArraysWithConsideringOfValues(toArray, fromArray) {
    for (var i = 0; i < fromArray.length; ++i) {
        if (hasEquivalentValue(toArray, fromArray[i]) < 0)
            toArray.push(fromArray[i]);
    }
    return toArray;
}

function _equivalent(a, b) {
    if (a === b)
        return true;
    if (Array.isArray(a) && Array.isArray(b))
        return areArraysEquivalent(a, b);
    if (isObject(a) && isObject(b) && !Array.isArray(a) && !Array.isArray(b))
        return areObjectsEquivalent(a, b);
    return false;
}

function hasEquivalentValue(array, value) {
    for (var i = 0; i < array.length; ++i) {
        if (_equivalent(array[i], value))
            return i;
    }
    return -1;
}

function areArraysEquivalent(array1, array2) {
    if (!Array.isArray(array1) || !Array.isArray(array2) || array1.length !== array2.length)
        return false;
    if (array1 === array2)
        return true;
    var used = [];
    for (var i = 0; i < array1.length; ++i) {
        var found = false;
        for (var j = 0; j < array2.length; ++j) {
            if (used[j])
                continue;
            if (_equivalent(array1[i], array2[j])) {
                used[j] = true;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

function areObjectsEquivalent(obj1, obj2) {
    if (!isObject(obj1) || !isObject(obj2))
        return false;
    var k1 = Object.keys(obj1), k2 = Object.keys(obj2);
    if (k1.length !== k2.length)
        return false;
    for (var i = 0; i < k1.length; ++i) {
        if (!(k1[i] in obj2) || !_equivalent(obj1[k1[i]], obj2[k1[i]]))
            return false;
    }
    return true;
}

function filterObject(obj, rule) {
    var r = typeof rule === "function" ? rule : function () { return true; };
    var result = {};
    var index = 0;
    for (var key in obj) {
        if (r(index++, key, obj[key]))
            result[key] = obj[key];
    }
    return result;
}

function objecForEach(obj, onItem) {
    var index = 0;
    var call = typeof onItem === "function";
    for (var key in obj) {
        if (call)
            onItem(index, key, obj[key]);
        ++index;
    }
    return index;
}

function sortArray(array, compare, maxItemNumber) {
    array.sort(typeof compare === "function" ? compare : function (a, b) { return a - b; });
    if (maxItemNumber === -1 || maxItemNumber === undefined)
        return array;
    return array.slice(0, maxItemNumber);
}

function sortObject(obj, compare, maxItemNumber) {
    var entries = [];
    for (var key in obj)
        entries.push({ "key": key, "value": obj[key] });
    entries.sort(typeof compare === "function" ? compare : function (a, b) { return a.key - b.key; });
    var result = {};
    for (var i = 0; i < entries.length; ++i) {
        if (maxItemNumber !== -1 && maxItemNumber !== undefined && i >= maxItemNumber)
            break;
        result[entries[i].key] = entries[i].value;
    }
    return result;
}

function remove_if(array, condition) {
    if (typeof condition !== "function" || !Array.isArray(array))
        return false;
    var removed = false;
    for (var i = array.length - 1; i >= 0; --i) {
        if (condition(array[i])) {
            array.splice(i, 1);
            removed = true;
        }
    }
    return removed;
}

function swapProperties(object1, prop1, object2, prop2) {
    var p2 = prop2 === undefined ? prop1 : prop2;
    if (!isObject(object1) || !isObject(object2) || !(prop1 in object1) || !(p2 in object2))
        return false;
    var tmp = object1[prop1];
    object1[prop1] = object2[p2];
    object2[p2] = tmp;
    return true;
}

function updatePropertyIfDifferes(object, property_, value) {
    if (!isObject(object) || !(property_ in object) || object[property_] === value)
        return false;
    object[property_] = value;
    return true;
}

function propertyNumber(obj) {
    if (obj === undefined)
        return 0;
    var n = 0;
    for (var key in obj)
        ++n;
    return n;
}

function listContains(list, value) {
    if (typeof list !== "object" || list === null)
        return false;
    return _listContains(list, value);
}

function _listContains(list, val) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i] === val)
            return true;
    }
    return false;
}

function recursiveSearch(root, objectName, depth) {
    var path = [];
    function search(node, level) {
        if (!isObject(node) || path.indexOf(node) >= 0)
            return undefined;
        if (node.objectName === objectName)
            return node;
        if (level === 0)
            return undefined;
        path.push(node);
        var next = (level === null || level === undefined) ? level : level - 1;
        for (var key in node) {
            var child;
            try { child = node[key]; } catch (e) { continue; }
            if (isObject(child)) {
                var found = search(child, next);
                if (found !== undefined) {
                    path.pop();
                    return found;
                }
            }
        }
        path.pop();
        return undefined;
    }
    if (!isObject(root))
        return undefined;
    return search(root, depth);
}

function findParent(initialNode, criteria) {
    if (!isObject(initialNode) || isEmpty(initialNode) && !initialNode.parent)
        return initialNode;
    var node = initialNode.parent;
    while (node && node !== initialNode) {
        if (criteria(node))
            return node;
        node = node.parent;
    }
    return undefined;
}

function findRootQmlObject(node) {
    var current = node;
    while (current && current.parent)
        current = current.parent;
    return current;
}

function getChildrenRect(children) {
    var r = { "x": 0, "y": 0, "width": 0, "height": 0, "maxWidth": 0, "maxHeight": 0 };
    if (!children || children.length === 0)
        return r;
    var x1 = Infinity, y1 = Infinity, x2 = -Infinity, y2 = -Infinity;
    for (var i = 0; i < children.length; ++i) {
        var c = children[i];
        x1 = Math.min(x1, c.x); y1 = Math.min(y1, c.y);
        x2 = Math.max(x2, c.x + c.width); y2 = Math.max(y2, c.y + c.height);
        r.maxWidth = Math.max(r.maxWidth, c.width);
        r.maxHeight = Math.max(r.maxHeight, c.height);
    }
    r.x = x1; r.y = y1; r.width = x2 - x1; r.height = y2 - y1;
    return r;
}

function getGlobalCoordinates(item, x, y) {
    var gx = x, gy = y;
    var current = item;
    while (current && current.parent !== null && current.parent !== undefined) {
        gx += current.x;
        gy += current.y;
        if (current.anchors) {
            gx += current.anchors.leftMargin || 0;
            gy += current.anchors.topMargin || 0;
        }
        current = current.parent;
    }
    return { "x": gx, "y": gy };
}

function isObject(obj) { return obj !== undefined && obj !== null && typeof obj === "object"; }
function isNotEmptyObject(obj) { return isObject(obj); }
function isObjectKeysNotEmpty(obj) { return isObject(obj) && Object.keys(obj).length > 0; }
function isEmpty(obj) {
    for (var key in obj) {
        if (Object.prototype.hasOwnProperty.call(obj, key))
            return false;
    }
    return true;
}
function isArray(obj) {
    if (typeof Array.isArray !== "function")
        Array.isArray = function (a) { return Object.prototype.toString.call(a) === "[object Array]"; };
    return Array.isArray(obj);
}
function isFunction(f) { return Object.prototype.toString.call(f) === "[object Function]"; }
function isString(value) { return typeof value === "string"; }
function isStringNotEmpty(value) { return typeof value === "string" && value.length > 0; }
function isStringJsonNotEmpty(value) { return isStringNotEmpty(value) && value !== "{}"; }
function isPercentageValue(value) { return typeof value === "string" && /^[\d]{1,}((\.){1}[\d]{1,}){0,1}\%$/.test(value); }
function extractPercentageValue(value) { return isPercentageValue(value) ? value.substring(0, value.indexOf("%")) : undefined; }

function convertToBool(value) {
    if (typeof value === "boolean")
        return value;
    if (typeof value === "number")
        return value > 0;
    if (value === "true" || value === "TRUE" || value === "True")
        return true;
    if (value === "false" || value === "FALSE" || value === "False")
        return false;
    return undefined;
}

function convertToNumber(value) {
    if (typeof value === "boolean")
        return value ? 1 : 0;
    if (typeof value === "number")
        return value;
    if (typeof value === "string" && /^[-+]{0,1}[\d]{1,}((\.){1}[\d]{1,}){0,1}$/.test(value))
        return Number(value);
    return undefined;
}

function tryConnectToSignal(signalFnuc, handler) {
    if (!signalFnuc || typeof signalFnuc.connect !== "function" || typeof signalFnuc.disconnect !== "function")
        return false;
    try {
        signalFnuc.connect(handler);
    } catch (e) {
        return false;
    }
    return true;
}

function isSignal(signalFnuc) {
    var noop = function () {};
    if (!tryConnectToSignal(signalFnuc, noop))
        return false;
    signalFnuc.disconnect(noop);
    return true;
}

function countCharMaches(str, charMachSet) {
    if (typeof str !== "string")
        return 0;
    var n = 0;
    for (var i = 0; i < str.length; ++i) {
        if (String(charMachSet).indexOf(str[i]) >= 0)
            ++n;
    }
    return n;
}

function splitIntoGroup(str, groupSize, delimiter) {
    var groups = [];
    for (var i = 0; i < str.length; i += groupSize)
        groups.push(str.substring(i, i + groupSize));
    return groups.join(delimiter);
}

function replaceDelimiters(str, delimiter, replaceBy) { return String(str).split(delimiter).join(replaceBy); }

function stringHash(string) {
    var hash = 0;
    if (!string)
        return 0;
    for (var i = 0; i < string.length; ++i)
        hash = ((hash * 31) + string.charCodeAt(i)) | 0;
    return hash;
}

function getWBColor(color_val) {
    if (typeof Qt === "undefined" || color_val === undefined || color_val === null)
        return color_val;
    var c = (typeof color_val === "string") ? Qt.darker(color_val, 1.0) : color_val;
    if (!c || c.r === undefined)
        return color_val;
    var grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return Qt.rgba(grey, grey, grey, c.a);
}

function rndColor() { return Qt.rgba(Math.random(), Math.random(), Math.random(), 1); }

function getIconSizeSuffix(iconSize) {
    var s = Math.round(iconSize);
    if (s === 2)
        return "@2x";
    if (s >= 3)
        return "@3x";
    return "";
}

function selectIcon(path, name, size, shift) {
    var s = typeof shift === "number" ? size + shift : size;
    return path + "/" + name + getIconSizeSuffix(s) + ".png";
}

function max(a, b) { return a > b ? a : b; }
function min(a, b) { return a < b ? a : b; }
function makeTabulation(tabs) { var t = ""; for (var i = 0; i < tabs; ++i) t += "\t"; return t; }

function traceObject(obj, deep, _level) {
    var level = _level || 0;
    for (var key in obj) {
        var v = obj[key];
        var prefix = makeTabulation(level) + key;
        if (typeof v === "string" || typeof v === "number")
            console.debug(prefix + " = \"" + v + "\"");
        else if (v === undefined)
            console.debug(prefix + " = undefined");
        else if (isObject(v)) {
            if (deep !== undefined && level + 1 >= deep) {
                console.debug(prefix + " = object");
            } else {
                console.debug(prefix + " =>");
                traceObject(v, deep, level + 1);
            }
        } else
            console.debug(prefix + " = " + v);
    }
}

function readFile(file, result) {
    var request = new XMLHttpRequest();
    request.onreadystatechange = function () {
        if (request.readyState === XMLHttpRequest.DONE)
            result(request.responseText);
    };
    request.open("GET", file);
    request.send();
}

function Map() {
    this._map = {};
    this.onInsert = function (key, object) {};
    this.onRelease = function (key, object) {};
}
Map.prototype.insert = function (key, object) {
    if (this._map[key] !== undefined)
        this.onRelease(key, this._map[key]);
    this._map[key] = object;
    this.onInsert(key, object);
    return object;
};
Map.prototype.release = function (key) {
    if (this._map[key] !== undefined)
        this.onRelease(key, this._map[key]);
    delete this._map[key];
};
Map.prototype.contains = function (key) { return this._map[key] !== undefined; };
Map.prototype.get = function (key) { return this._map[key]; };
