/*
 * Drives one file manager session by mouse and keyboard and judges it by the screen and by the
 * files on disk. A random 20 MiB file goes up into the shared folder and back down, then a folder
 * tree goes up and is renamed there. The steps build on each other: the download fetches what the
 * upload left, and the expected count of remote rows grows by one with each upload. A step acts
 * only after a wait has shown the state it needs, and the first failed check leaves the function.
 */
#include "tests/journeys/FileManagerWindow.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"
#include "testsupport/FolderContents.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace journeys {

namespace {

// Both lists select it by its first seven letters, "journey", so another entry starting like that
// could be picked instead.
const QString PAYLOAD = QStringLiteral("journey-20MiB.bin");
constexpr qint64 PAYLOAD_SIZE = 20 * 1024 * 1024;

// Files of that name anywhere under `folder` but in `except`.
QStringList copiesOutside(const QString& folder, const QString& except, const QString& name)
{
    QStringList found;
    // The name is used as a wildcard pattern, so it must hold no *, ? or [.
    QDirIterator files(folder, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The slash keeps siblings apart: with /d/shared excepted, a file in /d/shared-old is
        // still reported. The comparison is on text, so both paths have to be written in the same
        // form.
        if (!path.startsWith(except + QLatin1Char('/')))
            found << path;
    }
    return found;
}

} // namespace

void fileTransferInTheSharedFolder(Journey& journey)
{
    // Removed with all local files when the function returns, also after a failed check. The
    // uploads lie in the shared folder and stay there.
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString upFolder = local.filePath(QStringLiteral("up")), downFolder = local.filePath(QStringLiteral("down"));
    const QString treeFolder = local.filePath(QStringLiteral("folders"));
    QVERIFY(QDir().mkpath(upFolder) && QDir().mkpath(downFolder));
    QVERIFY(writeRandomFile(upFolder + QLatin1Char('/') + PAYLOAD, PAYLOAD_SIZE));
    // Hashed before any transfer, so that both the uploaded and the downloaded copy are measured
    // against the original bytes.
    const QByteArray sent = sha256Of(upFolder + QLatin1Char('/') + PAYLOAD);
    const QJsonObject device = journey.description().value(QStringLiteral("hostDevice")).toObject();
    const QString shared = device.value(QStringLiteral("sharedFolder")).toString();
    const QString demoFolder = journey.description().value(QStringLiteral("folder")).toString();
    QVERIFY(!shared.isEmpty() && QFileInfo(shared).isDir());

    const FileManagerWindow window = FileManagerWindow::openFromFirstRow(journey);
    QVERIFY(window.isValid());
    // Connected: the local side lists its first folder, the remote side the
    // device's shared folder.
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        // The first row leads to the parent folder, so only a second row proves that entries have
        // been listed.
        return window.remoteReady(screen) && window.rows(screen, REMOTE_LIST_X) > 1
               && window.rows(screen, LOCAL_LIST_X) > 1;
    }, REMOTE_WAIT_MS));

    // The local side shows the folder of the payload: its parent, the file.
    QVERIFY(window.goTo(LOCAL_PATH, upFolder));
    QVERIFY(window.showsRows(LOCAL_LIST_X, 2));
    // One more than the entries, for the parent row: 3 entries make 4 rows now, 5 after the file's
    // upload and 6 after the folder's.
    const int sharedRows = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() + 1;
    // Outside the shared folder, by an absolute path and by climbing out of
    // it: the remote side says it cannot go there, and nothing is written.
    for (const QString& outside : {QStringLiteral("/etc"), shared + QStringLiteral("/../..")}) {
        QVERIFY(window.goTo(REMOTE_PATH, outside));
        QVERIFY2(Journey::waitForScreen([&](const QImage& screen) { return window.remoteShowsMessage(screen); },
                                        REMOTE_WAIT_MS),
                 qPrintable(outside));
        QVERIFY(journey.shoot(QStringLiteral("file-manager-outside")));
        // Going back replaces the message by a listing; otherwise the second path could pass on
        // the message left by the first.
        QVERIFY(window.goTo(REMOTE_PATH, shared));
        QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows));
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("/etc/") + PAYLOAD));
    QCOMPARE(copiesOutside(demoFolder, shared, PAYLOAD), QStringList());
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return window.remoteReady(screen); }, REMOTE_WAIT_MS));
    QVERIFY(window.select(LOCAL_LIST_SPACE, PAYLOAD.left(7)));
    QVERIFY(journey.shoot(QStringLiteral("file-manager")));

    QVERIFY(window.click(UPLOAD_BUTTON));
    const QString uploaded = shared + QLatin1Char('/') + PAYLOAD;
    QElapsedTimer upload;
    upload.start();
    bool progressShot = false;
    QVERIFY(QTest::qWaitFor([&] {
        // Taken once, at a poll that finds the file partly written. A fast upload may never be
        // caught so, which is no failure.
        if (!progressShot && QFileInfo(uploaded).size() > 0 && QFileInfo(uploaded).size() < PAYLOAD_SIZE)
            progressShot = journey.shoot(QStringLiteral("file-manager-uploading"));
        // The size is compared first, so a file still growing is not hashed at every poll. The
        // hash then decides, since a full size alone does not prove the contents.
        return QFileInfo(uploaded).size() == PAYLOAD_SIZE && sha256Of(uploaded) == sent;
    }, REMOTE_WAIT_MS));
    qInfo("20 MiB up in %lld ms", upload.elapsed());
    // The pane's row finishes and the remote list shows the new file.
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows + 1));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-uploaded")));

    // Back down into an empty local folder.
    QVERIFY(window.goTo(LOCAL_PATH, downFolder));
    // Only the parent row: the panel has left the upload folder, where a file of the payload's
    // name already lies.
    QVERIFY(window.showsRows(LOCAL_LIST_X, 1));
    QVERIFY(window.select(REMOTE_LIST_SPACE, PAYLOAD.left(7)));
    QVERIFY(window.click(DOWNLOAD_BUTTON));
    const QString downloaded = downFolder + QLatin1Char('/') + PAYLOAD;
    QElapsedTimer download;
    download.start();
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(downloaded).size() == PAYLOAD_SIZE && sha256Of(downloaded) == sent; },
                            REMOTE_WAIT_MS));
    qInfo("20 MiB down in %lld ms", download.elapsed());
    QVERIFY(window.showsRows(LOCAL_LIST_X, 2));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-downloaded")));

    // A folder goes up whole: the demo device takes folders.
    QVERIFY(QDir().mkpath(treeFolder + QStringLiteral("/tree/sub")));
    QVERIFY(writeRandomFile(treeFolder + QStringLiteral("/tree/a.bin"), 1024 * 1024));
    QVERIFY(writeRandomFile(treeFolder + QStringLiteral("/tree/sub/b.bin"), 2 * 1024 * 1024));
    QVERIFY(window.goTo(LOCAL_PATH, treeFolder));
    QVERIFY(window.showsRows(LOCAL_LIST_X, 2));
    QVERIFY(window.select(LOCAL_LIST_SPACE, QStringLiteral("tree")));
    QVERIFY(window.click(UPLOAD_BUTTON));
    // Both trees are read again at each poll, until they are equal.
    QVERIFY(QTest::qWaitFor([&] { return testsupport::folderContents(shared + QStringLiteral("/tree")) == testsupport::folderContents(treeFolder + QStringLiteral("/tree")); },
                            REMOTE_WAIT_MS));
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows + 2));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-folder-uploaded")));
    QVERIFY(Journey::keepForReadme(window.id(), QStringLiteral("file-manager")));

    // The uploaded folder renamed in place (F2 edits the name in the list):
    // the demo device lets the console change its files.
    const QString renamed = shared + QStringLiteral("/tree-renamed");
    QVERIFY(window.select(REMOTE_LIST_SPACE, QStringLiteral("tree")));
    // The selected row is blue; its name cell turns white when the editor opens.
    int selected = -1;
    // The row found is kept outside the lambda for the editor check below. Row 2, for example, is
    // read at y 180 + 2 * 21 + 10 = 232. Red must be low as well, because white is also high in
    // blue.
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        for (int row = 0; row < LIST_ROWS && selected < 0; ++row) {
            if (qBlue(window.pixel(screen, {REMOTE_LIST_X + 100, LIST_TOP + row * LIST_ROW + LIST_ROW / 2})) > 150
                && qRed(window.pixel(screen, {REMOTE_LIST_X + 100, LIST_TOP + row * LIST_ROW + LIST_ROW / 2})) < 100)
                selected = row;
        }
        return selected >= 0;
    }, WAIT_MS));
    QVERIFY(key(QStringLiteral("F2")));
    // Typing has to wait for the editor: letters sent earlier would go to the list, which takes
    // them as a search for a row.
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        return isWhite(window.pixel(screen, {REMOTE_LIST_X + 100, LIST_TOP + selected * LIST_ROW + LIST_ROW / 2}));
    }, WAIT_MS));
    // Selecting everything first makes the typed name replace the old one instead of adding to it.
    QVERIFY(key(QStringLiteral("ctrl+a")) && type(QStringLiteral("tree-renamed")) && key(QStringLiteral("Return")));
    // The old name must be gone too, or a copy would pass for a rename.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(renamed).isDir() && !QFileInfo::exists(shared + QStringLiteral("/tree")); },
                            REMOTE_WAIT_MS));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-renamed")));

    // Checked again now that transfers have run; before them it covered only the refused paths.
    QCOMPARE(copiesOutside(demoFolder, shared, PAYLOAD), QStringList());
    QCOMPARE(QDir(upFolder).entryList(QDir::Files), QStringList{PAYLOAD});
    QCOMPARE(QDir(downFolder).entryList(QDir::Files), QStringList{PAYLOAD});

    QVERIFY(window.close(journey));
}

} // namespace journeys
