import QtQuick 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"

// The tab strip of the device-information window over the page of the
// current tab. The strip scrolls with its scroll buttons (shown only where
// there is something to scroll to), the wheel and Ctrl+Tab /
// Ctrl+Shift+Backtab (which wrap around); a while after it was moved it
// brings the current tab back into view. Page changes are animated.
ScrollableTabViewBeheviour {
    id: root

    readonly property int currentIndex: _currentIndex
    readonly property int count: _count
    // The page of the shown tab, once its container has loaded it.
    readonly property var currentItem: _shown && _shown.container ? _shown.container.item : null
    readonly property bool isLoadingTab: _isLoadingTab
    property bool wheelInteractionEnabled: true
    property bool invertWheel: false
    property bool moveToLeft: leftButton.buttonPressed
    property bool moveToRight: rightButton.buttonPressed
    property var styles: Styles.featchStyle("device_info_tab_view")
    property alias tabDelegate: strip.delegate
    property alias leftNavigationButtonDelegate: leftButton.sourceComponent
    property alias rightNavigationButtonDelegate: rightButton.sourceComponent
    readonly property alias isOnLeftSide: strip.atStart
    readonly property alias isOnRightSide: strip.atEnd
    readonly property real animationDuration: nuberOfAnimationInQueue > 0
        ? 250 / (1 + 3.32 * Math.log(Math.min(nuberOfAnimationInQueue, 4))) : 250

    property var _alignTimer: null
    property var _switchTimer: null

    _listView: strip
    _tabContentHolder: contentHolder

    function stopAutoAlignment() {
        if (_alignTimer)
            _alignTimer.stop();
    }

    // Moves the strip so that the current tab lies fully between the shown
    // scroll buttons.
    function bringCurrentIntoView(duration) {
        var item = strip.currentItem;
        if (!item)
            return;
        var leftMargin = leftButton.show ? leftButton.width : 0;
        var rightMargin = rightButton.show ? rightButton.width : 0;
        var target = strip.contentX;
        if (item.x < strip.contentX + leftMargin)
            target = item.x - leftMargin;
        else if (item.x + item.width > strip.contentX + strip.width - rightMargin)
            target = item.x + item.width - strip.width + rightMargin;
        target = Math.round(Math.max(strip.originX, Math.min(strip.endX, target)));
        if (target === Math.round(strip.contentX))
            return;
        alignAnimation.stop();
        alignAnimation.duration = duration;
        alignAnimation.to = target;
        alignAnimation.start();
    }

    Rectangle {
        id: tabStrip
        width: parent.width
        height: 48
        color: root.styles ? root.styles.tab_list_background : "#327FEA"

        ListView {
            id: strip
            objectName: "TabSpinListView"
            readonly property var tabView: root
            readonly property real endX: contentWidth - width + originX
            readonly property bool oversized: contentWidth > width
            readonly property bool atStart: Math.round(contentX) <= originX
            readonly property bool atEnd: Math.round(contentX) >= Math.round(endX)
            anchors.fill: parent
            orientation: ListView.Horizontal
            clip: true
            cacheBuffer: 1000
            highlightRangeMode: ListView.NoHighlightRange
            highlightFollowsCurrentItem: false
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            model: root._listModel

            onContentXChanged: if (root._alignTimer) root._alignTimer.start()
            onMovementStarted: {
                alignAnimation.stop();
                root.stopAutoAlignment();
            }
            onMovementEnded: if (root._alignTimer) root._alignTimer.start()
            onCurrentIndexChanged: {
                if (!root._alignTimer)
                    return;
                root._alignTimer.stop();
                root._switchTimer.start(100);
            }

            MouseArea {
                anchors.fill: parent
                enabled: root.wheelInteractionEnabled
                acceptedButtons: Qt.NoButton
                onWheel: {
                    var delta = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : -wheel.angleDelta.y;
                    var steps = delta / 120;
                    var speed = Math.abs(steps) * 500;
                    if (speed > Math.abs(strip.horizontalVelocity)) {
                        if ((steps >= 0) !== root.invertWheel) {
                            if (leftButton.show)
                                strip.flick(speed, 0);
                        } else if (rightButton.show) {
                            strip.flick(-speed, 0);
                        }
                    }
                    wheel.accepted = true;
                }
            }
        }

        NavigationButtonLoader {
            id: leftButton
            objectName: "DeviceInfoTabView_leftButton"
            anchors.left: parent.left
            height: parent.height
            z: 1
            isVisible: function () { return strip.oversized && root.count > 0 && !strip.atStart; }
        }
        NavigationButtonLoader {
            id: rightButton
            objectName: "DeviceInfoTabView_rightButton"
            anchors.right: parent.right
            height: parent.height
            z: 1
            isVisible: function () { return strip.oversized && root.count > 0 && !strip.atEnd; }
        }
    }

    NumberAnimation {
        id: alignAnimation
        target: strip
        property: "contentX"
        easing.type: Easing.InOutCirc
    }
    SmoothedAnimation {
        target: strip
        property: "contentX"
        velocity: 1000
        running: root.moveToLeft
        to: strip.originX
    }
    SmoothedAnimation {
        target: strip
        property: "contentX"
        velocity: 1000
        running: root.moveToRight
        to: strip.endX
    }
    onMoveToLeftChanged: _holdScrolling(moveToLeft)
    onMoveToRightChanged: _holdScrolling(moveToRight)
    function _holdScrolling(held) {
        if (!_alignTimer)
            return;
        if (held) {
            alignAnimation.stop();
            _alignTimer.stop();
        } else {
            _alignTimer.start();
        }
    }

    Item {
        id: contentHolder
        objectName: "DeviceInfoTabView_contentHolder"
        anchors.top: tabStrip.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Tab && (event.modifiers & Qt.ControlModifier)) {
            if (!nextTab())
                gotoBeginTab();
            event.accepted = true;
        } else if (event.key === Qt.Key_Backtab && (event.modifiers & Qt.ControlModifier)) {
            if (!previousTab())
                gotoEndTab();
            event.accepted = true;
        }
    }

    Component.onCompleted: {
        _alignTimer = QmlTimerTools.createTimer(function () {
            if (strip.moving || strip.flicking) {
                _alignTimer.start();
                return;
            }
            bringCurrentIntoView(800);
        });
        _alignTimer.setInterval(2000);
        _alignTimer.singleShot = false;
        _switchTimer = QmlTimerTools.createTimer(function () {
            bringCurrentIntoView(200);
            _alignTimer.start();
        });
        _switchTimer.singleShot = true;
    }

    // The created timers live until the script engine collects them: stopped
    // here, they never call into a strip that is gone.
    Component.onDestruction: {
        if (_alignTimer)
            _alignTimer.stop();
        if (_switchTimer)
            _switchTimer.stop();
    }

    // ---- page animations ---------------------------------------------------
    // Four property animations run together: the page that comes grows and
    // fades in, the page that goes slides one page width away and shrinks a
    // little in the first fifth of the time.
    ParallelAnimation {
        id: pageAnimation
        property var incoming: null
        property var outgoing: null
        property real outTo: 0
        property var onDone
        NumberAnimation {
            target: pageAnimation.incoming; property: "scale"; from: 0; to: 1
            duration: root.animationDuration; easing.type: Easing.InOutQuart
        }
        NumberAnimation {
            target: pageAnimation.incoming; property: "opacity"; from: 0; to: 1
            duration: root.animationDuration; easing.type: Easing.InCirc
        }
        NumberAnimation {
            target: pageAnimation.outgoing; property: "x"; from: 0; to: pageAnimation.outTo
            duration: root.animationDuration
        }
        NumberAnimation {
            target: pageAnimation.outgoing; property: "scale"; from: 1; to: 0.8
            duration: root.animationDuration / 5
        }
        onStopped: if (typeof onDone === "function") { var f = onDone; onDone = undefined; f(); }
    }
    // Removal: the removed page shrinks and fades out while the page that
    // takes its place slides in and grows back.
    ParallelAnimation {
        id: removeAnimation
        property var removed: null
        property var placeHolder: null
        property real inFrom: 0
        property var onDone
        NumberAnimation {
            target: removeAnimation.removed; property: "scale"; from: 1; to: 0
            duration: root.animationDuration
        }
        NumberAnimation {
            target: removeAnimation.removed; property: "opacity"; from: 1; to: 0
            duration: root.animationDuration
        }
        NumberAnimation {
            target: removeAnimation.placeHolder; property: "x"; from: removeAnimation.inFrom; to: 0
            duration: root.animationDuration
        }
        NumberAnimation {
            target: removeAnimation.placeHolder; property: "scale"; from: 0.8; to: 1
            duration: root.animationDuration / 5
        }
        onStopped: if (typeof onDone === "function") { var f = onDone; onDone = undefined; f(); }
    }

    Item { id: animationDummy; visible: false }

    function _animatePages(incoming, outgoing, incomingAfter, onAboutToStart, onDone) {
        onAboutToStart();
        if (!incoming || !outgoing) {
            onDone();
            return;
        }
        pageAnimation.incoming = incoming;
        pageAnimation.outgoing = outgoing;
        pageAnimation.outTo = incomingAfter ? -outgoing.width : outgoing.width;
        pageAnimation.onDone = onDone;
        pageAnimation.start();
    }
    onIinsertAnimation: function (view, inserted, displaced, onAboutToStart, onDone) {
        _animatePages(inserted, displaced, true, onAboutToStart, onDone);
    }
    onChangePageAnimation: function (view, from, to, onAboutToStart, onDone) {
        _animatePages(to, from, to && from && to.index > from.index, onAboutToStart, onDone);
    }
    onRemoveAnimation: function (view, removed, placeHolder, onAboutToStart, onDone) {
        onAboutToStart();
        if (!removed) {
            onDone();
            return;
        }
        removeAnimation.removed = removed;
        // Without a page to take its place the slide moves nothing visible.
        removeAnimation.placeHolder = placeHolder ? placeHolder : animationDummy;
        removeAnimation.inFrom = placeHolder && placeHolder.index >= removed.index ? removed.width : -removed.width;
        removeAnimation.onDone = onDone;
        removeAnimation.start();
    }
}
