// The remote panel over the real road: the panel and its controller in this
// process, the console's client side of a remote-file session, prosody on
// loopback and kv_hostpeer serving a temporary shared folder.

#include "filemanager/controller/FilePanelController.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "testsupport/tests/HostPeerConsole.h"
#include "testsupport/tests/HostPeerRun.h"

#include <QDir>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

using namespace remote;

namespace {

// Limits each single wait, not a whole test.
const int kWaitMs = 60000;
// Given to the host peer at its start and again by the console when it opens the file session.
const QString kJobToken = QStringLiteral("job-token-0123456789");
// The device's server account is created with this password and the host peer receives the same
// one, so both uses must stay equal.
const QString kPassword = QStringLiteral("pw-device");

// `count` empty files named by their number and random letters and digits,
// `nameLength` characters in all: names a deflated answer cannot shrink much.
QStringList makeFiles(const QString& folder, int count, int nameLength)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // The fixed seed gives the same names on each run, so the size of the listing does not vary.
    QRandomGenerator random(7);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The number is padded to five digits, as in "00042-". It keeps names unique whatever
        // letters follow, and makes name order the same as number order.
        QString name = QStringLiteral("%1-").arg(i, 5, 10, QLatin1Char('0'));
        while (name.size() < nameLength)
            name += letters.at(int(random.bounded(letters.size())));
        // Uses the plain system call, as the files need no content. On failure the empty list
        // makes the caller's count check fail.
        const int fd = ::open(QFile::encodeName(folder + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return {};
        ::close(fd);
        names << name;
    }
    return names;
}

} // namespace

class TestRemotePanel : public QObject
{
    Q_OBJECT

private:
    // The peer and the console are built on the server, so it must be declared before them; it is
    // then also destroyed after them.
    testsupport::ProsodyServer m_server;
    QTemporaryDir m_files;
    QString m_root;
    HostPeerRun m_peer{m_server, kPassword, kJobToken};
    HostPeerConsole m_console{m_server};
    std::shared_ptr<client::RemoteConnectionToHost> m_connection;

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount("console", "pw-console"));
        QVERIFY(m_server.addAccount("device.acme", kPassword));
        // Links in the temporary path are resolved first, because the controller's current path is
        // later compared with a folder built from this root.
        m_root = QDir(m_files.path()).canonicalPath() + "/shared";
        QVERIFY(QDir().mkpath(m_root));
        // The order of the steps counts: the server and the device account must exist before the
        // peer starts, and the peer must be running before the console opens a session to its
        // address.
        QVERIFY(m_peer.start(QStringList{"--files-root", m_root}, kWaitMs));
        QVERIFY(m_console.signIn("console", "pw-console", kWaitMs));
        m_connection = m_console.openFiles(m_peer.jid(), kJobToken, kWaitMs);
        QVERIFY(m_connection);
    }

    void cleanupTestCase()
    {
        // The connection is released while the console and server still exist, and the short wait
        // then lets pending events run.
        m_connection.reset();
        QTest::qWait(0);
    }

    // A folder whose whole listing passes the host's answer budget, and one
    // whose pages of a thousand entries pass it too, are shown whole and
    // sorted like a folder that fits in one answer.
    void folderIsShownWholeAndSorted_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nameLength");
        QTest::newRow("fits in one answer") << 40 << 20;
        // The names alone come to 2500 × 125 = 312,500 characters, but a page of a thousand
        // entries holds only 125,000 of them.
        QTest::newRow("too large for one answer") << 2500 << 125;
        // Here a page of a thousand has 250,000 characters of names, so pages must become smaller
        // still. A length of 250 stays below the usual limit of 255 bytes for a file name.
        QTest::newRow("too large for a page of a thousand") << 1500 << 250;
    }

    void folderIsShownWholeAndSorted()
    {
        QFETCH(int, count);
        QFETCH(int, nameLength);
        // Each row gets a folder of its own named after it, such as "fits-in-one-answer", so files
        // of one row do not add to the count of another.
        const QString folder = m_root + '/' + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QVERIFY(QDir().mkpath(folder));
        QStringList names = makeFiles(folder, count, nameLength);
        QCOMPARE(names.size(), count);
        // Repeats the order expected from the panel, which ignores case. No two names can tie, as
        // their numbers differ.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });

        auto info = std::make_shared<testsupport::ScriptedSysInfoProvider>();
        info->immediate = true;
        FilesManagerPanel panel(FilesManagerPanel::Remote, QStringLiteral("device-1"));
        panel.resize(700, 500);
        panel.show();
        // Declared after the panel it is given, so it is destroyed first.
        FilePanelController controller(m_connection->getProvider<filesys::FileSysProvider>(), info, &panel);
        controller.initiateFetching();
        // The first listing has to finish before the folder is opened; otherwise the waits below
        // could be answered by the wrong listing.
        QVERIFY(QTest::qWaitFor([&] { return !controller.currentPath().isEmpty() && !controller.isWaiting(); },
                                kWaitMs));

        emit panel.sigGoToPath(folder);
        // The request must have begun by the time the signal returns. If not, the next wait would
        // end at once and the old listing would be checked.
        QVERIFY(controller.isWaiting());
        QVERIFY(QTest::qWaitFor([&] { return !controller.isWaiting(); }, kWaitMs));
        const auto* overlay = panel.findChild<QLabel*>("text");
        // A missing or hidden overlay counts as empty text. Comparing the text itself makes a
        // failure print the message that the panel showed.
        QCOMPARE(overlay && overlay->isVisible() ? overlay->text() : QString(), QString());
        QCOMPARE(controller.currentPath(), folder);
        const FileExplorerFilterModel* sorted = controller.getFilterModel();
        // One row more than the files, for the ".." entry at row 0: 2500 files give 2501 rows. The
        // loop below therefore starts at 1.
        QCOMPARE(sorted->rowCount(), count + 1);
        QStringList shown;
        for (int row = 1; row < sorted->rowCount(); ++row)
            shown << sorted->index(row, 0).data().toString();
        QCOMPARE(sorted->index(0, 0).data().toString(), QStringLiteral(".."));
        // The lists are compared position by position, so a missing, doubled or misplaced name
        // fails.
        QVERIFY(shown == names);
    }
};

KV_TEST_MAIN(TestRemotePanel)
#include "tst_remotepanel.moc"
