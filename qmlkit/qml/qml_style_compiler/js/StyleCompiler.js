.pragma library
.import "../../qml_js_tools/js/misc.js" as Misc

// Turns a directory of style sources, whose records may link to "$(path)",
// extend "$ext" and compute "$[expression]" from other records, into one
// style sheet of plain values; reads a compiled sheet back.

var LINK_RE = /^\$\([\dA-Z_a-z\~\.]{0,1}[\.\dA-Z_a-z]*[\dA-Z_a-z]\)$/;
var EVAL_RE = /^\$\[.*\]$/;
var REF_RE = /\$[\(\{][\dA-Z_a-z\~\.]{0,1}[\.\dA-Z_a-z]*[\dA-Z_a-z][\)\}]/g;
var PAREN_REF_RE = /\$\([\dA-Z_a-z\~\.]{0,1}[\.\dA-Z_a-z]*[\dA-Z_a-z]\)/g;
var ROLLBACK_RE = /[\dA-Z_a-z\~]{1,}\.\./;
var MAX_PASSES = 1000;

function _q(text) { return "\"" + text + "\""; }
function _childPath(path, key) { return path ? path + "." + key : key; }
function _parentPath(path) {
    var i = path.lastIndexOf(".");
    return i < 0 ? "" : path.substring(0, i);
}
function _startsWith(text, prefix) { return String(text).indexOf(prefix) === 0; }

// ---- entry points ---------------------------------------------------------

function loadCompiledStyles(jsonFileObj, stylePath) {
    jsonFileObj.name = stylePath;
    var result = jsonFileObj.read();
    if (result !== undefined && result !== null && typeof result === "object") {
        console.log(_q(stylePath) + " styles are loaded.");
        return result;
    }
    return {};
}

function compile_with_jsonFileObj(jsonFileObj, stylesDirPath, saveTo) {
    var struct = loadStyles(jsonFileObj, stylesDirPath);
    console.log("Files were loaded");
    return _compileAndSave(jsonFileObj, struct, saveTo);
}

function compile_with_styleMap(jsonFileObj, styleMap, saveTo) {
    var struct = loadStylesFromMap(jsonFileObj, styleMap);
    console.log("Files were loaded");
    return _compileAndSave(jsonFileObj, struct, saveTo);
}

function _compileAndSave(jsonFileObj, struct, saveTo) {
    var compiled = compileStyle(struct);
    if (!Misc.isEmpty(compiled) && saveTo !== undefined) {
        if (!saveStyle(jsonFileObj, saveTo, compiled))
            console.log("Can't save file " + saveTo);
    }
    return compiled;
}

function compileStyle(struct) {
    console.log("Resolve relative links: Start");
    replaceRelativeLinksWithFullPath(struct);
    console.log("Resolve relative links: Done");
    console.log("Resolve style extentions: Start");
    resolveDependencies(struct);
    console.log("Resolve style extentions: Done");
    console.log("Replace links with values: Start");
    replaceRelativeLinksWithValue(struct);
    console.log("Replace links with values: Done");
    console.log("Resolve expressions: Start");
    evaluateScriptsFinal(struct);
    console.log("Resolve expressions: Done");
    return struct;
}

// ---- loading --------------------------------------------------------------

function _moduleName(fileName) {
    var dot = fileName.lastIndexOf(".");
    var slash = fileName.lastIndexOf("/");
    return dot > slash ? fileName.substring(0, dot) : fileName;
}

function loadStyles(jsonFileObj, dirPath) {
    return loadStylesFromDir({}, jsonFileObj, dirPath + "/");
}

function loadStylesFromDir(style_struct, jsonFileObj, dirPath) {
    var files = jsonFileObj.getListOfFiles(dirPath, "*.json", true);
    for (var i = 0; i < files.length; ++i) {
        jsonFileObj.name = dirPath + files[i];
        var obj = jsonFileObj.read();
        if (!Misc.isObject(obj))
            continue;
        var module = _moduleName(files[i]);
        Misc.set(style_struct, module, obj, "/");
        console.log(_q(module) + " style is loaded.");
    }
    return style_struct;
}

function loadStylesFromMap(jsonFileObj, styleMap) {
    var result = {};
    for (var key in styleMap) {
        jsonFileObj.name = styleMap[key];
        var obj = jsonFileObj.read();
        if (Misc.isObject(obj))
            result[key] = obj;
    }
    return result;
}

function saveStyle(jsonFileObj, fileName, styleData) {
    jsonFileObj.name = fileName;
    return jsonFileObj.write(styleData);
}

// ---- paths ----------------------------------------------------------------

function getModulePath(path) { return String(path).split(".")[0]; }

function removeLeadingDots(relative_path) { return String(relative_path).replace(ROLLBACK_RE, ""); }

function replaceRollbackPatterns(relative_path) {
    var path = String(relative_path);
    while (ROLLBACK_RE.test(path))
        path = removeLeadingDots(path);
    return path;
}

function replaceRelativePathByFullPath(relative_path, base_path) {
    var path = String(relative_path);
    if (_startsWith(path, "~"))
        path = getModulePath(base_path) + path.substring(1);
    else if (path === ".")
        path = base_path;
    else if (_startsWith(path, "."))
        path = base_path + path;
    return replaceRollbackPatterns(path);
}

function pathMatch(path, subpath) {
    if (String(subpath).length > String(path).length)
        return false;
    return _startsWith(path + ".", subpath + ".");
}

function listMatchesPath(list, path) {
    for (var i = 0; i < list.length; ++i) {
        if (pathMatch(list[i], path))
            return true;
    }
    return false;
}

function parsePathPattern(value) {
    if (typeof value !== "string" || !LINK_RE.test(value))
        return undefined;
    return value.substring(2, value.length - 1);
}

function parseEvalPatern(value) {
    if (typeof value !== "string" || !EVAL_RE.test(value))
        return undefined;
    return value.substring(2, value.length - 1);
}

function getExtendingPath(object) {
    var path = parsePathPattern(object["$ext"]);
    if (path !== undefined)
        delete object["$ext"];
    return path;
}

function addAbsentPropertiesOf(obj, to) {
    for (var key in obj) {
        if (!(key in to))
            to[key] = Misc.clone(obj[key]);
        else if (Misc.isObject(obj[key]) && Misc.isObject(to[key])
                 && !Array.isArray(obj[key]) && !Array.isArray(to[key]))
            addAbsentPropertiesOf(obj[key], to[key]);
    }
    return to;
}

function _logSelfReference(path, target) {
    console.log("Error of resolving style. Value of the property " + _q(path)
                + " can't refer to either this property or property's parent:" + _q(target));
}

function _logSelfDependentExpression(expression, path, reference) {
    console.log("[ERROR] The property expression  \n" + _q(expression) + "\nof property \n" + _q(path)
                + "\ndepends on either its parent or itself\n" + _q(reference));
}

// ---- step 1: absolute links -------------------------------------------------

function replaceRelativeLinksWithFullPath(struct) {
    _absolutise(struct, "");
    return struct;
}

function _absolutise(obj, path) {
    for (var key in obj) {
        var value = obj[key];
        if (value === undefined)
            continue;
        var propPath = _childPath(path, key);
        if (typeof value === "string") {
            var text = parseEvalPatern(value);
            if (key !== "$ext" && text !== undefined) {
                obj[key] = "$[" + text.replace(PAREN_REF_RE, function (ref) {
                    var abs = replaceRelativePathByFullPath(ref.substring(2, ref.length - 1), path);
                    if (pathMatch(propPath, abs)) {
                        _logSelfDependentExpression(value, propPath, ref);
                        return "undefined";
                    }
                    return "$(" + abs + ")";
                }) + "]";
                continue;
            }
            var link = parsePathPattern(value);
            if (link !== undefined) {
                var abs = replaceRelativePathByFullPath(link, key === "$ext" ? _parentPath(path) : path);
                if (pathMatch(propPath, abs)) {
                    _logSelfReference(propPath, abs);
                    obj[key] = "";
                } else {
                    obj[key] = "$(" + abs + ")";
                }
            }
        } else if (Misc.isObject(value)) {
            _absolutise(value, propPath);
        }
    }
}

// ---- step 2: extensions -----------------------------------------------------

function resolveDependencies(struct) {
    for (var pass = 0; pass < MAX_PASSES; ++pass) {
        if (!_resolveExtensions(struct, struct, "", []))
            break;
    }
    return struct;
}

function _resolveExtensions(root, obj, path, exceptions) {
    var changed = false;
    for (var key in obj) {
        if (key !== "$ext" && Misc.isObject(obj[key]))
            changed = _resolveExtensions(root, obj[key], _childPath(path, key), exceptions) || changed;
    }
    if (!Object.prototype.hasOwnProperty.call(obj, "$ext"))
        return changed;
    var basePath = getExtendingPath(obj);
    delete obj["$ext"];
    if (basePath === undefined)
        return changed;
    var base = Misc.fetchFromObject(root, basePath);
    if (Misc.isObject(base) && !pathMatch(path, basePath) && !listMatchesPath(exceptions, basePath)) {
        _resolveExtensions(root, base, basePath, [path].concat(exceptions));
        addAbsentPropertiesOf(base, obj);
        changed = true;
    }
    return changed;
}

// ---- step 3: links to values ------------------------------------------------

function replaceRelativeLinksWithValue(struct) {
    for (var pass = 0; pass < MAX_PASSES; ++pass) {
        if (!_replaceLinks(struct, struct, ""))
            break;
    }
    return struct;
}

function _replaceLinks(root, obj, path) {
    var changed = false;
    var keys = Object.keys(obj);
    for (var i = 0; i < keys.length; ++i) {
        var key = keys[i];
        var value = obj[key];
        if (value === undefined || key === "$ext")
            continue;
        var propPath = _childPath(path, key);
        var link = parsePathPattern(value);
        if (link !== undefined) {
            if (pathMatch(propPath, link)) {
                _logSelfReference(propPath, link);
                obj[key] = "";
            } else {
                var target = Misc.fetchFromObject(root, link);
                if (target === undefined) {
                    console.log("Error of resolving style. Can't fetch an object with path " + _q(link));
                    delete obj[key];
                } else {
                    obj[key] = Misc.clone(target);
                }
            }
            changed = true;
        } else if (Misc.isObject(value)) {
            changed = _replaceLinks(root, value, propPath) || changed;
        }
    }
    return changed;
}

// ---- step 4: expressions ------------------------------------------------------

function makeExpressionMap(root) {
    console.log("Create expression map: Start");
    var map = {};
    var total = 0;
    function walk(obj, path) {
        for (var key in obj) {
            var value = obj[key];
            if (value === undefined || key === "$ext")
                continue;
            var propPath = _childPath(path, key);
            var text = parseEvalPatern(value);
            if (text !== undefined) {
                var deps = [];
                var rewritten = text.replace(REF_RE, function (ref) {
                    var abs = replaceRelativePathByFullPath(ref.substring(2, ref.length - 1), path);
                    if (pathMatch(propPath, abs)) {
                        _logSelfDependentExpression(value, propPath, ref);
                        return "undefined";
                    }
                    deps.push(abs);
                    return "root." + abs;
                });
                map[propPath] = { "parent": obj, "parent_path": path, "property_name": key,
                                  "expressionFullPath": propPath, "expression": rewritten, "dependencies": deps };
                ++total;
            } else if (Misc.isObject(value)) {
                walk(value, propPath);
            }
        }
    }
    walk(root, "");
    console.log("Create expression map: Done. Total = " + total + " expressions");
    return map;
}

function makeSimpleExpressionMap_(root) {
    var map = {};
    function walk(obj, path) {
        for (var key in obj) {
            var propPath = _childPath(path, key);
            var text = parseEvalPatern(obj[key]);
            if (text !== undefined)
                map[propPath] = { "parent": obj, "parent_path": path, "property_name": key,
                                  "expressionFullPath": propPath, "expression": text, "dependencies": [] };
            else if (Misc.isObject(obj[key]))
                walk(obj[key], propPath);
        }
    }
    walk(root, "");
    return map;
}

function makeGlobalDependensyMap(expressionMap) {
    var byPath = {};
    for (var key in expressionMap) {
        var deps = expressionMap[key].dependencies;
        for (var i = 0; i < deps.length; ++i) {
            if (!byPath[deps[i]])
                byPath[deps[i]] = [];
            byPath[deps[i]].push(expressionMap[key]);
        }
    }
    return byPath;
}

function makeDependencyMap(dependencies, expressionMap) {
    var result = {};
    for (var i = 0; i < dependencies.length; ++i) {
        for (var key in expressionMap) {
            if (pathMatch(key, dependencies[i]))
                result[key] = expressionMap[key];
        }
    }
    return result;
}

function resolveAllDependencies(root, expressionMap) {
    var byPath = makeGlobalDependensyMap(expressionMap);
    for (var key in expressionMap)
        expressionMap[key].dependencies = {};
    for (var depPath in byPath) {
        for (var exprPath in expressionMap) {
            if (!pathMatch(exprPath, depPath))
                continue;
            var users = byPath[depPath];
            for (var i = 0; i < users.length; ++i)
                users[i].dependencies[exprPath] = expressionMap[exprPath];
        }
    }
    return expressionMap;
}

function _disable(record) {
    record.expression = undefined;
    record.parent[record.property_name] = undefined;
    record.dependencies = {};
}

function dropDependencyLoops(expressionMap) {
    function follow(record, chain) {
        for (var depPath in record.dependencies) {
            var dep = record.dependencies[depPath];
            var at = chain.indexOf(depPath);
            if (at >= 0) {
                var loop = chain.slice(at);
                for (var i = 0; i < loop.length; ++i) {
                    var member = expressionMap[loop[i]];
                    var next = loop[(i + 1) % loop.length];
                    if (member.expression === undefined)
                        continue;
                    console.log("[ERROR] Dependency loop detected. The expression \n" + _q(member.expression)
                                + "\nof property \n" + _q(loop[i]) + "\ndepends on property \n" + _q(next)
                                + "\n which is depending on \n" + _q(loop[i]));
                    _disable(member);
                }
                return;
            }
            follow(dep, chain.concat([depPath]));
            if (record.expression === undefined)
                return;
        }
    }
    for (var key in expressionMap)
        follow(expressionMap[key], [key]);
}

function evaluateScripts_(root, expressionMap, expression) {
    if (expression.evaluating)
        return;
    expression.evaluating = true;
    for (var depPath in expression.dependencies) {
        if (expressionMap[depPath] !== undefined)
            evaluateScripts_(root, expressionMap, expressionMap[depPath]);
    }
    if (typeof expression.expression === "string") {
        var self = expression.parent;
        try {
            var fn = new Function("root", "self", "return (" + expression.expression + ");");
            self[expression.property_name] = fn(root, self);
        } catch (e) {
            console.log("Error " + e.name + ":" + e.message + "\n" + e.stack);
            console.log("Expression: " + expression.expression);
            console.log("Processed property: " + expression.property_name);
            console.log("self = ");
            Misc.traceObject(self, 3);
        }
    }
    expression.expression = undefined;
    delete expressionMap[expression.expressionFullPath];
}

function evaluateScriptsFinal(root) {
    var expressionMap = makeExpressionMap(root);
    console.log("Resolve dependencies of expressions: Start");
    resolveAllDependencies(root, expressionMap);
    console.log("Resolve dependencies of expressions: Done");
    console.log("Prevent dependency loops: Start");
    dropDependencyLoops(expressionMap);
    console.log("Prevent dependency loops: Done");
    console.log("Evaluate expression: Start");
    for (;;) {
        var keys = Object.keys(expressionMap);
        if (keys.length === 0)
            break;
        evaluateScripts_(root, expressionMap, expressionMap[keys[0]]);
    }
    console.log("Evaluate expression: Done");
    return root;
}

function tryToResolvDependency(root, dependency) { Misc.fetchFromObject(root, dependency); }

function evalScripts(struct) {
    function walk(obj, path) {
        for (var key in obj) {
            var propPath = _childPath(path, key);
            var text = parseEvalPatern(obj[key]);
            if (text !== undefined) {
                var source = text;
                var loop = false;
                var rewritten = text.replace(REF_RE, function (ref) {
                    var abs = replaceRelativePathByFullPath(ref.substring(2, ref.length - 1), path);
                    if (pathMatch(propPath, abs)) {
                        console.log("[ERROR] Expression \n" + _q(source) + "\nof property \n" + propPath
                                    + "\ncontains loop caused by dependency \n" + ref);
                        loop = true;
                    }
                    return "root." + abs;
                });
                if (!loop) {
                    try {
                        obj[key] = (new Function("root", "self", "return (" + rewritten + ");"))(struct, obj);
                    } catch (e) {
                        console.log("Error " + e.name + ":" + e.message);
                    }
                }
            } else if (Misc.isObject(obj[key])) {
                walk(obj[key], propPath);
            }
        }
    }
    walk(struct, "");
    return struct;
}
