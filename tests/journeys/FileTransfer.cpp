#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace journeys {

namespace {

const QString FILE_MANAGER_TITLE = MAIN_WINDOW_TITLE + QStringLiteral(" - BETA");
const QString PAYLOAD = QStringLiteral("journey-20MiB.bin");
constexpr qint64 PAYLOAD_SIZE = 20 * 1024 * 1024;
// Every remote step is a round trip through the demo's XMPP server, which is
// busy for minutes after sign-in with the console's presence subscriptions to
// the 10,000 devices of the benchmark company.
constexpr int REMOTE_WAIT_MS = 3 * WAIT_MS;

// --- the file manager window, 1024 x 646, in its own coordinates ---
// Where the window is put on the screen: beside the main window's list,
// whole on the 1280 x 1024 screen.
const QPoint WINDOW_PLACE(256, 200);
// The path bars' text fields.
const QPoint LOCAL_PATH(300, 100), REMOTE_PATH(830, 100);
// The file lists: rows of 21 under the header, from y 180; a row's own
// colour (white, or blue when selected) shows at the left edge of its name
// cell, its icon and name to the right of it.
constexpr int LIST_TOP = 180, LIST_ROW = 21, LIST_ROWS = 12, LOCAL_LIST_X = 17, REMOTE_LIST_X = 549;
// Between the panels: Send (to the device) above Receive.
const QPoint UPLOAD_BUTTON(512, 194), DOWNLOAD_BUTTON(512, 245);
// An empty part of each list, under the few rows the steps list.
const QPoint LOCAL_LIST_SPACE(200, 380), REMOTE_LIST_SPACE(730, 400);

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

bool writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (file.write(block) != block.size())
            return false;
    }
    return file.flush();
}

bool differs(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 120;
}

// The file manager window on the screen, read and driven in its own
// coordinates.
class FileManagerWindow
{
public:
    explicit FileManagerWindow(QString id) : m_id(std::move(id)) {}

    bool place() const
    {
        return xdotool({QStringLiteral("windowmove"), m_id, QString::number(WINDOW_PLACE.x()),
                        QString::number(WINDOW_PLACE.y())})
               && QTest::qWaitFor([&] { return windowGeometry(m_id).topLeft() == WINDOW_PLACE; }, WAIT_MS);
    }
    QRgb pixel(const QImage& screen, QPoint point) const
    {
        point += WINDOW_PLACE;
        return screen.valid(point) ? screen.pixel(point) : 0;
    }
    const QString& id() const { return m_id; }
    bool click(QPoint point) const { return Journey::clickIn(m_id, point.x(), point.y()); }

    // Types a path into a path bar, as a user replaces what it shows.
    bool goTo(QPoint pathBar, const QString& path) const
    {
        return click(pathBar) && key(QStringLiteral("ctrl+a")) && type(path) && key(QStringLiteral("Return"));
    }
    // Selects the row whose name starts with `name` by typing it into the
    // list, after a click into its empty part.
    bool select(QPoint listSpace, const QString& name) const { return click(listSpace) && type(name); }

    // The rows a list shows, counted from the top: a row shows when
    // something is drawn in its name cell.
    int rows(const QImage& screen, int listX) const
    {
        int count = 0;
        for (; count < LIST_ROWS; ++count) {
            const int top = LIST_TOP + count * LIST_ROW;
            const QRgb background = pixel(screen, {listX, top + LIST_ROW / 2});
            bool drawn = false;
            for (int y = top + 2; y < top + LIST_ROW - 2 && !drawn; ++y)
                for (int x = listX + 6; x < listX + 200 && !drawn; ++x)
                    drawn = differs(pixel(screen, {x, y}), background);
            if (!drawn)
                break;
        }
        return count;
    }
    // The remote path bar takes input once the panel has its listing.
    bool remoteReady(const QImage& screen) const
    {
        return isWhite(pixel(screen, REMOTE_PATH - QPoint(100, 12)));
    }
    bool showsRows(int listX, int count) const
    {
        return Journey::waitForScreen([&](const QImage& screen) { return rows(screen, listX) == count; },
                                      REMOTE_WAIT_MS);
    }
    // The remote list is covered by a message: no rows, text in its middle.
    bool remoteShowsMessage(const QImage& screen) const
    {
        int dark = 0;
        for (int y = 260; y < 360; ++y)
            for (int x = REMOTE_LIST_X + 20; x < REMOTE_LIST_X + 440; ++x)
                dark += qGray(pixel(screen, {x, y})) < 100 ? 1 : 0;
        return rows(screen, REMOTE_LIST_X) == 0 && dark > 50;
    }

private:
    QString m_id;
};

// Files of that name anywhere under `folder` but in `except`.
QStringList copiesOutside(const QString& folder, const QString& except, const QString& name)
{
    QStringList found;
    QDirIterator files(folder, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.startsWith(except + QLatin1Char('/')))
            found << path;
    }
    return found;
}

} // namespace

void fileTransferInTheSharedFolder(Journey& journey)
{
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString upFolder = local.filePath(QStringLiteral("up")), downFolder = local.filePath(QStringLiteral("down"));
    QVERIFY(QDir().mkpath(upFolder) && QDir().mkpath(downFolder));
    QVERIFY(writeRandomFile(upFolder + QLatin1Char('/') + PAYLOAD, PAYLOAD_SIZE));
    const QByteArray sent = sha256Of(upFolder + QLatin1Char('/') + PAYLOAD);
    const QJsonObject device = journey.description().value(QStringLiteral("hostDevice")).toObject();
    const QString shared = device.value(QStringLiteral("sharedFolder")).toString();
    const QString demoFolder = journey.description().value(QStringLiteral("folder")).toString();
    QVERIFY(!shared.isEmpty() && QFileInfo(shared).isDir());

    // The row's tools show under the mouse: file transfer, then takeover,
    // 48 square, 8 apart, 16 from the row's right end.
    const QRect row = journey.firstRow();
    const QPoint fileTransfer(row.width() - 16 - 120 + 24, row.center().y());
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), journey.mainWindow(),
                     QString::number(fileTransfer.x()), QString::number(fileTransfer.y())}));
    const QRect takeover(fileTransfer.x() + 56 - 24, row.top() + 8, 48, 48);
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        return journey.countInWindow(screen, takeover, isBlue) > 200;
    }, WAIT_MS));
    QVERIFY(journey.clickAt(fileTransfer.x(), fileTransfer.y()));
    QVERIFY(QTest::qWaitFor([] { return !windowsNamed(FILE_MANAGER_TITLE).isEmpty(); }, WAIT_MS));
    const FileManagerWindow window(windowsNamed(FILE_MANAGER_TITLE).constLast());
    QVERIFY(window.place());
    // Connected: the local side lists its first folder, the remote side the
    // device's shared folder.
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        return window.remoteReady(screen) && window.rows(screen, REMOTE_LIST_X) > 1
               && window.rows(screen, LOCAL_LIST_X) > 1;
    }, REMOTE_WAIT_MS));

    // The local side shows the folder of the payload: its parent, the file.
    QVERIFY(window.goTo(LOCAL_PATH, upFolder));
    QVERIFY(window.showsRows(LOCAL_LIST_X, 2));
    const int sharedRows = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() + 1;
    // Outside the shared folder, by an absolute path and by climbing out of
    // it: the remote side says it cannot go there, and nothing is written.
    for (const QString& outside : {QStringLiteral("/etc"), shared + QStringLiteral("/../..")}) {
        QVERIFY(window.goTo(REMOTE_PATH, outside));
        QVERIFY2(Journey::waitForScreen([&](const QImage& screen) { return window.remoteShowsMessage(screen); },
                                        REMOTE_WAIT_MS),
                 qPrintable(outside));
        QVERIFY(journey.shoot(QStringLiteral("file-manager-outside")));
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
        if (!progressShot && QFileInfo(uploaded).size() > 0 && QFileInfo(uploaded).size() < PAYLOAD_SIZE)
            progressShot = journey.shoot(QStringLiteral("file-manager-uploading"));
        return QFileInfo(uploaded).size() == PAYLOAD_SIZE && sha256Of(uploaded) == sent;
    }, REMOTE_WAIT_MS));
    qInfo("20 MiB up in %lld ms", upload.elapsed());
    // The pane's row finishes and the remote list shows the new file.
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows + 1));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-uploaded")));

    // Back down into an empty local folder.
    QVERIFY(window.goTo(LOCAL_PATH, downFolder));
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
    QVERIFY(Journey::keepForReadme(window.id(), QStringLiteral("file-manager")));

    QCOMPARE(copiesOutside(demoFolder, shared, PAYLOAD), QStringList());
    QCOMPARE(QDir(upFolder).entryList(QDir::Files), QStringList{PAYLOAD});
    QCOMPARE(QDir(downFolder).entryList(QDir::Files), QStringList{PAYLOAD});

    // Closed as a window manager's close button does: the session ends and
    // the row shows the device on line again.
    QVERIFY(closeWindow(window.id()));
    QVERIFY(QTest::qWaitFor([] { return windowsNamed(FILE_MANAGER_TITLE).isEmpty(); }, WAIT_MS));
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowOnline(screen); },
                                   REMOTE_WAIT_MS));
}

} // namespace journeys
