import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12

TestCase {
    id: testCase
    name: "RenderLoop"
    when: windowShown
    width: 100
    height: 100

    Rectangle {
        id: box
        anchors.fill: parent
        color: "red"
    }

    // No render thread beside the shown window, and a few frames, each
    // waited for as the other Qt Quick tests wait.
    function test_framesAreSwappedOnTheGuiThread() {
        compare(renderProbe.renderThreads(), []);
        renderProbe.watch(box.Window.window);
        for (var frame = 0; frame < 5; ++frame) {
            box.color = frame % 2 ? "red" : "blue";
            verify(waitForRendering(box, 10000));
        }
        verify(renderProbe.framesOnGuiThread > 0);
        compare(renderProbe.framesOffGuiThread, 0);
    }
}
