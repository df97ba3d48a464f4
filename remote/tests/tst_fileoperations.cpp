/*
 * Checks the remote file operations against real files: each test builds a small tree, calls an
 * operation, then compares the returned response and error with what is on disk afterwards. Most
 * operations return a response paired with an error, so the tests check both, and use snapshots or
 * folder listings to show that nothing else changed or was left behind. Tests with rows get them
 * from the slot of the same name ending in "_data". Limits, users, modes and mounts are changed
 * through scoped objects, so the order of declarations and braces decides what runs under them.
 * Error codes are often written as plain numbers, which are the values the tests pin down.
 */
#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/FileListing.h"
#include "remote/filesys/FileOperations.h"
#include "remote/filesys/FolderBound.h"
#include "remote/filesys/FolderWalk.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/Volumes.h"
#include "remote/tests/support/FileSystemConditions.h"
#include "testsupport/ForeignFolder.h"
#include "testsupport/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace remote;
using namespace remote::filesys;

namespace {

// Makes the missing parent folders first, so a test can name a nested file directly. An existing
// file is cut to nothing before the new content goes in, and a short write counts as failure.
bool write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one. Tests
// compare with that text to show a file is gone.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Keeps the order of the list, so a comparison checks sorting as well as which entries are there.
QStringList names(const FileList& list)
{
    QStringList result;
    for (const File& file : list)
        result << file.name;
    return result;
}

// Every entry below a folder with its content, to tell that nothing changed.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // The map orders entries by path, so two snapshots of the same tree are equal whatever order
    // the walk met the entries in.
    QMap<QString, QByteArray> entries;
    // Hidden and System are needed to see dot files, sockets and dangling links. Links to folders
    // are listed but not entered, so a link cycle cannot trap the walk.
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        // isFile() looks through links: a link to a file is recorded with its target's content,
        // while anything that does not lead to a regular file, a dangling link included, is
        // recorded as "<dir>".
        entries.insert(walk.filePath(), walk.fileInfo().isFile() ? read(walk.filePath()) : QByteArray("<dir>"));
    }
    return entries;
}

// An absolute path of short names, exactly `bytes` long.
QString pathOfBytes(int bytes)
{
    // All characters are ASCII, so the length in characters is the length in bytes. For 4097,
    // forty names of 100 letters with their slashes give 1 + 40 * 101 = 4041, and the last name
    // fills the other 56. That last name has 1 to 101 letters, so only the whole path can break a
    // limit, not a single name. Needs `bytes` of at least 2.
    QString path = QStringLiteral("/");
    while (path.size() + 101 < bytes)
        path += QString(100, QLatin1Char('d')) + QLatin1Char('/');
    return path + QString(bytes - path.size(), QLatin1Char('f'));
}

int code(const base::Error& error)
{
    // A plain int lets the tests compare with literals and with the int columns of their data
    // rows.
    return int(error.errorCode());
}

// The entries of a flat and a recursive listing of `folder` whose rights
// differ from what the system answers for their paths (File::getPermissions
// and getFlags, i.e. access(2)), one line each.
QStringList rightsDifferingFromTheSystem(const QString& folder)
{
    QStringList differing;
    for (const bool recursive : {false, true}) {
        // A listing that fails adds a line of its own; otherwise its empty list would pass for one
        // without differences.
        const auto [listing, error] = getFiles(folder, SORT_NONE, recursive);
        if (error.errorCode() != base::OK)
            differing << QStringLiteral("listing failed: %1").arg(error.text());
        for (const File& file : listing.list) {
            // A recursive listing names entries by full path, a flat one by bare name, so only the
            // flat one needs the folder put in front.
            const QString path = recursive ? file.name : folder + QLatin1Char('/') + file.name;
            const File::Permissions permissions = File::getPermissions(path);
            const File::Flags flags = File::getFlags(path);
            if (file.permissions != permissions || file.flags != flags)
                differing << QStringLiteral("%1: %2 %3 against %4 %5")
                                 .arg(path)
                                 .arg(file.permissions, 0, 16)
                                 .arg(file.flags)
                                 .arg(permissions, 0, 16)
                                 .arg(flags);
        }
    }
    return differing;
}

} // namespace

// Qt Test runs the private slots: init() before each test and again before each data row, so no
// row sees the files of the one before.
class TestFileOperations : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, emptied between tests by init().
    QTemporaryDir m_dir;
    // The 3000 level trees of foldersLieInTheirBoundAtAnyDepth, made by its first row and reused
    // by the later ones. They are held here, apart from m_dir, because init() empties that folder
    // before each row.
    std::unique_ptr<testsupport::MemoryFolder> m_deepTrees;
    // filePath() does not clean what it joins, so dots and doubled slashes in `relative` reach the
    // operation under test as they were written.
    QString at(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }

private slots:
    void init()
    {
        // This removes the folder itself along with its content, so it has to be made again under
        // the same path.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void emptyFolderListsNothing()
    {
        QVERIFY(QDir().mkdir(at("empty")));
        const auto [listing, error] = getFiles(at("empty"), DEFAULT_SORT_FLAGS, false);
        QCOMPARE(code(error), 0);
        QVERIFY(listing.list.empty());
        QCOMPARE(listing.total, 0u);
        QCOMPARE(listing.filesSize, qint64(0));
        // The listing reports the resolved path, so the expected one is resolved too, in case the
        // temporary folder is reached through a link.
        QCOMPARE(listing.path, QFileInfo(at("empty")).canonicalFilePath());
        QCOMPARE(listing.separator, QStringLiteral("/"));
    }

    void flatListingHoldsEveryKindOfEntry()
    {
        QVERIFY(write(at("box/.hidden"), "hh"));
        QVERIFY(write(at("box/plain.txt"), "12345"));
        QVERIFY(QDir().mkpath(at("box/sub/inner")));
        QVERIFY(write(at("box/sub/inner/deep.bin"), "x"));
        QVERIFY(QFile::link(at("box/plain.txt"), at("box/link")));
        QVERIFY(QFile::link(at("box/gone"), at("box/dangling")));
        // A socket is listed too and never read.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Zeroed first, so the path copied in below ends in a null byte and the unused rest of the
        // array is defined.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(at("box/sock"));
        // The array for a socket's path is small and qstrncpy() cuts what does not fit, so an
        // over-long temporary path has to stop the test here instead of binding another name.
        QVERIFY(socketPath.size() < int(sizeof(address.sun_path)));
        qstrncpy(address.sun_path, socketPath.constData(), sizeof(address.sun_path));
        // Binding is what makes the entry on disk. Closing the socket later does not remove it.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

        // The path leads through "." and ".." back to "box", so this also checks that such parts
        // are resolved before listing.
        const auto [listing, error] = getFiles(at("box/./sub/.."), SORT_BY_NAME, false);
        ::close(fd);
        QCOMPARE(code(error), 0);
        // Names sort by character code, which puts the dot before the letters. The indexes used
        // below, such as 2 for "link" and 5 for "sub", rest on this order.
        QCOMPARE(names(listing.list), (QStringList{".hidden", "dangling", "link", "plain.txt", "sock", "sub"}));
        // Regular files only: the link to plain.txt counts as its target does.
        QCOMPARE(listing.filesSize, qint64(2 + 5 + 5));
        QCOMPARE(listing.total, 6u);
        const File& link = listing.list[2];
        QCOMPARE(link.size, qint64(5));
        // An exact comparison: a hidden file carries this flag and no other.
        QCOMPARE(listing.list[0].flags, quint32(File::FLAG_HIDDEN));
        QVERIFY(listing.list[5].flags & File::FLAG_DIRECTORY);
        QVERIFY(!listing.list[5].owner.isEmpty());
        QVERIFY(listing.list[3].timeModified > 0);

        // The doubled slash must not show in the result: the listing's path and the names of its
        // entries come out clean. Only deep.bin adds to the size, as folders count for nothing.
        const auto [tree, treeError] = getFiles(at("box//sub"), SORT_BY_NAME, true);
        QCOMPARE(code(treeError), 0);
        QCOMPARE(names(tree.list), (QStringList{at("box/sub/inner"), at("box/sub/inner/deep.bin")}));
        QCOMPARE(tree.path, at("box/sub"));
        QCOMPARE(tree.filesSize, qint64(1));
    }

    void recursiveListingEndsLinkCycles()
    {
        QVERIFY(write(at("loop/a/file"), "1"));
        // The link points back to the top of the tree, so following it blindly would go on as
        // loop/a/back/a/back without end.
        QVERIFY(QFile::link(at("loop"), at("loop/a/back")));
        const auto [tree, error] = getFiles(at("loop"), SORT_NONE, true);
        QCOMPARE(code(error), 0);
        // The tree holds only "a", "file" and "back". The bound leaves room for the cycle being
        // entered once before it is noticed, without fixing how often.
        QVERIFY(tree.list.size() < 10);
        QVERIFY(names(tree.list).contains(at("loop/a/file")));
    }

    void listingErrors_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        QTest::newRow("a file") << "file" << 1014;
        QTest::newRow("missing") << "missing" << 1000;
    }

    void listingErrors()
    {
        QVERIFY(write(at("file"), "x"));
        QFETCH(QString, relative);
        QFETCH(int, error);
        const auto [listing, result] = getFiles(at(relative), DEFAULT_SORT_FLAGS, false);
        QCOMPARE(code(result), error);
        // A failed listing returns an untouched response, so a caller never gets half a list.
        QVERIFY(listing == FileListResponse());
        // For a missing folder the error carries -1 in place of a system error number.
        if (error == 1000)
            QCOMPARE(result.platformErrorCode(), -1);
    }

    // A tree deeper than the process has descriptors lists whole. One row
    // goes on below a link at the bottom, where the way back up cannot be
    // through the folders' parents.
    void deepTreesListWhole_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("belowALink");
        QTest::addColumn<bool>("bounded"); // by the folder that holds the tree, as a host's shared folder
        // A walk holding one descriptor for each level would run out about a third of the way
        // down.
        QTest::newRow("3000 deep, 1024 descriptors") << 3000 << false << false;
        // The link joins two trees of 100 levels. Past it, ".." leads up the second tree and not
        // back to the folder that holds the link.
        QTest::newRow("deep on both sides of a link") << 100 << true << false;
        QTest::newRow("3000 deep in a bound, 1024 descriptors") << 3000 << false << true;
    }

    void deepTreesListWhole()
    {
        QFETCH(int, depth);
        QFETCH(bool, belowALink);
        QFETCH(bool, bounded);
        const testsupport::MemoryFolder memory;
        QVERIFY(!memory.path().isEmpty());
        const QString root = memory.at("deep");
        testsupport::DeepTree tree = testsupport::makeDeepTree(root, depth);
        // Each level adds two entries, a folder and a file, so 3000 levels make 6000.
        QCOMPARE(tree.entries.size(), 2 * depth);
        if (belowALink) {
            const QString other = memory.at("other");
            const testsupport::DeepTree beyond = testsupport::makeDeepTree(other, depth);
            // Every level's folder is named "d", so the bottom is the root followed by "/d" once
            // per level. The link goes in there.
            const QString link = root + QString(QStringLiteral("/d")).repeated(depth) + QStringLiteral("/l");
            QVERIFY(QFile::link(other, link));
            tree.entries << link;
            // What lies beyond the link is expected under the link's own path: the second tree's
            // root is cut from the front of each entry and the link's path takes its place.
            for (const QString& entry : beyond.entries)
                tree.entries << link + entry.mid(other.size());
            tree.filesSize += beyond.filesSize;
        }
        std::pair<FileListResponse, base::Error> result;
        {
            // The limit holds only within these braces, so building the trees before and comparing
            // the results after are not held to it.
            const testsupport::DescriptorLimit limit(1024);
            QVERIFY(limit.isSet());
            // In the bounded row the bound is the folder above the tree, so every entry lies
            // inside and the result must be the same as without one.
            result = getFiles(root, SORT_NONE, true, bounded ? BoundFolder(memory.path()) : BoundFolder());
        }
        QVERIFY2(code(result.second) == 0, qPrintable(result.second.text()));
        QStringList listed = names(result.first.list);
        QCOMPARE(listed.size(), tree.entries.size());
        // An unsorted listing comes in the order of the walk, so both sides are sorted to compare
        // only which entries there are.
        listed.sort();
        tree.entries.sort();
        QVERIFY(listed == tree.entries);
        QCOMPARE(result.first.filesSize, tree.filesSize);
    }

    // Whether a folder lies in a bound is told however deep it is, past
    // the length of path the system can name, by where the folder is now.
    void foldersLieInTheirBoundAtAnyDepth_data()
    {
        QTest::addColumn<QString>("tree"); // that holds the folder, 3000 deep
        QTest::addColumn<int>("boundDepth"); // levels of "deep" down to the bound; -1 for "/"
        QTest::addColumn<QString>("boundBeside"); // the bound is this folder beside that level's
        QTest::addColumn<bool>("inside");
        QTest::newRow("in the bound") << "deep" << 0 << "" << true;
        // "deeper" begins with "deep", so comparing paths letter by letter without regard to where
        // a name ends would wrongly take it as inside.
        QTest::newRow("beside, in a folder named as the bound and more") << "deeper" << 0 << "" << false;
        // 1990 levels add 3980 bytes to the bound's path, close to the longest the system takes,
        // while the folder itself lies another 1010 levels down.
        QTest::newRow("in a bound deeper than any named folder above it") << "deep" << 1990 << "" << true;
        // Here the bound is the folder "e" next to the 1990th "d". Its path is as long as the one
        // in the row above and differs only in the last letter, yet the folder is not inside.
        QTest::newRow("beside that bound") << "deep" << 1989 << "e" << false;
        QTest::newRow("the root holds everything") << "deep" << -1 << "" << true;
    }

    void foldersLieInTheirBoundAtAnyDepth()
    {
        QFETCH(QString, tree);
        QFETCH(int, boundDepth);
        QFETCH(QString, boundBeside);
        QFETCH(bool, inside);
        // The trees are made once for all rows.
        if (!m_deepTrees) {
            // Kept in the field, so the later rows find the trees already there and skip this
            // block.
            m_deepTrees = std::make_unique<testsupport::MemoryFolder>();
            QVERIFY(!m_deepTrees->path().isEmpty());
            for (const char* name : {"deep", "deeper"})
                QCOMPARE(testsupport::makeDeepTree(m_deepTrees->at(name), 3000).entries.size(), 6000);
        }
        // Resolved, so that the bounds built from it name the folders without going through links.
        const QString root = QDir(m_deepTrees->path()).canonicalPath();
        // A depth of 0 gives the top of "deep" itself and 2 gives "deep/d/d". Only -1 gives the
        // root of the file system.
        QString bound = boundDepth < 0 ? QStringLiteral("/")
                                       : root + QStringLiteral("/deep") + QString(QStringLiteral("/d")).repeated(boundDepth);
        if (!boundBeside.isEmpty()) {
            const int holder = testsupport::openDeepFolder(root + QStringLiteral("/deep"), boundDepth);
            QVERIFY(holder >= 0);
            // A folder that is already there will do. The error number is read in the same
            // expression, before close() can change it.
            const bool made = ::mkdirat(holder, QFile::encodeName(boundBeside).constData(), 0755) == 0 || errno == EEXIST;
            ::close(holder);
            QVERIFY(made);
            bound += '/' + boundBeside;
        }
        // PATH_MAX counts the closing null byte, so the path has to be shorter than it. The bound
        // must be nameable even though the folder under test is not.
        QVERIFY(bound.size() < PATH_MAX);
        // At 3000 levels the path is over 6000 bytes, more than one system call accepts, so the
        // folder is reached through a helper and handled by its descriptor.
        const int folder = testsupport::openDeepFolder(root + '/' + tree, 3000);
        QVERIFY(folder >= 0);
        // Only the descriptor is handed over, without a path, so the answer has to come from where
        // the folder is. The descriptor is closed before the comparison, which leaves the function
        // when it fails.
        const bool lies = descriptorLiesIn(folder, BoundFolder(bound));
        ::close(folder);
        QCOMPARE(lies, inside);
    }

    // Links at the bottom of a tree in a bound, deeper than a path can
    // name, lead where they point when that lies in the bound, and nowhere
    // when it does not.
    void linksDeepInABoundLeadWhereTheyPoint()
    {
        const testsupport::MemoryFolder memory;
        QVERIFY(!memory.path().isEmpty());
        const QString root = memory.at("deep");
        QCOMPARE(testsupport::makeDeepTree(root, 3000).entries.size(), 6000);
        // This file is beside the tree, while the bound used below is the tree's own root. That
        // puts it out of bounds though both share a parent.
        QVERIFY(write(memory.at("outside/secret"), "secret"));
        struct Link
        {
            const char* name;
            QByteArray target;
            int kind; // 0 leads nowhere, 1 a file, 2 a folder
            // Compared only for links that lead to a file.
            qint64 size;
        };
        const QByteArray outside = QFile::encodeName(memory.at("outside"));
        // The file of level n is called "f" and n and holds n % 7 + 1 bytes, so the size tells
        // which file a link reached: f3000 has 5 bytes, f2999 has 4 and f2997 has 2. "through a
        // link" points at the link "above" and must therefore end at the 4 bytes of f2999.
        const Link links[] = {
            {"beside", "f3000", 1, 3000 % 7 + 1},
            {"above", "../f2999", 1, 2999 % 7 + 1},
            {"further up", "../../../f2997", 1, 2997 % 7 + 1},
            {"through a link", "above", 1, 2999 % 7 + 1},
            {"up", "..", 2, 0},
            {"outside", outside, 0, 0},
            {"a file outside", outside + "/secret", 0, 0},
            {"missing", "../nothing", 0, 0},
        };
        const int bottom = testsupport::openDeepFolder(root, 3000);
        QVERIFY(bottom >= 0);
        // Links are made relative to the bottom folder's descriptor, as its path is too long to
        // name. The system stores the target without looking at it, so missing and outside targets
        // are accepted too.
        for (const Link& link : links)
            QCOMPARE(::symlinkat(link.target.constData(), bottom, link.name), 0);
        ::close(bottom);

        const auto [listing, error] = getFiles(root, SORT_NONE, true, BoundFolder(root));
        QVERIFY2(code(error) == 0, qPrintable(error.text()));
        // Links that lead nowhere are still listed, which makes 6000 entries and 8 links. The
        // exact count also shows that nothing is listed a second time below "up", which points
        // back at a folder above.
        QCOMPARE(listing.list.size(), size_t(6000 + std::size(links)));
        const QString folder = root + QString(QStringLiteral("/d")).repeated(3000) + '/';
        for (const Link& link : links) {
            const auto found = std::find_if(listing.list.begin(), listing.list.end(),
                                            [&](const File& file) { return file.name == folder + link.name; });
            QVERIFY2(found != listing.list.end(), link.name);
            // Flags of FLAG_NOT_SET are how a listing marks a link that leads nowhere. A link out
            // of the bound must look just like one whose target is missing, so nothing tells the
            // two apart.
            const int kind = found->flags == File::FLAG_NOT_SET ? 0 : found->isDir() ? 2 : 1;
            QVERIFY2(kind == link.kind, qPrintable(QStringLiteral("%1: %2").arg(link.name).arg(kind)));
            if (kind == 1)
                QCOMPARE(found->size, link.size);
        }
    }

    // A listing that cannot open a folder it has to read fails and names
    // it, rather than passing for a whole one.
    void foldersThatCannotBeOpenedFailTheListing_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<bool>("noDescriptorLeft");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("named");
        QTest::newRow("a locked folder below") << "box" << true << false << 1001 << EACCES << "box/locked";
        QTest::newRow("the locked folder itself") << "box/locked" << false << false << 1001 << EACCES << "box/locked";
        // Here the folder's rights are in order and only the descriptors have run out, so the
        // general error code is expected with the system's own reason beside it.
        QTest::newRow("no descriptor left") << "box" << false << true << 1 << EMFILE << "box";
    }

    void foldersThatCannotBeOpenedFailTheListing()
    {
        QFETCH(QString, listed);
        QFETCH(bool, recursive);
        QFETCH(bool, noDescriptorLeft);
        QFETCH(int, error);
        QFETCH(int, reason);
        QFETCH(QString, named);
        QVERIFY(write(at("box/plain.txt"), "p"));
        QVERIFY(write(at("box/locked/inside.txt"), "i"));
        QCOMPARE(::chmod(QFile::encodeName(at("box/locked")).constData(), 0), 0);
        // Runs however the test ends, an early return from a failed check included. Without it the
        // emptying of the temporary folder for the next test could not get into "locked".
        auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(at("box/locked")).constData(), 0700); });
        std::pair<FileListResponse, base::Error> result;
        {
            // A superuser passes over file modes, so the chmod above has an effect on such a run
            // only while this object lives.
            const testsupport::ModesBindThisThread modesBind;
            QVERIFY(modesBind.holds());
            // Empty unless the row asks for it. Both objects end with the braces, so the
            // comparisons below run with descriptors and rights as before.
            std::optional<testsupport::DescriptorLimit> limit;
            if (noDescriptorLeft)
                limit.emplace(-1);
            result = getFiles(at(listed), SORT_NONE, recursive);
        }
        QCOMPARE(code(result.second), error);
        QCOMPARE(result.second.platformErrorCode(), reason);
        // The quotes around the path matter: without them a message naming "box/locked" would also
        // satisfy the row that expects "box".
        QVERIFY2(result.second.text().contains(QStringLiteral("'%1'").arg(at(named))), qPrintable(result.second.text()));
        QVERIFY(result.first == FileListResponse());
    }

    void rightsOnAReadOnlyMountAreTheSystems_data()
    {
        QTest::addColumn<int>("flags"); // of mount(2)
        QTest::newRow("read-only") << int(MS_RDONLY);
        QTest::newRow("noexec") << int(MS_NOEXEC);
        QTest::newRow("read-only and noexec") << int(MS_RDONLY | MS_NOEXEC);
    }

    // Rights are what access(2) answers, as File::getPermissions and
    // getFlags read them: on a read-only mount no file or folder is
    // writable, whatever its mode says, while a pipe still is; on a noexec
    // mount no file runs, while folders are still searched; a mount below
    // it and a link's target elsewhere keep their own rights.
    void rightsOnAReadOnlyMountAreTheSystems()
    {
        QFETCH(int, flags);
        // Mounts made here belong to this thread's own mount namespace, which is why the test
        // needs one and is skipped without it.
        testsupport::ThreadMounts mounts;
        if (!mounts.isOwn())
            QSKIP("needs a mount namespace of its own, which only a superuser gets");
        const QString mounted = at("ro");
        QVERIFY(QDir().mkpath(mounted));
        // The new file system covers the folder, so all the files have to be written after this
        // mount and, as the row may be read-only, before the remount below.
        QVERIFY(mounts.mountTmpfs(mounted));
        QVERIFY(write(mounted + "/notes.txt", "n"));
        QVERIFY(write(mounted + "/tool", "t"));
        QCOMPARE(::chmod(QFile::encodeName(mounted + "/tool").constData(), 0755), 0);
        QVERIFY(write(mounted + "/folder/inner/deep.txt", "d"));
        QCOMPARE(::mkfifo(QFile::encodeName(mounted + "/pipe").constData(), 0644), 0);
        // The mount point has to exist before the remount, since no folder can be made on a
        // read-only file system.
        QVERIFY(QDir().mkdir(mounted + "/writable"));
        QVERIFY(write(at("outside.txt"), "o"));
        QVERIFY(QFile::link(at("outside.txt"), mounted + "/elsewhere"));
        QVERIFY(mounts.remount(mounted, flags));
        // A second file system inside the first, mounted after the remount and without its flags.
        // Its files must stay writable and runnable, which a listing gets wrong if it asks only
        // once about the mount at the top.
        QVERIFY(mounts.mountTmpfs(mounted + "/writable"));
        QVERIFY(write(mounted + "/writable/own.txt", "w"));
        QVERIFY(write(mounted + "/writable/run", "r"));
        QCOMPARE(::chmod(QFile::encodeName(mounted + "/writable/run").constData(), 0755), 0);
        // First makes sure the mount really refuses what the row says. With read-only alone,
        // writing notes.txt must be refused while running "tool" is allowed. Without this, a
        // remount that did nothing would let the comparison below pass and prove nothing.
        QCOMPARE(::access(QFile::encodeName(mounted + "/notes.txt").constData(), W_OK) == 0, !(flags & MS_RDONLY));
        QCOMPARE(::access(QFile::encodeName(mounted + "/tool").constData(), X_OK) == 0, !(flags & MS_NOEXEC));
        const QStringList differing = rightsDifferingFromTheSystem(mounted);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    // Access lists give and take away what the mode does not show: here for
    // "nobody", as whom this thread reads a tree of root's.
    void rightsUnderAccessListsAreTheSystems()
    {
        if (!testsupport::canSwitchUsers())
            QSKIP("needs a superuser, to read as another user");
        // A QTemporaryDir can be entered only by its owner, so "nobody" could not reach files in
        // m_dir. This test uses a folder of its own.
        const testsupport::SharedFolder shared;
        QVERIFY(!shared.path().isEmpty());
        const QString root = shared.path() + QStringLiteral("/lists");
        QVERIFY(write(root + "/granted.txt", "g"));
        QVERIFY(write(root + "/denied.txt", "d"));
        QVERIFY(write(root + "/plain.txt", "p"));
        QVERIFY(write(root + "/folder/inner.txt", "i"));
        // Set outright, so the result does not hang on the umask the test is run with.
        QCOMPARE(::chmod(QFile::encodeName(root).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(root + "/plain.txt").constData(), 0644), 0);
        // The mode 0600 shows nothing for other users, yet the list gives "nobody" 6, read and
        // write. This first call also finds out whether the file system keeps access lists at all,
        // so its failure skips the test, while a later one fails it.
        if (!testsupport::setAccessListForNobody(root + "/granted.txt", 0600, 6))
            QSKIP("the temporary folder's file system keeps no access lists");
        // The opposite case: 0644 lets everyone read by the mode, and the list takes that away
        // from "nobody".
        QVERIFY(testsupport::setAccessListForNobody(root + "/denied.txt", 0644, 0));
        // 5 is read and search, without which the recursive listing could not get to inner.txt.
        QVERIFY(testsupport::setAccessListForNobody(root + "/folder", 0700, 5));
        QVERIFY(testsupport::setAccessListForNobody(root + "/folder/inner.txt", 0600, 4));
        // The switch comes after the files and lists are made, which takes their owner. Being
        // declared after `shared`, it ends first, so the folder is cleaned up as the first user
        // again.
        const testsupport::ThreadAsNobody nobody;
        QVERIFY(nobody.holds());
        // Shows that the lists are in force before the listing is compared, one granting and one
        // denying against the mode.
        QVERIFY(QFileInfo(root + "/granted.txt").isWritable());
        QVERIFY(!QFileInfo(root + "/denied.txt").isReadable());
        const QStringList differing = rightsDifferingFromTheSystem(root);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    void malformedPathsTouchNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("empty") << QString() << 3;
        QTest::newRow("relative") << QStringLiteral("victim") << 1013;
        QTest::newRow("dot relative") << QStringLiteral("./victim/inner") << 1013;
        // Read as a C string this path would end at "/tmp/x", so handing it to the system would
        // reach another file than the one it names.
        QTest::newRow("NUL inside") << QStringLiteral("/tmp/x") + QChar(0) + QStringLiteral("/victim") << 1013;
        // One byte more than the 255 a name may have.
        QTest::newRow("name of 256 bytes") << QStringLiteral("/tmp/") + QString(256, QLatin1Char('n')) << 1003;
        // Only 128 characters, but each takes two bytes in UTF-8, which makes 256. The limit
        // counts bytes.
        QTest::newRow("name of 128 two-byte letters")
            << QStringLiteral("/tmp/") + QString(128, QChar(0x00e9)) << 1003;
        QTest::newRow("path of 4097 bytes") << pathOfBytes(4097) << 1003;
    }

    void malformedPathsTouchNothing()
    {
        QFETCH(QString, path);
        QFETCH(int, error);
        // The working folder holds what a relative path would name.
        QVERIFY(write(at("victim/inner/data"), "keep"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Taken after the working folder is set up, to be compared once every call has been
        // refused.
        const auto before = snapshot(m_dir.path());
        const QString valid = at("victim/inner/data");

        // The check by itself gives the code each operation below must pass on unchanged.
        QCOMPARE(code(checkPath(path)), error);
        QCOMPARE(code(getFiles(path, SORT_NONE, false).second), error);
        QCOMPARE(code(canonicalizePath(path).second), error);
        QCOMPARE(code(filesys::erase(path).second), error);
        QCOMPARE(code(makeDir(path, 0, 0).second), error);
        // The bad path is given once as the source and once as the destination. Overwriting is
        // allowed, so a call that let the path through would be free to replace something.
        QCOMPARE(code(filesys::rename(path, at("elsewhere"), true).second), error);
        QCOMPARE(code(filesys::rename(valid, path, true).second), error);
        QCOMPARE(code(filesys::copy(path, at("elsewhere"), true).second), error);
        QCOMPARE(code(filesys::copy(valid, path, true).second), error);
        QDir::setCurrent(previous);
        QCOMPARE(snapshot(m_dir.path()), before);
    }

    void pathLimitsAreInclusive()
    {
        // The other side of the refused rows above: a name of 255 bytes passes, and so does a path
        // of exactly the limit, while one more byte does not.
        QCOMPARE(code(checkPath(QStringLiteral("/") + QString(255, 'n'))), 0);
        // Checks the helper itself, since the next two lines mean nothing unless its paths have
        // the length asked for.
        QCOMPARE(pathOfBytes(kMaxPathBytes).toUtf8().size(), kMaxPathBytes);
        QCOMPARE(code(checkPath(pathOfBytes(kMaxPathBytes))), 0);
        QCOMPARE(code(checkPath(pathOfBytes(kMaxPathBytes + 1))), 1003);
    }

    void sorting_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("order");
        // Walk order: B, a, dirBig, dirSmall, big, small.
        QTest::newRow("no sorting keeps the walk") << 0u << QStringList{"B", "a", "dirBig", "dirSmall", "big", "small"};
        // Capital letters have lower character codes than small ones, so "B" comes before "a"
        // unless case is ignored.
        QTest::newRow("any flag without a key sorts by name")
            << quint32(SORT_BY_NAME) << QStringList{"B", "a", "big", "dirBig", "dirSmall", "small"};
        QTest::newRow("case ignored") << quint32(SORT_BY_NAME | IGNORE_CASE)
                                      << QStringList{"a", "B", "big", "dirBig", "dirSmall", "small"};
        // Descending order turns the sizes but not the place of the folders, which stay in front:
        // 4096 and 10, then 900 and 20. "a" and "B" tie at 1 byte and fall back to the name, which
        // is also descending, so "a" comes first.
        QTest::newRow("size descending, folders first")
            << quint32(SORT_BY_SIZE | ORDER_DESC | DIRS_FIRST)
            << QStringList{"dirBig", "dirSmall", "big", "small", "a", "B"};
        QTest::newRow("folders last wins only without first")
            << quint32(SORT_BY_NAME | DIRS_LAST) << QStringList{"B", "a", "big", "small", "dirBig", "dirSmall"};
        QTest::newRow("both: first wins") << quint32(SORT_BY_NAME | DIRS_LAST | DIRS_FIRST)
                                          << QStringList{"dirBig", "dirSmall", "B", "a", "big", "small"};
        // All entries have the same owner, so the whole order comes from the name as second key,
        // and the descending flag applies to that as well.
        QTest::newRow("owner, then name descending") << quint32(SORT_BY_OWNER | ORDER_DESC)
                                                     << QStringList{"small", "dirSmall", "dirBig", "big", "a", "B"};
    }

    void sorting()
    {
        auto entry = [](const char* name, qint64 size, bool dir) {
            File file;
            file.name = QString::fromLatin1(name);
            file.size = size;
            file.flags = dir ? File::Flags(File::FLAG_DIRECTORY) : File::Flags(0);
            file.owner = QStringLiteral("same");
            return file;
        };
        // Listed in walk order, which the row without sorting expects back unchanged.
        FileList files{entry("B", 1, false),     entry("a", 1, false),  entry("dirBig", 4096, true),
                       entry("dirSmall", 10, true), entry("big", 900, false), entry("small", 20, false)};
        QFETCH(quint32, flags);
        QFETCH(QStringList, order);
        sort(files, flags);
        QCOMPARE(names(files), order);
    }

    void sortIsStableForEqualEntries()
    {
        FileList files;
        for (int i = 0; i < 50; ++i) {
            File file;
            file.name = QStringLiteral("same");
            // Not a sort key here. It only marks where each entry stood before sorting.
            file.timeCreated = i;
            files.push_back(file);
        }
        // The entries are equal in size and name. Descending must not be done by turning an
        // ascending result around, which would hand the fifty back as 49 down to 0.
        sort(files, SORT_BY_SIZE | ORDER_DESC);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(files[i].timeCreated, qint64(i));
    }

    // Expects the temporary folder to be on a case-sensitive file system. The forced value is kept
    // between calls, so it has to be cleared again or later listings would report it too.
    void listingCaseSensitivityCanBePlayed()
    {
        QVERIFY(QDir().mkdir(at("Mixed")));
        QVERIFY(getFiles(at("Mixed"), SORT_NONE, false).first.caseSensitive);
        setListingCaseSensitivityForTesting(false);
        QVERIFY(!getFiles(at("Mixed"), SORT_NONE, false).first.caseSensitive);
        setListingCaseSensitivityForTesting(std::nullopt);
        QVERIFY(getFiles(at("Mixed"), SORT_NONE, false).first.caseSensitive);
    }

    void renameOntoAnExistingFile()
    {
        QVERIFY(write(at("a.txt"), "source"));
        QVERIFY(write(at("b.txt"), "old destination"));
        const auto [refused, error] = filesys::rename(at("a.txt"), at("b.txt"), false);
        QCOMPARE(code(error), 9);
        // Even when refused, the response names the source, so the caller can tell which request
        // failed.
        QCOMPARE(refused.path, at("a.txt"));
        QCOMPARE(read(at("a.txt")), QByteArray("source"));
        QCOMPARE(read(at("b.txt")), QByteArray("old destination"));

        const auto [done, result] = filesys::rename(at("a.txt"), at("b.txt"), true);
        QCOMPARE(code(result), 0);
        QCOMPARE(done.newPath, QFileInfo(at("b.txt")).canonicalFilePath());
        QVERIFY(!QFile::exists(at("a.txt")));
        QCOMPARE(read(at("b.txt")), QByteArray("source"));
        // Nothing parked is left behind.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"b.txt"});
    }

    void renameAcrossKinds_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("without overwrite") << false;
        QTest::newRow("with overwrite") << true;
    }

    // A file never takes the place of a folder or the reverse, and allowing overwriting does not
    // change that: both directions give 1013 and leave the tree as it was.
    void renameAcrossKinds()
    {
        QFETCH(bool, overwrite);
        QVERIFY(write(at("file"), "f"));
        QVERIFY(write(at("folder/inside"), "i"));
        const auto before = snapshot(m_dir.path());
        QCOMPARE(code(filesys::rename(at("file"), at("folder"), overwrite).second), 1013);
        QCOMPARE(code(filesys::rename(at("folder"), at("file"), overwrite).second), 1013);
        QCOMPARE(snapshot(m_dir.path()), before);
    }

    void renameAFolderOverAFolder()
    {
        QVERIFY(write(at("new/n.txt"), "new"));
        QVERIFY(write(at("old/deep/o.txt"), "old"));
        const auto [done, result] = filesys::rename(at("new"), at("old"), true);
        QCOMPARE(code(result), 0);
        QVERIFY(done.isDir);
        QCOMPARE(read(at("old/n.txt")), QByteArray("new"));
        // The old folder is replaced as a whole, not merged: what only it held is gone.
        QVERIFY(!QFile::exists(at("old/deep")));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"old"});
    }

    void renameMovesALinkNotItsTarget()
    {
        QVERIFY(write(at("target/t.txt"), "t"));
        QVERIFY(QFile::link(at("target"), at("shortcut")));
        const auto [done, result] = filesys::rename(at("shortcut"), at("renamed"), false);
        QCOMPARE(code(result), 0);
        // The reported path is the link's own, not resolved to "target".
        QCOMPARE(done.path, at("shortcut"));
        QVERIFY(QFileInfo(at("renamed")).isSymLink());
        QCOMPARE(read(at("target/t.txt")), QByteArray("t"));
    }

    void moveWithoutTheNoReplaceFlag_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("taken");  // the new name is there already
        QTest::addColumn<bool>("locked"); // the old name's folder may not be written
        QTest::addColumn<int>("error");   // errno, 0 when it moved
        QTest::newRow("a file") << false << false << false << 0;
        QTest::newRow("a folder") << true << false << false << 0;
        QTest::newRow("a file onto a taken name") << false << true << false << EEXIST;
        QTest::newRow("a folder onto a taken name") << true << true << false << EEXIST;
        // The hard link under the new name can be made, but the old name cannot be removed. The
        // move must then take the new name back, so the item is left only where it was.
        QTest::newRow("a file whose old name cannot go") << false << false << true << EACCES;
    }

    // Where the file system has no rename that never replaces, a move goes
    // by a hard link and the old name's removal (a folder by a checked
    // rename): it moves whole or not at all, and replaces nothing.
    void moveWithoutTheNoReplaceFlag()
    {
        QFETCH(bool, folder);
        QFETCH(bool, taken);
        QFETCH(bool, locked);
        QFETCH(int, error);
        // For a folder the item is "from/item" holding a file "x"; for a file this is empty and
        // the item is the file itself. The same write and read lines then serve both.
        const QString inside = folder ? QStringLiteral("/x") : QString();
        QVERIFY(write(at("from/item") + inside, "item"));
        QVERIFY(QDir().mkpath(at("to")));
        if (taken)
            QVERIFY(write(at("to/moved") + inside, "taken"));
        // Opened before "from" is locked. The move gets these descriptors and bare names, not
        // paths.
        const Descriptor from(::open(QFile::encodeName(at("from")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const Descriptor to(::open(QFile::encodeName(at("to")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(from.isOpen() && to.isOpen());
        // Taking away write permission on the folder keeps names in it from being removed. The
        // file's own mode plays no part in that.
        if (locked)
            QCOMPARE(::chmod(QFile::encodeName(at("from")).constData(), 0555), 0);
        auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(at("from")).constData(), 0755); });
        int reason = 0;
        {
            const testsupport::ModesBindThisThread modesBind;
            QVERIFY(modesBind.holds());
            // The error number is kept at once, before the end of the block restores the thread's
            // rights, which may change it.
            if (filesys::moveWithoutTheNoReplaceFlag(from.get(), "item", to.get(), "moved") != 0)
                reason = errno;
        }
        QCOMPARE(reason, error);
        QCOMPARE(read(at("from/item") + inside), error == 0 ? QByteArray("<missing>") : QByteArray("item"));
        // A name that was taken keeps its content, and a move that failed for another reason
        // leaves no new name at all.
        QCOMPARE(read(at("to/moved") + inside),
                 error == 0 ? QByteArray("item") : taken ? QByteArray("taken") : QByteArray("<missing>"));
    }

    void failedCopyRestoresTheDestination()
    {
        QVERIFY(write(at("folder/x"), "x"));
        QVERIFY(write(at("dest.txt"), "precious"));
        // Copying works on files only: the step fails after the old file was parked.
        const auto [response, error] = filesys::copy(at("folder"), at("dest.txt"), true);
        QCOMPARE(code(error), 1);
        // The response describes the source, which is a folder, although the copy failed.
        QVERIFY(response.isDir);
        QCOMPARE(read(at("dest.txt")), QByteArray("precious"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"dest.txt", "folder"}));
    }

    void copyOverwritesOnlyWhenAsked()
    {
        QVERIFY(write(at("src.txt"), "fresh"));
        QVERIFY(write(at("dst.txt"), "stale"));
        QCOMPARE(code(filesys::copy(at("src.txt"), at("dst.txt"), false).second), 9);
        QCOMPARE(read(at("dst.txt")), QByteArray("stale"));
        const auto [done, error] = filesys::copy(at("src.txt"), at("dst.txt"), true);
        QCOMPARE(code(error), 0);
        QCOMPARE(done.newPath, at("dst.txt"));
        QCOMPARE(read(at("dst.txt")), QByteArray("fresh"));
        // Unlike a rename, a copy leaves the source in place with its content.
        QCOMPARE(read(at("src.txt")), QByteArray("fresh"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"dst.txt", "src.txt"}));
    }

    void eraseRemovesFoldersAndLinksOnly()
    {
        QVERIFY(write(at("tree/a/b/c.txt"), "c"));
        QVERIFY(write(at("kept/k.txt"), "k"));
        // One link lies inside the tree that is erased and the other is erased by itself. Neither
        // may lead the erase into "kept".
        QVERIFY(QFile::link(at("kept"), at("tree/link")));
        QVERIFY(QFile::link(at("kept"), at("alias")));
        const auto [linkGone, linkError] = filesys::erase(at("alias"));
        QCOMPARE(code(linkError), 0);
        // Asks about the link itself, since an existence check looks through a link and would also
        // report a dangling one as gone.
        QVERIFY(!QFileInfo(at("alias")).isSymLink());
        QCOMPARE(read(at("kept/k.txt")), QByteArray("k"));

        const auto [treeGone, treeError] = filesys::erase(at("tree"));
        QCOMPARE(code(treeError), 0);
        QVERIFY(treeGone.isDir);
        QVERIFY(!QFile::exists(at("tree")));
        QCOMPARE(read(at("kept/k.txt")), QByteArray("k"));
        QCOMPARE(code(filesys::erase(at("tree")).second), 1000);
    }

    // An erase in a shared folder that meets a folder it cannot open goes
    // on with the rest, and keeps that folder and the folders above it.
    void eraseKeepsWhatItCannotOpen()
    {
        QVERIFY(write(at("tree/a/x"), "x") && write(at("tree/z"), "z"));
        QVERIFY(write(at("tree/mid/locked/inside"), "i") && write(at("tree/mid/y"), "y"));
        QCOMPARE(::chmod(QFile::encodeName(at("tree/mid/locked")).constData(), 0), 0);
        auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(at("tree/mid/locked")).constData(), 0700); });
        std::pair<FileOperationResponse, base::Error> result;
        {
            const testsupport::ModesBindThisThread modesBind;
            QVERIFY(modesBind.holds());
            // Giving a resolver for the shared folder selects the erase whose rules this test is
            // about, unlike the plain paths of the test above.
            result = filesys::erase(EntryResolver(m_dir.path()), at("tree"));
        }
        QCOMPARE(code(result.second), int(base::ACCESS_DENIED));
        QCOMPARE(result.first.path, at("tree"));
        QVERIFY(result.first.isDir);
        // The guard is replaced by a checked chmod here, because the snapshot below can see
        // "inside" only once the folder is open again.
        unlock.dismiss();
        QCOMPARE(::chmod(QFile::encodeName(at("tree/mid/locked")).constData(), 0700), 0);
        // "a", "x", "z" and "y" are gone, although some of them may come after the locked folder
        // in the walk. "mid" stays only because it still holds "locked".
        QCOMPARE(snapshot(at("tree")).keys(),
                 (QStringList{at("tree/mid"), at("tree/mid/locked"), at("tree/mid/locked/inside")}));
    }

    void eraseStaysOffMountsInside_data()
    {
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<QString>("erased");
        QTest::addColumn<QStringList>("gone"); // all else stays
        QTest::newRow("a mount in the folder")
            << "holder/mnt" << "holder"
            << QStringList{"holder/beside.txt", "holder/a", "holder/a/b", "holder/a/b/other.txt"};
        // Here "holder/a" and "holder/a/b" stay as well, since they lie above the mount point and
        // cannot be emptied. In the row above they go.
        QTest::newRow("a mount further down")
            << "holder/a/b/mnt" << "holder" << QStringList{"holder/beside.txt", "holder/a/b/other.txt"};
        // Mounted folders are refused even when named directly, so nothing at all goes, neither
        // the mount nor the files beside it.
        QTest::newRow("the erased folder is a mount") << "holder/mnt" << "holder/mnt" << QStringList();
    }

    // An erase in a shared folder stays on the mount of what it erases, as
    // `rm --one-file-system` does: a folder another file system is mounted
    // on is not entered, all it holds stays, and the erase fails naming it.
    void eraseStaysOffMountsInside()
    {
        QFETCH(QString, mountPoint);
        QFETCH(QString, erased);
        QFETCH(QStringList, gone);
        testsupport::ThreadMounts mounts;
        if (!mounts.isOwn())
            QSKIP("needs a mount namespace of its own, which only a superuser gets");
        QVERIFY(write(at("holder/beside.txt"), "b") && write(at("holder/a/b/other.txt"), "o"));
        QVERIFY(QDir().mkpath(at(mountPoint)));
        QVERIFY(mounts.mountTmpfs(at(mountPoint)));
        // Written after mounting, so these files are on the mounted file system and would be lost
        // if the erase went in.
        QVERIFY(write(at(mountPoint + "/inside.txt"), "i") && write(at(mountPoint + "/sub/deep.txt"), "d"));
        auto kept = snapshot(at("holder"));
        // What must remain is the earlier snapshot less the row's entries. Each removal has to
        // find its entry, so a row naming something that was never there fails here.
        for (const QString& entry : gone)
            QVERIFY2(kept.remove(at(entry)) == 1, qPrintable(entry));

        const auto [response, error] = filesys::erase(EntryResolver(m_dir.path()), at(erased));
        QCOMPARE(snapshot(at("holder")).keys(), kept.keys());
        QCOMPARE(code(error), int(base::ACCESS_DENIED));
        QCOMPARE(response.path, at(erased));
        QVERIFY(response.isDir);
        // The message gives the mounted folder by its bare name in quotes, which is "mnt" in every
        // row.
        QVERIFY2(error.text().contains(QStringLiteral("'mnt'")) && error.text().contains(QStringLiteral("mounted")),
                 qPrintable(error.text()));
    }

    // A folder far above what a bound walk keeps open is moved out of the
    // bound while the walk is below it: the walk ends there, and what the
    // folder still holds is never listed from outside.
    void boundWalksEndWhereAFolderLeftTheBound()
    {
        const QString shared = QDir(m_dir.path()).canonicalPath() + "/shared";
        const QString held = shared + "/tree/x";
        QVERIFY(QDir().mkpath(held));
        // Two chains side by side, so that one is still waiting in "x" while the walk is down the
        // other.
        for (const char* chain : {"a", "b"})
            QCOMPARE(testsupport::makeDeepTree(held + '/' + chain, 100).entries.size(), 200);
        QVERIFY(QDir().mkpath(at("outside")));
        FolderWalk walk(shared + "/tree", true, BoundFolder(shared));
        QVERIFY(walk.isOpen());
        QString first; // the chain the walk goes down first; the other waits in "x"
        QStringList afterTheMove;
        while (const WalkEntry* entry = walk.next()) {
            if (first.isEmpty() && entry->isDir() && entry->path.startsWith(held + '/'))
                first = entry->path;
            // Counting slashes gives the depth below "x". The folder is moved at the first entry
            // more than 60 levels down, with some 40 levels of the chain left. From then on each
            // entry is collected, the one at which the move happened included.
            if (!afterTheMove.isEmpty() || entry->path.count('/') - held.count('/') > 60) {
                if (afterTheMove.isEmpty())
                    QVERIFY(QDir().rename(held, at("outside/x")));
                afterTheMove << entry->path;
            }
        }
        // The chain not yet entered when "x" was moved. The walk could reach it only by going back
        // up into "x", which now lies outside.
        const QString other = held + (first.endsWith("/a") ? "/b" : "/a");
        QVERIFY(!afterTheMove.isEmpty());
        // next() ends the loop both at the end of a walk and on failure, so this tells that it
        // stopped early rather than finished.
        QVERIFY(walk.hasFailed());
        QCOMPARE(walk.failure().platformErrorCode(), ENOENT);
        for (const QString& path : afterTheMove)
            QVERIFY2(!path.startsWith(other), qPrintable(path));
        QVERIFY(testsupport::removeDeepTree(at("outside/x")));
    }

    // A removal walk below a folder that is moved away and replaced: once
    // back up to where the folder was, the walk ends as it cannot go on,
    // and neither the folder above nor what replaced it changes.
    void removalWalksEndWhereAFolderWasMoved()
    {
        const QString outside = at("outside");
        QVERIFY(write(outside + "/kept", "k"));
        const QString root = at("tree");
        QCOMPARE(testsupport::makeDeepTree(root, 40).entries.size(), 80);
        const QString second = root + "/d/d";
        const int holder = ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        auto closeHolder = qScopeGuard([holder] { ::close(holder); });
        // This walk starts from an open folder and a name in it. It reports a folder when first
        // met and again, marked done, after its content, which is the order removal needs.
        FolderWalk walk(holder, "tree");
        QVERIFY(walk.isOpen());
        bool moved = false;
        while (const WalkEntry* entry = walk.next()) {
            // A folder met for the first time may still hold entries and could not be removed yet.
            // It is removed when it comes back as done.
            if (entry->isDir() && !entry->done)
                continue;
            // At the bottom, far below what the walk keeps open.
            if (!moved && entry->done) {
                // Moves the second level away with all that is left below it, then puts a new
                // folder holding "planted" under the old path. Removal goes through the walk's
                // descriptor and a bare name, so it carries on in the moved folders and does not
                // touch the new one.
                QVERIFY(QDir().rename(second, outside + "/moved"));
                QVERIFY(write(second + "/planted", "p"));
                moved = true;
            }
            ::unlinkat(walk.folderFd(), walk.entryName(), entry->isDir() ? AT_REMOVEDIR : 0);
        }
        QVERIFY(moved);
        QVERIFY(walk.hasFailed());
        QCOMPARE(code(walk.failure()), int(base::FAIL));
        QCOMPARE(walk.failure().platformErrorCode(), ENOENT);
        // What the walk had reached below the moved folder went with it.
        QCOMPARE(QDir(outside + "/moved").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QDir(second).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"planted"});
        // The level above the moved folder was not removed, as the walk ended before it came back
        // to it.
        QVERIFY(QFileInfo(root + "/d").isDir());
        QCOMPARE(read(outside + "/kept"), QByteArray("k"));
        QVERIFY(testsupport::removeDeepTree(root));
    }

    void makeDirCases()
    {
        // Missing parents are made along with the folder: none of "x", "x/y" and "x/y/z" is there
        // before.
        const auto [made, error] = makeDir(at("x/y/z"), File::FLAG_NOT_SET, File::PERMISSIONS_NOT_SET);
        QCOMPARE(code(error), 0);
        QVERIFY(made.isDir);
        QCOMPARE(made.path, at("x/y/z"));
        // The path is tidied to "x/y" before it is tried. As that folder is there, the code says
        // so and the response still names it.
        const auto [again, exists] = makeDir(at("x/y/../y"), 0, 0);
        QCOMPARE(code(exists), 9);
        QCOMPARE(again.path, at("x/y"));
        QVERIFY(write(at("occupied"), "file"));
        // A file in the way is another failure than a folder already there, and this time the
        // response names no path.
        const auto [blocked, failed] = makeDir(at("occupied"), 0, 0);
        QCOMPARE(code(failed), 1);
        QCOMPARE(blocked.path, QString());
    }

    void availableVersions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("free");
        QTest::newRow("first version") << "docs/report.pdf" << QStringList{"docs/report.pdf"} << "docs/report(1).pdf";
        QTest::newRow("counts on") << "docs/report(3).pdf" << QStringList{"docs/report(3).pdf"}
                                   << "docs/report(4).pdf";
        // Nothing exists here, yet a number is added: the function always moves on from the name
        // it is given. Only ".gz" counts as the suffix.
        QTest::newRow("last suffix only") << "docs/archive.tar.gz" << QStringList{} << "docs/archive.tar(1).gz";
        // A name without a folder comes back with "./" in front.
        QTest::newRow("bare name") << "notes" << QStringList{} << "./notes(1)";
        // Counting starts after the number in the name: 10 is tried first and found taken, so 11
        // is returned.
        QTest::newRow("skips taken names") << "a(9).txt" << QStringList{"a(9).txt", "a(10).txt"} << "./a(11).txt";
        // Twenty nines exceed the largest 64-bit number, about 1.8 * 10^19. The number is dropped
        // and counting begins anew.
        QTest::newRow("number beyond 64 bits starts at 1")
            << "n(99999999999999999999).txt" << QStringList{} << "./n(1).txt";
    }

    void availableVersions()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, existing);
        QFETCH(QString, free);
        const QString previous = QDir::currentPath();
        // The rows hold relative paths, so the function looks for taken names in the working
        // folder, which has to be where the files are made.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        for (const QString& name : existing)
            QVERIFY(write(at(name), "x"));
        const QString found = getAvailableVersion(path);
        // Put back before the comparison, which leaves the function at once when it fails.
        QDir::setCurrent(previous);
        QCOMPARE(found, free);
    }

    void temporaryNamesAndSeparators()
    {
        const QString pattern = QDir::tempPath() + QStringLiteral("/rtools.XXXXXX");
        const QString name = getTempFileName(pattern);
        // The six X are replaced in place, so the length stays the same.
        QCOMPARE(name.size(), pattern.size());
        QVERIFY(name.startsWith(QDir::tempPath() + QStringLiteral("/rtools.")));
        QVERIFY(!name.endsWith(QStringLiteral("XXXXXX")));
        // The name is returned without a file left under it.
        QVERIFY(!QFileInfo::exists(name));
        QVERIFY(getTempFileName(QStringLiteral("/tmp/no-placeholder")).isEmpty());
        QCOMPARE(toPlatformSeparatorPath(QStringLiteral("C:\\dir\\file"), "/", "\\").first,
                 QStringLiteral("C:/dir/file"));
    }

    void fileTimes()
    {
        QVERIFY(write(at("stamped"), "s"));
        // The odd 789 milliseconds show that the time is not cut to whole seconds on its way to
        // the file and back.
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(1600000000789, Qt::UTC);
        QVERIFY(setFileTime(at("stamped"), when));
        QCOMPARE(QFileInfo(at("stamped")).lastModified().toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
        QVERIFY(!setFileTime(at("missing"), when));
    }

    void volumesHoldTheRootAndNoKernelInterfaces()
    {
        const auto [volumes, error] = getVolumes();
        QCOMPARE(code(error), 0);
        bool root = false;
        for (const Volume& volume : volumes) {
            QCOMPARE(volume.separator, QStringLiteral("/"));
            QVERIFY2(!volume.name.startsWith(QStringLiteral("/proc")) && !volume.name.startsWith(QStringLiteral("/sys")),
                     qPrintable(volume.name));
            // Any volume flagged as root must be "/", and the check after the loop makes sure that
            // one was found at all.
            if (volume.flags & Volume::VOLUME_ROOT) {
                QCOMPARE(volume.name, QStringLiteral("/"));
                root = true;
            }
        }
        QVERIFY(root);
    }
};

KV_TEST_MAIN_CORE(TestFileOperations)
#include "tst_fileoperations.moc"
