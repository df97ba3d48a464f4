import QtQuick 2.12
import QmlFile 1.0
import "qrc:/qml_style_compiler/js/StyleCompiler.js" as StyleCompiler
import "."

// Reads the compiled style sheet once into the Styles singleton.
Item {
    id: root

    property bool active: false
    property bool isLoaded: false
    property int temp2: 11
    signal loaded()

    visible: false

    QmlFile {
        id: styleFile
        property bool styleLoaderIsReady: false
        property bool start: styleLoaderIsReady && root.active
        onStartChanged: {
            if (start && !root.isLoaded)
                root._load();
        }
        Component.onCompleted: styleLoaderIsReady = true
    }

    function _load() {
        var sheet = StyleCompiler.loadCompiledStyles(styleFile, "qrc:/Styles/style.json");
        Styles.stiles = sheet;
        if (typeof ui !== "undefined" && ui && ui.uiDebug === true) {
            var map = makeColorPalete(sheet);
            var list = [];
            for (var key in map)
                list.push({ "color": key, "dep": map[key] });
            Styles.paleteMap = map;
            Styles.palete = list;
        }
        isLoaded = true;
        loaded();
    }

    function makeColorPalete(sheet) {
        var result = {};
        var colour = /^#[\da-fA-F]{6,8}$/;
        function walk(obj, path) {
            for (var key in obj) {
                var value = obj[key];
                var p = path.length ? path + "." + key : key;
                if (typeof value === "string" && colour.test(value)) {
                    var k = value.toLowerCase();
                    if (!result[k])
                        result[k] = [];
                    result[k].push({ "object": obj, "property": key, "path": p });
                } else if (value !== null && typeof value === "object") {
                    walk(value, p);
                }
            }
        }
        walk(sheet, "");
        return result;
    }
}
