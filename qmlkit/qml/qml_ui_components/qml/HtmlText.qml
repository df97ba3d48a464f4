import QtQuick 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// Rich text with styled links. It follows only web and mail links by itself;
// any other link is only reported through linkIsActivated. Values filled in
// from dataSource are HTML-escaped so they cannot add markup or links.
Text {
    id: root

    property var styles: Styles.featchStyle("default_html_text.common")
    property var currentStyle: styles ? styles.normalState : undefined
    property bool isDynamic: true
    property url url: ""
    property bool loading: false
    property bool isLoaded: false
    property int textSize: styles && styles.textSize !== undefined ? styles.textSize : 14
    property bool autoFollowLink: true
    property var dataSource
    signal linkIsActivated(string link)
    signal linkMouseEntered(string link)
    signal linkMouseExited(string link)

    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font.pixelSize: textSize
    font.weight: currentStyle ? currentStyle.fontWeight : Font.Normal
    font.family: currentStyle ? currentStyle.fontFamily : ""
    color: currentStyle ? currentStyle.textColor : "black"
    linkColor: currentStyle ? currentStyle.linkColor : "blue"

    state: !enabled ? "disabledState"
         : isDynamic && hoveredLink !== "" ? "mouseHoveredState"
         : isDynamic && activeFocus ? "activeFocusState" : "normalState"
    states: [
        State { name: "normalState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.normalState : undefined } },
        State { name: "mouseHoveredState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.mouseHoveredState : undefined } },
        State { name: "activeFocusState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.activeFocusState : undefined } },
        State { name: "disabledState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.disabledState : undefined } }
    ]

    function replace_regexp(text) {
        if (dataSource === undefined || dataSource === null)
            return text;
        return Misc.replaceByObjectData(text, dataSource, true);
    }

    function isSafeToFollow(link) {
        return /^(https?:|mailto:)/i.test(String(link).trim());
    }

    function update() {
        if (url === undefined || url.toString() === "" || loading)
            return;
        text = "";
        loading = true;
        isLoaded = false;
        Misc.readFile(url, function (answer) {
            root.text = root.replace_regexp(answer);
            root.loading = false;
            root.isLoaded = true;
        });
    }

    onLinkActivated: {
        if (autoFollowLink && isSafeToFollow(link))
            Qt.openUrlExternally(link);
        else
            linkIsActivated(link);
    }
    onHoveredLinkChanged: {
        if (hoveredLink !== "")
            linkMouseEntered(hoveredLink);
        else
            linkMouseExited(hoveredLink);
    }
    onUrlChanged: update()
    onDataSourceChanged: update()
    Component.onCompleted: update()
}
