// Shows the component gallery in a window and saves a picture of it.
// Usage: kv_gallery_shot <output.png>

#include "qmlkit/style/QmlComponentLibrary.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

// Loads the gallery into a real window, lets it settle while events are processed, then saves the
// grabbed picture. The software backend has to be chosen before any window exists, and the library
// installed before the source is set, because the gallery is loaded with that engine. Load and
// save failures end with 1.
int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery.png");
    Q_INIT_RESOURCE(gallery);

    QQuickView view;
    qml::installComponentLibrary(*view.engine());
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError& e : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    view.show();

    // Let the styles load, the notifications arrive and the animations end.
    QElapsedTimer clock;
    clock.start();
    // Waits at least 1.5 seconds, and longer until the gallery sets its ready property. After 20
    // seconds the wait ends anyway and the picture is taken as it is.
    while (clock.elapsed() < 1500 || !view.rootObject()->property("ready").toBool()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (clock.elapsed() > 20000)
            break;
    }
    const QImage image = view.grabWindow();
    // Saving an image does not create missing folders, so the target folder is made first.
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("gallery picture: %s (%dx%d)\n", qPrintable(QFileInfo(out).absoluteFilePath()), image.width(),
                image.height());
    return 0;
}
