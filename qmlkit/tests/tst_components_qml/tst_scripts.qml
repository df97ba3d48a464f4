import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_js_tools/js/misc.js" as Misc
import "qrc:/qml_js_tools/js/Positioning.js" as Positioning
import "qrc:/qml_js_tools/js/Base64.js" as Base64
import "qrc:/qml_js_tools/js/StateTransition.js" as StateTransition

TestCase {
    name: "Scripts"

    function test_paths() {
        var o = { "a": { "b": 1 } };
        compare(Misc.fetchFromObject(o, "a.b"), 1);
        compare(Misc.fetchFromObject(o, "a.x.y"), undefined);
        ignoreWarning(/\[WARNING\] Incorrect argument passed at:.*/);
        compare(Misc.fetchFromObject(o, 5), undefined);
        var t = {};
        Misc.set(t, "a/b", 3, "/");
        compare(t.a.b, 3);
        verify(Misc.hasOwnNestedProperty(o, "a.b"));
        verify(!Misc.hasOwnNestedProperty(o, ""));
    }

    function test_conversions() {
        compare(Misc.convertToBool("True"), true);
        compare(Misc.convertToBool("yes"), undefined);
        compare(Misc.convertToNumber("1e3"), undefined);
        compare(Misc.convertToNumber("-2.5"), -2.5);
        compare(Misc.splitIntoGroup("abcdef", 2, "-"), "ab-cd-ef");
        compare(Misc.stringHash(""), 0);
        compare(Misc.selectIcon("p", "n", 2), "p/n@2x.png");
    }

    function test_equivalence() {
        verify(Misc.areArraysEquivalent([1, [2, 3]], [[2, 3], 1]));
        verify(!Misc.areArraysEquivalent([1, 1], [1, 2]));
        var a = [3, 1, 2];
        verify(Misc.sortArray(a, undefined, -1) === a);
        compare(a, [1, 2, 3]);
        var c = Misc.clone({ "d": new Date(5), "l": [1, { "x": 2 }] });
        compare(c.d.getTime(), 5);
        compare(c.l[1].x, 2);
    }

    function test_replacementEscapes() {
        compare(Misc.replaceByObjectData("Hi $(n)! $(missing)", { "n": "<b>x</b>" }, true),
                "Hi &lt;b&gt;x&lt;/b&gt;! $(missing)");
    }

    function test_base64() {
        compare(Base64.Base64.encode("abc"), "YWJj");
        var text = "Grüße – ok";
        compare(Base64.Base64.decode(Base64.Base64.encode(text)), text);
    }

    function test_positioning() {
        var rect = { "x": 0, "y": 0, "width": 10, "height": 10 };
        var view = new Positioning.CsBottomRight(rect, 0, 0);
        compare(view.x, 10);
        compare(view.y, 10);
        view.width = 4;
        compare(view.x, 10);
        compare(rect.x, 6);
        var m = new Positioning.CoordinateMapper(2, 3, 10, 20);
        compare(m.x2(1), 13);
        compare(m.y("no"), 3);
    }

    function test_stateTransition() {
        var h = new StateTransition.StateTransitionHandler("a");
        var runs = 0;
        h.addTranstion("any", undefined, undefined, function () { runs++; });
        h.updateState("b");
        h.updateState("c");
        compare(runs, 2);
        compare(h.state, "c");
    }
}
