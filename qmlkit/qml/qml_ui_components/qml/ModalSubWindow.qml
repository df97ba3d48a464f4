import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/qml_styles/Styles"

// A modal window that grows out of the middle of its parent over a shading.
Item {
    id: root

    property var styles: Styles.featchStyle("modal_sub_window")
    property bool shadingFieldEnabled: styles ? styles.shading_enabled : true
    property bool closeOnEscKeyPressed: true
    property bool closeOnShadingFieldClicked: true
    property color shadingFieldColor: styles ? styles.shading_color : "#000000"
    property real shadingFieldOpacity: styles ? styles.shading_opacity : 0.4
    property bool animation: true
    property int animationDuration: 120
    property Component content: Item {}
    property alias modal: popup.modal
    property alias takeFocus: loader.focus
    property alias clip: popup.clip
    property bool _leftPanel: false
    readonly property alias contentItem: loader.item
    readonly property alias isOpened: popup.visible
    signal opened()
    signal closed()

    anchors.fill: parent

    function open() {
        popup.open();
        opened();
        if (parent && typeof parent.forceActiveFocus === "function")
            parent.forceActiveFocus();
        else
            root.forceActiveFocus();
    }

    function close() {
        popup.close();
        closed();
    }

    function _focusContent() {
        if (popup.visible && loader.item && typeof loader.item.forceActiveFocus === "function")
            loader.item.forceActiveFocus();
    }

    function _closeRequest() {
        var item = loader.item;
        // A signal of that name answers nothing when called, so only a
        // function that answers true keeps the window open.
        if (item && typeof item.aboutToClose === "function" && item.aboutToClose() === true)
            return;
        close();
    }

    Popup {
        id: popup
        objectName: "ModalSubWindow_popup"
        readonly property point _at: root.parent ? root.parent.mapToItem(null, 0, 0) : Qt.point(0, 0)
        parent: root.parent
        x: 0
        y: 0
        width: root.parent ? root.parent.width : 0
        height: root.parent ? root.parent.height : 0
        padding: 0
        modal: true
        focus: true
        clip: false
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            id: shading
            objectName: "ModalSubWindow_shading"
            color: root.shadingFieldColor
            opacity: root.shadingFieldOpacity
            visible: root.shadingFieldEnabled
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (root.closeOnShadingFieldClicked) root._closeRequest()
                onDoubleClicked: {}
                onWheel: {}
            }
        }
        enter: Transition {
            ParallelAnimation {
                NumberAnimation { target: scope; property: root._leftPanel ? "x" : "width"; from: root._leftPanel ? -loader.width : 0; to: root._leftPanel ? 0 : loader.width; duration: root.animation ? root.animationDuration : 0 }
                NumberAnimation { target: scope; property: "height"; from: root._leftPanel ? loader.height : 0; to: loader.height; duration: root.animation ? root.animationDuration : 0 }
                NumberAnimation { target: shading; property: "opacity"; from: 0; to: root.shadingFieldOpacity; duration: root.animation ? root.animationDuration : 0 }
            }
        }
        exit: Transition {
            ParallelAnimation {
                NumberAnimation { target: scope; property: root._leftPanel ? "x" : "width"; to: root._leftPanel ? -loader.width : 0; duration: root.animation ? root.animationDuration : 0 }
                NumberAnimation { target: shading; property: "opacity"; to: 0; duration: root.animation ? root.animationDuration : 0 }
            }
        }
        // Deferred, so that the content keeps the focus that open() gives
        // the parent right after opening.
        onVisibleChanged: if (visible) Qt.callLater(root._focusContent)

        contentItem: Item {
            Keys.onPressed: {
                if (event.key === Qt.Key_Escape && root.closeOnEscKeyPressed) {
                    event.accepted = true;
                    root._closeRequest();
                } else {
                    event.accepted = false;
                }
            }
            MouseArea {
                id: trap
                x: root._leftPanel ? 0 : (parent.width - width) / 2
                y: root._leftPanel ? 0 : (parent.height - height) / 2
                width: loader.width
                height: loader.height
                visible: width > 0 && height > 0
                hoverEnabled: true
                onClicked: {}
            }
            FocusScope {
                id: scope
                objectName: "ModalWindowFocuseScope"
                clip: true
                x: root._leftPanel ? 0 : (parent.width - width) / 2
                y: root._leftPanel ? 0 : (parent.height - height) / 2
                width: loader.width
                height: loader.height
                focus: true
                Loader {
                    id: loader
                    focus: true
                    sourceComponent: root.content
                    onLoaded: {
                        if (item.width === 0 && item.height === 0) {
                            item.width = Qt.binding(function () { return shading.width; });
                            item.height = Qt.binding(function () { return shading.height; });
                        }
                        if (item.close === undefined) {
                            try {
                                Object.defineProperty(item, "close", { value: root.close, writable: false, configurable: false, enumerable: true });
                                console.log("close function was successfully injected.");
                            } catch (e) {
                                console.warn("close function can't be injected:", e);
                            }
                        }
                    }
                }
            }
        }
    }
}
