#pragma once

// quickTestMain<App, Setup>(...): the main of a Qt Quick Test run, headless
// and isolated like KV_TEST_MAIN. Setup is the object whose
// qmlEngineAvailable(QQmlEngine*) slot readies every engine. The test links
// Qt5::QuickTest.

#include "testsupport/IsolatedEnvironment.h"

#include <QQuickWindow>
#include <QtQuickTest>

#include <memory>

namespace testsupport {

template <class App, class Setup>
int quickTestMain(int argc, char** argv, const char* name, const char* sourceDir)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames on the GUI thread on every platform: a render thread (OpenGL on
    // xcb draws threaded) emits frameSwapped there, into the signal spy of
    // waitForRendering that the GUI thread reads meanwhile.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The offscreen platform has no OpenGL: draw with the software scene graph.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    auto isolation = std::make_unique<IsolatedEnvironment>();
    App app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
}

} // namespace testsupport
