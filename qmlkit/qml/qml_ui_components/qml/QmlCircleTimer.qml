import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"

// The countdown circle of the verification pages.
Item {
    id: root

    property var styles: Styles.featchStyle("default_circle_timer")
    property int ttl: 180
    property int timeLeft: ttl
    property int showTransitionDuration: 500
    property int hideTransitionDuration: 500
    property int waitTransitionDuration: 500
    property int waitAnimationDuration: 2000
    property real startAngle: 270
    property real waiterSpanAngle: 30
    property int textVOffset: 0
    property alias textOpacity: timeText.opacity
    property alias textVisible: timeText.visible
    property alias textSize: timeText.font.pixelSize
    property alias circleThickness: ring.thickness
    readonly property string timeText: timeText.text
    readonly property real percentage: state === "waiter" || ttl <= 0 ? 0 : (ttl - timeLeft) / ttl
    signal expired()
    signal contentVisible()
    signal contentInvisible()

    function _pad(n) { return n < 10 ? "0" + n : "" + n; }
    function _colourFrom(value, fallback, at) {
        if (Array.isArray(value))
            return ColorTools.interpolateFromList(value, at);
        if (typeof value === "string")
            return value;
        return fallback;
    }

    function start() { ticker.start(); }
    function restart() { timeLeft = ttl; ticker.restart(); }
    function stop() { ticker.stop(); }
    function reset() { stop(); timeLeft = ttl; }
    function isHidenState() { return state === "invisible"; }
    function isNormalState() { return state === "visible"; }
    function isWaiterSatate() { return state === "waiter"; }
    function _goTo(target, doneCb) {
        var animation = target + "-animation";
        var handler = function () {
            if (root.state === animation)
                return;
            root.stateChanged.disconnect(handler);
            if (typeof doneCb === "function")
                doneCb(root.state);
        };
        if (state === target) {
            if (typeof doneCb === "function")
                doneCb(state);
            return;
        }
        stateChanged.connect(handler);
        if (state !== animation)
            state = animation;
    }
    function show(doneCb) { _goTo("visible", doneCb); }
    function hide(doneCb) { _goTo("invisible", doneCb); }
    function waiter(doneCb) { _goTo("waiter", doneCb); }

    QmlCircleProgress {
        id: ring
        objectName: "QmlCircleTimer_ring"
        anchors.fill: parent
        readonly property var _cp: root.styles ? root.styles.circle_progress : undefined
        color: root._colourFrom(_cp ? _cp.progressColors : undefined, "white", root.percentage)
        backgroundColor: root._colourFrom(_cp ? _cp.backgroundColor : undefined, "#7fffffff", root.percentage)
        thickness: _cp && _cp.thickness !== undefined ? _cp.thickness : 10
        startAngle: root.startAngle
        percentage: root.percentage
    }

    Text {
        id: timeText
        objectName: "QmlCircleTimer_text"
        readonly property var _t: root.styles ? root.styles.time_text : undefined
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.textVOffset
        text: root._pad(Math.floor(Math.max(0, root.timeLeft) / 60)) + ":" + root._pad(Math.max(0, root.timeLeft) % 60)
        color: root._colourFrom(_t ? _t.color : undefined, "white", root.percentage)
        font.pixelSize: _t && _t.size !== undefined ? _t.size : 23
        font.family: _t && _t.font ? _t.font.family : ""
        font.weight: _t && _t.font ? _t.font.weight : Font.Normal
    }

    Timer {
        id: ticker
        interval: 1000
        repeat: true
        onTriggered: {
            root.timeLeft -= 1;
            if (root.timeLeft <= 0) {
                stop();
                root.expired();
            }
        }
    }

    NumberAnimation {
        id: spin
        target: ring
        property: "startAngle"
        running: root.state === "waiter"
        from: root.startAngle
        to: root.startAngle + 360
        duration: root.waitAnimationDuration
        loops: Animation.Infinite
    }

    state: "visible"
    onStateChanged: {
        console.debug("Current state:", state);
        if (state === "invisible")
            contentInvisible();
        else if (state === "visible")
            contentVisible();
    }
    states: [
        State { name: "visible"; PropertyChanges { target: timeText; opacity: 1; visible: true }
                PropertyChanges { target: ring; spanAngle: 360; opacity: 1; foregroundOpacity: 1 } },
        State { name: "invisible"; PropertyChanges { target: timeText; opacity: 0; visible: false }
                PropertyChanges { target: ring; spanAngle: 0; opacity: 0; foregroundOpacity: 1 } },
        State { name: "waiter"; PropertyChanges { target: timeText; visible: false }
                PropertyChanges { target: ring; spanAngle: root.waiterSpanAngle; opacity: 1; foregroundOpacity: 0 } },
        State { name: "visible-animation" },
        State { name: "invisible-animation" },
        State { name: "waiter-animation" }
    ]
    transitions: [
        Transition {
            to: "visible-animation"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: ring; property: "opacity"; to: 1; duration: root.showTransitionDuration * Math.abs(360 - ring.spanAngle) / 360 * 0.3 }
                    NumberAnimation { target: ring; property: "spanAngle"; to: 360; duration: root.showTransitionDuration * Math.abs(360 - ring.spanAngle) / 360 }
                    NumberAnimation { target: ring; property: "foregroundOpacity"; to: 1; duration: root.showTransitionDuration * Math.abs(360 - ring.spanAngle) / 360 }
                    NumberAnimation { target: ring; property: "startAngle"; to: root.startAngle; duration: root.showTransitionDuration * Math.abs(360 - ring.spanAngle) / 360 }
                }
                ScriptAction { script: root.state = "visible" }
            }
        },
        Transition {
            to: "invisible-animation"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: ring; property: "spanAngle"; to: 0; duration: root.hideTransitionDuration * ring.spanAngle / 360 * 0.8 }
                    NumberAnimation { target: timeText; property: "opacity"; to: 0; duration: root.hideTransitionDuration * ring.spanAngle / 360 * 0.8 }
                }
                NumberAnimation { target: ring; property: "opacity"; to: 0; duration: root.hideTransitionDuration * 0.2 }
                ScriptAction { script: root.state = "invisible" }
            }
        },
        Transition {
            to: "waiter-animation"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: ring; property: "spanAngle"; to: root.waiterSpanAngle; duration: root.waitTransitionDuration * Math.abs(root.waiterSpanAngle - ring.spanAngle) / 360 }
                    NumberAnimation { target: ring; property: "foregroundOpacity"; to: 0; duration: root.waitTransitionDuration * 0.2 }
                    NumberAnimation { target: timeText; property: "opacity"; to: 0; duration: root.waitTransitionDuration * 0.4 }
                }
                ScriptAction { script: root.state = "waiter" }
            }
        }
    ]
}
