// The QML shell's resources reach the program, and no two trees of the one
// resource namespace ship the same path.

#include "console/qml/ShellResources.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>

namespace {

const QString kSource = QStringLiteral(KV_SOURCE_DIR);

// The resource paths of a .qrc file, with its folder.
QStringList resourcePaths(const QString& qrcFile, QString* prefixOut = nullptr)
{
    // An unreadable file gives an empty list and leaves prefixOut untouched, so callers check for
    // an empty list before they rely on the result.
    QFile file(qrcFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    QString prefix;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true after a parse error, so a malformed file ends the loop with the
    // paths read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            // The attributes have to be read first: readElementText() moves the reader on to the
            // closing tag, where the alias is no longer available.
            const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
            const QString name = xml.readElementText();
            QString path = prefix;
            // Joins prefix and name with exactly one slash: "/" and "js/app.js" give "/js/app.js",
            // and "/x" would give "/x/js/app.js". An alias takes the place of the name.
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            paths << path + (alias.isEmpty() ? name : alias);
        }
    }
    if (prefixOut)
        *prefixOut = prefix;
    return paths;
}

// The QML trees of the program: one .qrc with prefix "/" under <layer>/qml/.
QStringList qmlTrees()
{
    // Looks just one level below the source folder. A layer without a qml folder has no entries
    // there and adds nothing.
    QStringList trees;
    for (const QString& layer : QDir(kSource).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir qml(kSource + QLatin1Char('/') + layer + QStringLiteral("/qml"));
        for (const QString& qrc : qml.entryList({QStringLiteral("*.qrc")}, QDir::Files))
            trees << qml.filePath(qrc);
    }
    return trees;
}

} // namespace

class TestShellResources : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of the cases, so that their ":/" lookups find the shell's resources
    // registered.
    void initTestCase() { app::initShellResources(); }

    void shipped_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& qrc : {QStringLiteral("/console/qml/console_qml.qrc"),
                                   QStringLiteral("/deviceinfo/qml/deviceinfo_qml.qrc"),
                                   QStringLiteral("/signalling/qml/signalling_qml.qrc")}) {
            const QStringList paths = resourcePaths(kSource + qrc);
            // A missing or unreadable list would otherwise add no rows, and its paths would go
            // untested without notice.
            QVERIFY2(!paths.isEmpty(), qPrintable(qrc));
            for (const QString& path : paths)
                QTest::newRow(qPrintable(path)) << path;
        }
    }
    void shipped()
    {
        QFETCH(QString, path);
        // The colon turns the listed path into a resource path: "/main.qml" becomes ":/main.qml".
        QVERIFY2(QFile::exists(QLatin1Char(':') + path), qPrintable(path));
    }

    void fixedPlaces()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/main.qml")));
        QVERIFY(QFile::exists(QStringLiteral(":/app.qml")));
        QVERIFY(QFile::exists(QStringLiteral(":/pages/DevicesPage.qml")));
        QVERIFY(QFile::exists(QStringLiteral(":/js/app.js")));
        QVERIFY(QFile::exists(QStringLiteral(":/pages/settings/qmldir")));
        QVERIFY(QFile::exists(QStringLiteral(":/components/debug/qmldir")));
        // The portal's helper comes with the portal's tree, not with the shell.
        const QStringList shell = resourcePaths(kSource + QStringLiteral("/console/qml/console_qml.qrc"));
        // An empty list contains nothing, so the next check would pass for an unreadable file
        // without this one.
        QVERIFY(!shell.isEmpty());
        QVERIFY(!shell.contains(QStringLiteral("/js/Http.js")));
        // Other trees add files to these folders: no folder list of ours.
        QVERIFY(!QFile::exists(QStringLiteral(":/components/qmldir")));
        QVERIFY(!QFile::exists(QStringLiteral(":/models/qmldir")));
    }

    // Every file of the shell's folders is listed (gen_qrc.sh).
    void listIsComplete()
    {
        const QString root = kSource + QStringLiteral("/console/qml/");
        const QStringList listed = resourcePaths(root + QStringLiteral("console_qml.qrc"));
        // The shell's own files at the top, then its folders.
        QStringList onDisk{"/main.qml", "/app.qml", "/GlobalSettings.qml", "/AppSettings.qml", "/qmldir"};
        for (const char* folder : {"js", "components", "dev", "models", "img"}) {
            QDirIterator it(root + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
            // The path is taken relative to the qml folder, which gives the form resourcePaths()
            // returns, such as "/js/app.js".
            while (it.hasNext())
                onDisk << QLatin1Char('/') + QDir(root).relativeFilePath(it.next());
        }
        // The iterator promises no order, so both sides are sorted. The comparison then fails for
        // a file that is not listed, for a listed file that is gone and for one listed twice.
        onDisk.sort();
        QStringList sortedListed = listed;
        sortedListed.sort();
        QCOMPARE(sortedListed, onDisk);
    }

    // Maps each resource path to the .qrc that first claimed it, so a clash can name both files. A
    // path repeated within one .qrc fails as well.
    void oneOwnerPerPath()
    {
        QHash<QString, QString> owner;
        for (const QString& qrc : qmlTrees()) {
            QString prefix;
            const QStringList paths = resourcePaths(qrc, &prefix);
            // With one common prefix, the paths of different trees can be compared directly.
            QCOMPARE(prefix, QStringLiteral("/"));
            for (const QString& path : paths) {
                QVERIFY2(!owner.contains(path),
                         qPrintable(path + " in " + qrc + " and " + owner.value(path)));
                owner.insert(path, qrc);
            }
        }
        // Guards against a search that found few trees or none, in which case the loop would have
        // had nothing to object to.
        QVERIFY(owner.size() > 40);
    }
};

KV_TEST_MAIN_CORE(TestShellResources)
#include "tst_shell_resources.moc"
