import QtQuick 2.12
import QtTest 1.12
import "qrc:/components"
import "qrc:/components/debug"
import "qrc:/js/app.js" as App

Item {
    id: window
    width: 1000
    height: 700

    Component { id: standInsComponent; PortalStandIns {} }
    Component { id: drawerComponent; XDrawer {} }
    Component { id: errorBlockComponent; ErrorBlock { width: 300 } }
    Component { id: inputComponent; InputTextField { width: 200 } }
    Component { id: menuButtonComponent; MainMenuButton { x: 900; y: 10 } }
    Component { id: dropDownComponent; OrvaneDropDownEditBox { width: 300; y: 100 } }
    Component { id: logoComponent; HeaderLogo {} }
    Component { id: borderComponent; Item { width: 50; height: 50; DebugObjectBorder { objectName: "border" } } }
    Component { id: listModelComponent; ListModel {} }
    TextMetrics { id: metrics }

    TestCase {
        id: testCase
        name: "ShellComponents"
        when: windowShown

        property var s: null

        function init() {
            s = createTemporaryObject(standInsComponent, window);
            s.install();
            bridgeCalls.clear();
        }

        function transportCalls(name) {
            return bridgeCalls.calls.filter(function (call) { return call.name === name; });
        }

        // ---- XDrawer --------------------------------------------------------

        function test_drawer_data() {
            return [{ tag: "300 px window", width: 300, panel: 240 }, { tag: "1000 px window", width: 1000, panel: 420 }];
        }
        function test_drawer(data) {
            var drawer = createTemporaryObject(drawerComponent, window, { "width": data.width, "height": 400 });
            var panel = findChild(drawer, "XDrawer_Panel");
            verify(!drawer.visible);
            drawer.open();
            verify(drawer.isOpen);
            tryCompare(drawer, "position", 1, 3000);
            verify(drawer.visible);
            compare(drawer.containerWidth(), data.panel);
            compare(panel.width, data.panel);
            fuzzyCompare(panel.x, 0, 0.5);
            drawer.close();
            verify(!drawer.isOpen);
            tryVerify(function () { return drawer.position === 0; }, 3000);
            verify(!drawer.visible);
            fuzzyCompare(panel.x, -data.panel, 0.5);
            compare(drawer.positionAt(data.width / 2), 0.5);
        }

        // ---- ErrorBlock -------------------------------------------------------

        function tiles(block) {
            var found = [];
            var walk = function (item) {
                for (var i = 0; i < item.children.length; ++i) {
                    if (item.children[i].objectName === "ErrorBlock_Tile")
                        found.push(item.children[i]);
                    walk(item.children[i]);
                }
            };
            walk(block);
            return found.sort(function (a, b) { return a.y - b.y; });
        }
        // The tiles once the column has placed them.
        function placedTiles(block, count) {
            tryVerify(function () {
                var t = tiles(block);
                return t.length === count && (count < 2 || t[count - 1].y > t[count - 2].y);
            }, 3000);
            return tiles(block);
        }

        // A tile hides 10 s after it came unless clicked away; a click takes
        // the tile clicked; without autohide the tiles stay.
        function test_errorBlock() {
            var hiding = createTemporaryObject(errorBlockComponent, window);
            var staying = createTemporaryObject(errorBlockComponent, window, { "autohide": false, "y": 300 });
            hiding.errors = ["first", "second", "third"];
            staying.errors = ["kept"];
            verify(hiding.visible);
            mouseClick(placedTiles(hiding, 3)[1]);
            compare(hiding.errors, ["first", "third"]);
            // A later message comes with its own time.
            hiding.errors = ["late"].concat(hiding.errors);
            mouseClick(placedTiles(hiding, 3)[1]);
            compare(hiding.errors, ["late", "third"]);
            tryCompare(hiding, "errors", [], 15000);
            verify(!hiding.visible);
            compare(staying.errors, ["kept"]);
            verify(staying.visible);
            staying.clearErrors();
            verify(!staying.visible);
        }

        // A portal's error text is shown as typed.
        function test_errorBlockShowsTextAsTyped() {
            var block = createTemporaryObject(errorBlockComponent, window, { "autohide": false });
            var typed = "<img src=\"qrc:/img/ui2/reload.png\">Wrong <b>password</b>";
            block.errors = [typed];
            var text = findChild(placedTiles(block, 1)[0], "ErrorBlock_Message");
            verify(text);
            compare(text.text, typed);
            metrics.font = text.font;
            metrics.text = typed;
            verify(Math.abs(text.implicitWidth - metrics.advanceWidth) < 2, text.implicitWidth + " for " + metrics.advanceWidth);
        }

        // ---- InputTextField -----------------------------------------------------

        function test_inputFontFits_data() {
            return [
                { tag: "short text grows to 15", text: "ab", size: 15 },
                { tag: "long text shrinks to 13", text: new Array(80).join("W"), size: 13 },
                { tag: "empty", text: "", size: 15 }
            ];
        }
        function test_inputFontFits(data) {
            var field = createTemporaryObject(inputComponent, window);
            field.text = data.text;
            compare(field.font.pixelSize, data.size);
            field.error = "Wrong";
            verify(field.notValid);
            compare(field.placeholderText, "Wrong");
            field.text = data.text + "x";
            compare(field.error, "");
            verify(!field.notValid);
        }

        // ---- Header menu ------------------------------------------------------------

        function openMenu(button) {
            mouseClick(findChild(button, "MainPopupMenuButton_Button"));
            tryCompare(button.menu, "visible", true);
        }
        function entry(button, name) {
            var found = findChild(button.menu.contentItem, name);
            verify(found, name);
            return found;
        }

        function test_menuActions() {
            var button = createTemporaryObject(menuButtonComponent, window);
            button.logoutActionEnabled = true;
            openMenu(button);
            mouseClick(entry(button, "MainPopupMenu_About"));
            tryCompare(button.menu, "visible", false);
            compare(transportCalls("jsEvent").length, 1);
            compare(transportCalls("jsEvent")[0].args, ["ShowAboutDialog", "true"]);

            openMenu(button);
            mouseClick(entry(button, "MainPopupMenu_Logout"));
            compare(transportCalls("jsRequestForLogout").length, 1);
            compare(s.user.logouts, 0);
            Transport.logoutApproved();
            compare(s.user.logouts, 1);

            openMenu(button);
            mouseClick(entry(button, "MainPopupMenu_Settings"));
            tryCompare(button.menu, "visible", false);

            openMenu(button);
            mouseClick(entry(button, "MainPopupMenu_Exit"));
            compare(transportCalls("jsQuitApp").length, 1);
        }

        function test_logoutNeedsEnabledAction() {
            var button = createTemporaryObject(menuButtonComponent, window);
            openMenu(button);
            verify(!entry(button, "MainPopupMenu_Logout").enabled);
            mouseClick(entry(button, "MainPopupMenu_Logout"));
            compare(transportCalls("jsRequestForLogout").length, 0);
            button.menu.userStateChanged(true);
            verify(entry(button, "MainPopupMenu_Logout").enabled);
        }

        function test_xmppReconnectOnlyInUiDebug() {
            var button = createTemporaryObject(menuButtonComponent, window);
            openMenu(button);
            var reconnect = entry(button, "xmppReconnect");
            compare(reconnect.height, 0);
            verify(!reconnect.visible);
            var plainHeight = button.menu.contentItem.childrenRect.height;
            button.menu.close();
            App.DebugModeUI = true;
            openMenu(button);
            compare(reconnect.height, 48);
            verify(reconnect.visible);
            tryCompare(button.menu.contentItem.childrenRect, "height", plainHeight + 48);
            mouseClick(reconnect);
            compare(transportCalls("jsEvent")[0].args, ["XmppReconnect", "true"]);
        }

        // The menu's right edge meets the button's, 5 px below it.
        function test_menuPosition() {
            var button = createTemporaryObject(menuButtonComponent, window);
            openMenu(button);
            compare(button.menu.x, button.width - button.menu.width);
            compare(button.menu.y, button.height + 5);
        }

        // ---- Drop-down edit box -------------------------------------------------------

        function test_dropDown() {
            var box = createTemporaryObject(dropDownComponent, window);
            var arrow = findChild(box, "OrvaneDropDownEditBox_Arrow");
            mousePress(arrow);
            mouseRelease(arrow);
            verify(!box.isDropDownMenuOpened, "an empty list does not open");
            var model = createTemporaryObject(listModelComponent, window);
            model.append({ "m_text": "acme.euc1.portal.example" });
            model.append({ "m_text": "beta.euc1.portal.example" });
            box.model = model;
            var chosen = [];
            box.itemSelected.connect(function (index, item) { chosen.push(index); });
            box.error = "Domain is incorrect";
            box.onItemSelectedHandler(1, model.get(1));
            compare(box.text, "beta.euc1.portal.example");
            compare(box.error, "");
            compare(chosen, [1]);
            mousePress(arrow);
            tryCompare(box, "isDropDownMenuOpened", true);
            model.clear();
            tryCompare(box, "isDropDownMenuOpened", false);
        }

        // ---- Small ones ---------------------------------------------------------------

        function test_everyComponentLoads_data() {
            return ["ButtonMenu", "CustomFontPreset", "EmbosBorder", "ErrorBlock", "HeaderLogo", "InputTextField",
                    "MainMenuButton", "OrvaneButton", "OrvaneControlList", "OrvaneDropDownEditBox",
                    "OrvaneDropDownMenu", "OrvaneTabPanel", "TopMenu", "WaiterBlock", "WaiterTextField",
                    "XDrawer"].map(function (name) { return { tag: name, name: name }; });
        }
        function test_everyComponentLoads(data) {
            var component = Qt.createComponent("qrc:/components/" + data.name + ".qml");
            compare(component.status, Component.Ready, component.errorString());
            var object = createTemporaryObject(component, window);
            verify(object !== null);
            if (data.name === "CustomFontPreset")
                compare(object.getSpacing(), 0);
            if (data.name === "WaiterBlock")
                verify(!object.visible);
            if (data.name === "TopMenu")
                tryCompare(object, "enabled", true);
        }

        function test_headerLogoIcons() {
            var logo = createTemporaryObject(logoComponent, window);
            compare(logo.onlineStatusIcon(1), "qrc:/img/hux-online-user.png");
            compare(logo.onlineStatusIcon(2), "qrc:/img/hux-connecting.png");
            compare(logo.onlineStatusIcon(0), "qrc:/img/hux-offline-user.png");
        }

        function test_debugBorder() {
            var holder = createTemporaryObject(borderComponent, window);
            var border = findChild(holder, "border");
            verify(!border.visible);
            DebugSettings.highLightObjectBorder = true;
            verify(border.visible);
            DebugSettings.highLightObjectBorder = false;
        }
    }
}
