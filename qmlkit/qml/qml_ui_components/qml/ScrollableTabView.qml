import QtQuick 2.12

// Tab strip with scrolling and keyboard switching over animated tab pages.
ScrollableTabViewBeheviour {
    id: root

    readonly property int currentIndex: _currentIndex
    readonly property int count: _count
    readonly property var currentItem: _currentItem
    readonly property bool isLoadingTab: _isLoadingTab
    property bool wheelInteractionEnabled: true
    property bool invertWheel: false
    property bool moveToLeft: false
    property bool moveToRight: false
    property alias tabDelegate: strip.delegate
    readonly property real animationDuration: nuberOfAnimationInQueue > 0
        ? 250 / (1 + 3.32 * Math.log(Math.min(nuberOfAnimationInQueue, 4))) : 250

    _listView: strip
    _tabContentHolder: holder

    ListView {
        id: strip
        objectName: "TabSpinListView"
        width: parent.width
        height: 48
        orientation: ListView.Horizontal
        clip: true
        activeFocusOnTab: true
        cacheBuffer: 1000
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: true
        pressDelay: 0
        model: root._listModel
        delegate: Rectangle {
            id: tabButton
            readonly property var record: root._records[model.itemId]
            readonly property var title: record && typeof record.context === "object" && record.context
                                         && typeof record.context.title === "string" ? record.context.title : undefined
            objectName: "TabSpine_" + label.text
            height: strip.height
            width: label.implicitWidth + 8
            color: ListView.isCurrentItem ? "#4CCE88" : "white"
            border.width: 1
            border.color: ListView.isCurrentItem ? "#4CCE88" : "grey"
            activeFocusOnTab: true
            Text {
                id: label
                anchors.centerIn: parent
                text: tabButton.title !== undefined ? tabButton.title + (tabButton.activeFocus ? "(A)" : "") : "  "
            }
            function _choose() {
                console.log("Item " + index + " selected");
                if (record) { record.select(); record.activeFocusOnContent(); }
            }
            MouseArea { anchors.fill: parent; onClicked: tabButton._choose() }
            Keys.onEnterPressed: _choose()
            Keys.onReturnPressed: { alignTimer.stop(); _choose(); }
        }
        onContentXChanged: alignTimer.restart()
        onMovementStarted: { alignTimer.stop(); alignAnimation.stop(); }
        onMovementEnded: alignTimer.restart()

        MouseArea {
            anchors.fill: parent
            enabled: root.wheelInteractionEnabled
            acceptedButtons: Qt.NoButton
            onWheel: {
                var delta = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y;
                var steps = delta / 120;
                var direction = (steps > 0 ? 1 : -1) * (root.invertWheel ? -1 : 1);
                var speed = 500 * Math.abs(steps);
                if (speed > Math.abs(strip.horizontalVelocity))
                    strip.flick(direction * speed, 0);
                wheel.accepted = true;
            }
        }
    }

    Timer {
        id: alignTimer
        interval: 2000
        onTriggered: {
            if (strip.moving) { restart(); return; }
            var item = strip.currentItem;
            if (!item) return;
            var target = strip.contentX;
            if (item.x < strip.contentX) target = item.x;
            else if (item.x + item.width > strip.contentX + strip.width) target = item.x + item.width - strip.width;
            if (target !== strip.contentX) {
                alignAnimation.to = target;
                alignAnimation.start();
            }
        }
    }
    NumberAnimation {
        id: alignAnimation
        target: strip
        property: "contentX"
        duration: 800
        easing.type: Easing.InOutElastic
        easing.amplitude: 2
        easing.period: 1.5
    }
    SmoothedAnimation {
        target: strip; property: "contentX"; velocity: 1000
        running: root.moveToLeft; to: 0
    }
    SmoothedAnimation {
        target: strip; property: "contentX"; velocity: 1000
        running: root.moveToRight; to: Math.max(0, strip.contentWidth - strip.width)
    }

    Item {
        id: holder
        objectName: "ScrollableTabView_holder"
        anchors.top: strip.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Tab && (event.modifiers & Qt.ControlModifier)) {
            if (!nextTab()) gotoBeginTab();
            event.accepted = true;
        } else if (event.key === Qt.Key_Backtab && (event.modifiers & Qt.ControlModifier)) {
            if (!previousTab()) gotoEndTab();
            event.accepted = true;
        } else {
            event.accepted = false;
        }
    }

    // Incoming page grows and fades in; the outgoing one slides out.
    ParallelAnimation {
        id: pageAnimation
        property var incoming: null
        property var outgoing: null
        property real outTo: 0
        property var onDone
        NumberAnimation { target: pageAnimation.incoming; property: "scale"; from: 0; to: 1; duration: root.animationDuration; easing.type: Easing.InOutQuart }
        NumberAnimation { target: pageAnimation.incoming; property: "opacity"; from: 0; to: 1; duration: root.animationDuration; easing.type: Easing.InCirc }
        NumberAnimation { target: pageAnimation.outgoing; property: "x"; to: pageAnimation.outTo; duration: root.animationDuration }
        NumberAnimation { target: pageAnimation.outgoing; property: "scale"; from: 1; to: 0.8; duration: root.animationDuration / 5 }
        onStopped: if (typeof onDone === "function") { var f = onDone; onDone = undefined; f(); }
    }
    function _animatePages(incoming, outgoing, incomingAfter, onAboutToStart, onDone) {
        onAboutToStart();
        if (!incoming || !outgoing) { onDone(); return; }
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
        if (!removed) { onDone(); return; }
        removeAnimation.removed = removed;
        removeAnimation.onDone = onDone;
        removeAnimation.start();
    }
    ParallelAnimation {
        id: removeAnimation
        property var removed: null
        property var onDone
        NumberAnimation { target: removeAnimation.removed; property: "scale"; from: 1; to: 0; duration: root.animationDuration }
        NumberAnimation { target: removeAnimation.removed; property: "opacity"; from: 1; to: 0; duration: root.animationDuration }
        onStopped: if (typeof onDone === "function") { var f = onDone; onDone = undefined; f(); }
    }
}
