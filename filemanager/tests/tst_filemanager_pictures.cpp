// Pictures of the file manager window in the interface language of the run
// (testsupport/TestLanguage.h), styled as the console styles it: connected,
// both panels on folders of a temporary tree, a finished and a failed
// download in the transfer pane, and the question a close asks while a
// transfer runs. Saved in <build>/filemanager/screenshots/ as
// file-manager[-<code>].png and file-manager-close[-<code>].png, with no
// text left untranslated.

#include "RelayDownloads.h"
#include "WindowFixture.h"

#include "filemanager/controller/FilePanelController.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "testsupport/TestLanguage.h"
#include "testsupport/TestMain.h"
#include "transfer/controller/TransferManagerController.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/toolkit/CustomStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace windowtest;

namespace {

constexpr int kWaitMs = 60000;

QString picturePath(const QString& name)
{
    const QString folder = QStringLiteral(KV_BUILD_DIR "/filemanager/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

void makeFile(const QString& path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

// Lets the window draw what changed.
void settle()
{
    QTest::qWait(300);
}

} // namespace

class TestFileManagerPictures : public QObject
{
    Q_OBJECT

    testsupport::TestLanguage m_language{QStringLiteral("Korvinal")};
    RelayDownloads m_downloads;
    QTemporaryDir m_tree;

    QString folder(const char* name) const { return QDir(m_tree.path()).filePath(QLatin1String(name)); }

    void showFolders(Window& w)
    {
        w.drive(remote::client::ConnectionToHost::APPROVING);
        w.drive(remote::client::ConnectionToHost::CONNECTED);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Connected), kWaitMs);
        // Each panel first lists where it starts, then goes where it is sent.
        const auto goTo = [](FilesManagerPanel* view, FilePanelController* panel, const QString& path) {
            QTRY_VERIFY_WITH_TIMEOUT(panel->currentPathValid() && !panel->isFetchBlocked(), kWaitMs);
            emit view->sigGoToPath(path);
            QTRY_COMPARE_WITH_TIMEOUT(panel->currentPath(), path, kWaitMs);
        };
        goTo(w.window->localFilesPanel(), w.controller()->localPanel(), folder("Documents"));
        goTo(w.window->remoteFilesPanel(), w.controller()->remotePanel(), folder("Shared"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_language.isInstalled(), qPrintable(m_language.code()));
        QApplication::setStyle(new CustomStyle(nullptr));
        qApp->setStyleSheet(QStringLiteral("QToolTip{font-size: 13px;}"));
        registerTransferMetaTypes();
        QVERIFY(m_downloads.start());
        QVERIFY(m_tree.isValid());
        QDir root(m_tree.path());
        for (const char* path : {"Documents/Invoices", "Documents/Projects", "Shared/Photos", "Shared/Reports"})
            QVERIFY(root.mkpath(QLatin1String(path)));
        makeFile(folder("Documents/notes.txt"), 1234);
        makeFile(folder("Documents/budget.xlsx"), 48213);
        makeFile(folder("Shared/Welcome.txt"), 86);
        makeFile(folder("Shared/presentation.pdf"), 2400000);
    }

    void connectedWindow()
    {
        Window w(allFeatures(), m_downloads.url());
        showFolders(w);
        TransferManagerController* transfers = w.controller()->transferManager();
        transfers->start({m_downloads.download(512 * 1024), m_downloads.download(4096, false)});
        QTRY_VERIFY_WITH_TIMEOUT(!transfers->hasOngoingTransfers(), kWaitMs);
        settle();
        QVERIFY(w.window->grab().save(picturePath(m_language.pictureName(QStringLiteral("file-manager")))));
    }

    // A close while a download runs asks first; its longest button must fit.
    void closeQuestion()
    {
        Window w(allFeatures(), m_downloads.url());
        showFolders(w);
        m_downloads.slow(true);
        w.controller()->transferManager()->start({m_downloads.download(8 * 1024 * 1024)});
        QTRY_VERIFY_WITH_TIMEOUT(w.controller()->transferManager()->hasOngoingTransfers(), kWaitMs);
        bool pictured = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* question = qobject_cast<ConfirmDlg*>(QApplication::activeModalWidget());
            if (!question || !question->isVisible())
                return;
            poll.stop();
            settle();
            pictured = question->grab().save(picturePath(m_language.pictureName(QStringLiteral("file-manager-close"))));
            question->reject();
        });
        poll.start(50);
        QVERIFY(!w.window->close());
        m_downloads.slow(false);
        QVERIFY(pictured);
    }

    void everyTextShownWasTranslated()
    {
        const QStringList missing = m_language.untranslated();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

KV_TEST_MAIN(TestFileManagerPictures)
#include "tst_filemanager_pictures.moc"
