/*
 * Exercises a file object that reads and writes JSON, lists directories and renames, copies or
 * removes the file it names. Failures show up as false or an invalid QVariant, with the reason
 * kept in error(), so the tests compare exact messages as well as results. The tests that touch
 * the disk work in temporary directories. A separate test covers the translation of a text offset
 * into line and column, which the syntax error message also reports.
 */
#include "qmlkit/file/LineDescr.h"
#include "qmlkit/file/QmlFile.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

class TestQmlFile : public QObject
{
    Q_OBJECT

private:
    // A failed QVERIFY leaves just this helper, so the calling test runs on after the failure is
    // recorded. The text is flushed when file goes out of scope, before the caller reads it.
    static void writeText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void lineNumbers_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("middle line") << 4 << 2 << 2 << "cd";
        QTest::newRow("last line without break") << 7 << 3 << 2 << "ef";
        QTest::newRow("first line") << 0 << 1 << 1 << "ab";
    }

    void lineNumbers()
    {
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, text);
        qml::LineDescr where;
        qml::getLineNumber("ab\ncd\nef", offset, where);
        QCOMPARE(where.line, line);
        QCOMPARE(where.column, column);
        QCOMPARE(where.text, text);
    }

    void namesFromUrlsAndResources()
    {
        qml::QmlFile file;
        QSignalSpy changed(&file, &qml::QmlFile::nameChanged);
        file.setName(QUrl::fromLocalFile("/tmp/a.json").toString());
        QCOMPARE(file.name(), QString("/tmp/a.json"));
        // The file URL was already reduced to this path, so setting it again changes nothing and
        // the count stays at 1.
        file.setName("/tmp/a.json");
        QCOMPARE(changed.count(), 1);
        file.setName("qrc:/Styles/absent.json");
        QCOMPARE(file.name(), QString("qrc:/Styles/absent.json"));
        // A qrc: name is stored as given until read() turns it into the ":/" form, even though
        // opening then fails. That rewrite is the third change, after the two effective setName
        // calls.
        QVERIFY(!file.read().isValid());
        QCOMPARE(file.name(), QString(":/Styles/absent.json"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(file.error(), QString("Cannot open file ':/Styles/absent.json' for reading: No such file or directory"));
    }

    void writeAndReadJson()
    {
        QTemporaryDir dir;
        qml::QmlFile file;
        QVERIFY(!file.write(QVariantMap{{"a", 1}}));
        QCOMPARE(file.error(), QString("Empty name"));
        file.setName(dir.filePath("x.json"));
        QVERIFY(file.write(QVariantMap{{"a", 1}, {"b", QVariantList{1, "s"}}}));
        QCOMPARE(file.read().toMap().value("b").toList().value(1).toString(), QString("s"));
        QVERIFY(file.exists());
        QVERIFY(file.readable() && file.writeable());
        QCOMPARE(file.fileName(), QString("x.json"));
    }

    void writeErrors()
    {
        QTemporaryDir dir;
        QJSEngine engine;
        qml::QmlFile file(dir.filePath("w.json"));
        // An object without properties is refused before the file is opened, so nothing appears on
        // disk.
        QVERIFY(!file.write(QVariant::fromValue(engine.newObject())));
        QCOMPARE(file.error(), QString("Empty data"));
        QVERIFY(!QFile::exists(dir.filePath("w.json")));
        // A plain QString is refused by its type. The same text inside a QJSValue gets past that
        // check and fails later, in the conversion to a document, hence the different message.
        QVERIFY(!file.write(QString("text")));
        QCOMPARE(file.error(), QString("Unsupported type 'QString'"));
        QVERIFY(!file.write(QVariant::fromValue(QJSValue("text"))));
        QCOMPARE(file.error(), QString("Cannot convert 'QJSValue' to JSON document"));
        // The parent directory is not created by write(). Just the start of the message is
        // compared, since the rest is the system's reason.
        file.setName(dir.filePath("missing/w.json"));
        QVERIFY(!file.write(QVariantMap{{"a", 1}}));
        QVERIFY(file.error().startsWith(QString("Cannot open file '%1' for writing: ").arg(dir.filePath("missing/w.json"))));
    }

    void syntaxErrorPointsToLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.json");
        writeText(path, "{\n  \"a\": 1,\n  \"b\" 2\n}");
        qml::QmlFile file(path);
        QVERIFY(!file.read().isValid());
        const QString first = file.error();
        // The third line has 7 characters with the 2 as the last of them; the reported column 8 is
        // just past it.
        QCOMPARE(first, QString("Invalid JSON file '%1': 'missing name separator' at line 3 and column 8 (\"  \"b\" 2\")").arg(path));
        writeText(dir.filePath("good.json"), "[1]");
        file.setName(dir.filePath("good.json"));
        QCOMPARE(file.read().toList().size(), 1);
        // A successful read does not clear error(), so the return value tells whether a call
        // worked, not the message.
        QCOMPARE(file.error(), first);
    }

    void listsFilesAndSurvivesLinkLoops()
    {
        QTemporaryDir dir;
        QDir root(dir.path());
        QVERIFY(root.mkpath("b/c"));
        writeText(root.filePath("a.json"), "{}");
        writeText(root.filePath("note.txt"), "");
        writeText(root.filePath("b/c.json"), "{}");
        writeText(root.filePath("b/c/d.json"), "{}");
        // The link points from b/c back to the root, so a listing that followed it would find the
        // same files again without end.
        QVERIFY(QFile::link(root.path(), root.filePath("b/c/loop")));
        qml::QmlFile file;
        QCOMPARE(file.getListOfFiles(dir.path(), "*.json"), QStringList{"a.json"});
        // Paths are relative to the listed directory, which may also be given as a file URL.
        QCOMPARE(file.getListOfFiles(QUrl::fromLocalFile(dir.path()).toString(), "*.json", true),
                 (QStringList{"a.json", "b/c.json", "b/c/d.json"}));
        QDir::setCurrent(dir.path());
        // An empty directory name means the current directory of the process, hence the setCurrent
        // call.
        QCOMPARE(file.getListOfFiles("", "*.txt"), QStringList{"note.txt"});
    }

    void renameCopyRemove()
    {
        QTemporaryDir dir;
        writeText(dir.filePath("one"), "1");
        qml::QmlFile file(dir.filePath("one"));
        QSignalSpy changed(&file, &qml::QmlFile::nameChanged);
        QVERIFY(file.copy(dir.filePath("copy")));
        // The object follows the file to its new name and signals once, whereas copy leaves the
        // name alone. The later remove() therefore deletes two and spares the copy.
        QVERIFY(file.rename(dir.filePath("two")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(file.relativeFilePath(dir.path()), QString("two"));
        QVERIFY(file.remove());
        QVERIFY(!file.exists());
        QVERIFY(QFile::exists(dir.filePath("copy")));
    }
};

KV_TEST_MAIN_GUI(TestQmlFile)
#include "tst_qmlfile.moc"
