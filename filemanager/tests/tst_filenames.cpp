#include "filemanager/controller/ItemNames.h"
#include "filemanager/controller/ListingEntries.h"
#include "testsupport/TestMain.h"

using remote::filesys::File;
using remote::filesys::FileList;

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void itemNameFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("name");
        QTest::newRow("trailing separator") << "/Users/user/docs/" << "/" << "docs";
        QTest::newRow("root") << "/" << "/" << "/";
        QTest::newRow("empty") << "" << "/" << "";
        QTest::newRow("empty separator") << "/Users/user/a.txt" << "" << "a.txt";
        QTest::newRow("backslashes") << "C:\\Data\\report.txt" << "\\" << "report.txt";
        QTest::newRow("slashes with backslash separator") << "C:/Data/report.txt" << "\\" << "C:/Data/report.txt";
        QTest::newRow("drive root") << "C:\\" << "\\" << "C:";
        QTest::newRow("doubled separators") << "//a//b//" << "/" << "b";
    }
    void itemNameFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, separator);
        QFETCH(QString, name);
        QCOMPARE(::itemNameFromPath(path, separator), name);
    }

    // A peer's listing may name entries that no folder can hold.
    void unusableEntriesAreDropped_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("slash side") << "/" << QStringList{"a", "", ".", "..", "x/y", QString("n") + QChar(0) + "ul", "b..c", " "}
                                    << QStringList{"a", "b..c", " "};
        QTest::newRow("backslash side") << "\\" << QStringList{"a", "c\\d", "e/f", "...", "g:h"}
                                        << QStringList{"a", "...", "g:h"};
    }
    void unusableEntriesAreDropped()
    {
        QFETCH(QString, separator);
        QFETCH(QStringList, names);
        QFETCH(QStringList, kept);
        FileList list;
        for (const QString& name : names) {
            File file;
            file.name = name;
            list.push_back(file);
        }
        QCOMPARE(dropUnusableEntries(list, separator), names.size() - kept.size());
        QStringList left;
        for (const File& file : list)
            left << file.name;
        QCOMPARE(left, kept);
    }
};

KV_TEST_MAIN_CORE(TestFileNames)
#include "tst_filenames.moc"
