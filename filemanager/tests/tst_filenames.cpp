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

    void usableItemName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "a.txt" << "/" << true;
        QTest::newRow("dots inside") << "b..c" << "/" << true;
        QTest::newRow("three dots") << "..." << "\\" << true;
        QTest::newRow("empty") << "" << "/" << false;
        QTest::newRow("dot") << "." << "/" << false;
        QTest::newRow("dot dot") << ".." << "\\" << false;
        QTest::newRow("slash on a backslash side") << "e/f" << "\\" << false;
        QTest::newRow("destination separator") << "c\\d" << "\\" << false;
        QTest::newRow("backslash on a slash side") << "c\\d" << "/" << true;
        QTest::newRow("nul") << QString("n") + QChar(0) + "ul" << "/" << false;
    }
    void usableItemName()
    {
        QFETCH(QString, name);
        QFETCH(QString, separator);
        QFETCH(bool, usable);
        QCOMPARE(isUsableItemName(name, separator), usable);
    }

    void insideFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("inside");
        QTest::newRow("child") << "/dst" << "/dst/a.txt" << "/" << true;
        QTest::newRow("folder with trailing separator") << "/dst/" << "/dst/sub/a" << "/" << true;
        QTest::newRow("root folder") << "/" << "/a" << "/" << true;
        QTest::newRow("folder itself") << "/dst" << "/dst/." << "/" << false;
        QTest::newRow("climbs out") << "/dst" << "/dst/../etc/passwd" << "/" << false;
        QTest::newRow("sibling with same prefix") << "/dst" << "/dstx/a" << "/" << false;
        QTest::newRow("folder climbs too") << "/dst/sub/.." << "/dst/a" << "/" << true;
        QTest::newRow("backslash child") << "C:\\Data" << "C:\\Data\\r.txt" << "\\" << true;
        QTest::newRow("backslash climbs out") << "C:\\Data" << "C:\\Data\\..\\Windows\\x" << "\\" << false;
        QTest::newRow("drive root") << "C:\\" << "C:\\r.txt" << "\\" << true;
        QTest::newRow("empty folder") << "" << "a" << "/" << false;
    }
    void insideFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(QString, separator);
        QFETCH(bool, inside);
        QCOMPARE(isInsideFolder(folder, path, separator), inside);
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
