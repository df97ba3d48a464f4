// The portal's QML tree reaches the program when the bridge installs, and
// its resource list holds every file of the tree (gen_qrc.sh).

#include "portal/bridge/JsTransport.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString kTree = QStringLiteral(KV_SOURCE_DIR "/portal/qml/");

// Yields an empty list when the resource list cannot be opened; the size check in the first test
// turns that into a failure instead of a loop over nothing.
QStringList listedPaths()
{
    QFile file(kTree + QStringLiteral("portal_qml.qrc"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    const QRegularExpression entry(QStringLiteral("<file>([^<]+)</file>"));
    auto it = entry.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        paths << it.next().captured(1);
    return paths;
}

} // namespace

class TestPortalResources : public QObject
{
    Q_OBJECT

private slots:
    void shippedWhenTheBridgeInstalls()
    {
        QQmlEngine engine;
        // Made without a parent and with C++ ownership, so the unique_ptr deletes the bridge;
        // declared after the engine, it goes first.
        std::unique_ptr<JsTransport> bridge(
            JsTransport::instanceAsJsExtention(engine, nullptr, QQmlEngine::CppOwnership));
        const QStringList paths = listedPaths();
        QVERIFY(paths.size() > 10);
        for (const QString& path : paths)
            QVERIFY2(QFile::exists(QStringLiteral(":/") + path), qPrintable(path));
        // Folders other trees add to carry no folder list of this one.
        QVERIFY(!QFile::exists(QStringLiteral(":/services/qmldir")));
        QVERIFY(!QFile::exists(QStringLiteral(":/components/qmldir")));
    }

    void listIsComplete()
    {
        QStringList onDisk;
        // Only these folders are scanned, so a listed file from any other folder makes the
        // comparison fail until its folder is added here.
        for (const char* folder : {"js", "components", "models", "pages", "services"}) {
            QDirIterator it(kTree + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                onDisk << QDir(kTree).relativeFilePath(it.next());
        }
        onDisk.sort();
        QStringList listed = listedPaths();
        // Both lists are sorted because QDirIterator promises no order; an entry listed twice
        // still shows up as a difference.
        listed.sort();
        QCOMPARE(listed, onDisk);
    }
};

KV_TEST_MAIN_GUI(TestPortalResources)
#include "tst_portalresources.moc"
