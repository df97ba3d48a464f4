// The file manager end to end: a file job of the coordinator opens its
// window through the window host; the device is a fake agent on a real
// prosody whose host side serves the remote-file commands over a temporary
// folder and names its machine in its system information; transfers go
// through the loopback relay; the audit and log-collector records go to a
// loopback HTTP server. Runs on a virtual X server for real input.

#include "RealDrag.h"

#include "filemanager/controller/FileManagerController.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/status/SessionStatusPanel.h"
#include "filemanager/window/HuxFileManagerDlg.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/data/RemoteFileJob.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/tests/RecordingJobHost.h"
#include "jobs/tests/TestPortal.h"
#include "remote/tests/support/HostFileService.h"
#include "remote/tests/support/HostSysInfoService.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/ConsoleLoggers.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "transfer/TransferErrorText.h"
#include "transfer/controller/TransferManagerController.h"
#include "widgets/host/Gui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace testsupport;

namespace {

const QString kPassword = QStringLiteral("pw-dev");
// The token ties the pieces together: observe() gives the device's address under it, the job host
// registers the device under it, and startDevice() looks up the presence by it.
const QString kDevice = QStringLiteral("tok-dev1");
const QString kMachine = QStringLiteral("DEVICE-PC");
// Upper limit of a single wait, not a delay: the QTRY macros poll and go on as soon as their
// condition holds.
constexpr int kWaitMs = 60000;

// Every feature: the host sends with upload items 1 and 2, takes with
// download items 1 to 4 and offers control items 2 and 3.
const QByteArray kAllFeatures = QByteArrayLiteral(
    "<content name=\"remote-file\"><description xmlns=\"scheme\"><list version=\"1\"/>"
    "<upload version=\"1\"/><upload version=\"2\"/>"
    "<download version=\"1\"/><download version=\"2\"/><download version=\"3\"/><download version=\"4\"/>"
    "<control version=\"2\"/><control version=\"3\"/></description></content>"
    "<content name=\"remote-info\"><description xmlns=\"scheme\"><list/></description></content>");

// The application as the jobs see it, with the real window host for the
// file manager windows.
class WindowJobHost : public jobstest::RecordingJobHost
{
public:
    // Keeps a reference only, so the Gui must outlive this host. In the test class m_gui is
    // declared before m_host and is therefore destroyed after it.
    explicit WindowJobHost(Gui& gui) : m_gui(gui) {}

    // The jobs know a window only through the JobWindow interface, so the object from the Gui is
    // cast across to it. The result is null when there is no window or when its class does not
    // implement JobWindow.
    jobs::JobWindow* createFileManager(const std::shared_ptr<RemoteFileJob>& job, quint64 id) override
    {
        return dynamic_cast<jobs::JobWindow*>(m_gui.createFileManager(job, id));
    }
    jobs::JobWindow* getFileManager(quint64 id) override
    {
        return dynamic_cast<jobs::JobWindow*>(m_gui.getFileManager(id));
    }
    bool closeFileManager(quint64 id) override { return m_gui.closeFileManager(id); }

private:
    Gui& m_gui;
};

// Gives the text the user can see over the panel's list. A missing label, a hidden one and an
// empty one all give an empty string, so callers test for emptiness to learn that nothing covers
// the list.
QString overlayText(FilesManagerPanel* panel)
{
    auto* text = panel->findChild<QLabel*>(QStringLiteral("text"));
    return text && text->isVisible() ? text->text() : QString();
}

// The header of the modal dialog on top, if any.
QString modalHeader()
{
    // Looks at the active modal widget only, so with stacked dialogs a header further down is not
    // found. The result is empty without a modal window or without a header label.
    QWidget* modal = QApplication::activeModalWidget();
    auto* header = modal ? modal->findChild<QLabel*>(QStringLiteral("header")) : nullptr;
    return header ? header->text() : QString();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one window, device, relay
// and local folder. The window opened by fileJobOpensConnectedWindow() serves the tests after it,
// and the files, transfer rows and panel paths that one test leaves behind are there for the next.
// A test that is moved or added can therefore upset later counts. A device restarted by
// startDevice() begins with a new folder.
class TestFileManagerEndToEnd : public QObject
{
    Q_OBJECT

    ProsodyServer m_server;
    HttpTestServer m_endpoints;
    std::unique_ptr<ConsoleLoggers> m_loggers;
    LoopbackRelay m_relay;
    std::shared_ptr<XmppClientManager> m_xmpp;
    // The device is a chain: m_fakeHost is built on the agent, and m_device and m_deviceInfo on
    // the fake host. It must be taken down from the far end, services first and agent last.
    std::unique_ptr<FakeAgent> m_agent;
    std::unique_ptr<FakeHost> m_fakeHost;
    std::unique_ptr<HostFileService> m_device;
    std::unique_ptr<HostSysInfoService> m_deviceInfo;
    Gui m_gui;
    std::shared_ptr<jobstest::TestPortal> m_portal;
    std::unique_ptr<WindowJobHost> m_host;
    std::unique_ptr<AssistantVesk> m_assistant;
    // Held by the test as well as by the executor, so that the job's state can still be asked
    // while the device is away.
    std::shared_ptr<RemoteFileJob> m_job;
    // Becomes null by itself when the window is deleted. Each test checks it first, because
    // controller() and button() use it unchecked.
    QPointer<HuxFileManagerDlg> m_window;
    QTemporaryDir m_localDir;

    FileManagerController* controller() const { return m_window->controller(); }
    QToolButton* button(const char* name) const { return m_window->findChild<QToolButton*>(QString::fromLatin1(name)); }

    // The centre of a listed row of a panel's file list, in window coordinates.
    QPoint rowPoint(FilesManagerPanel* panel, FilePanelController* controller, const QString& name) const
    {
        // Walks the rows of the filter model, the order in which the view shows them, and maps the
        // row's centre from the viewport to the window. A name that is not listed gives (-1, -1),
        // which callers rule out with x() >= 0. Nothing is scrolled, so the row must already be in
        // view for the point to be usable.
        auto* view = panel->findChild<QAbstractItemView*>(QStringLiteral("filesView"));
        FileExplorerFilterModel* sorted = controller->getFilterModel();
        for (int row = 0; row < sorted->rowCount(); ++row)
            if (sorted->index(row, 0).data().toString() == name)
                return view->viewport()->mapTo(m_window, view->visualRect(sorted->index(row, 0)).center());
        return QPoint(-1, -1);
    }

    // Shows `path` in a panel and waits for its listing.
    void visit(FilesManagerPanel* panel, FilePanelController* controller, const QString& path)
    {
        // Emits the panel's own signal, so the request takes the same way through the controller
        // as a path chosen in the panel.
        emit panel->sigGoToPath(path);
        // The path is awaited before the rows, since the rows of the folder shown until now would
        // satisfy the second wait at once. A wait that fails returns from this helper only; the
        // test is marked failed, but the caller goes on with its next statement.
        QTRY_COMPARE_WITH_TIMEOUT(controller->currentPath(), path, kWaitMs);
        // An empty folder passes too, because the \"..\" entry counts as a row: 150 files make 151
        // rows in the deletion test.
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isWaiting() && controller->getModel()->rowCount() > 0, kWaitMs);
    }

    // Asks the source model, not the filter model, so the answer does not depend on what the
    // filter lets through. The found entry itself is not used.
    bool listed(FilePanelController* controller, const QString& name) const
    {
        remote::filesys::File entry;
        return controller->getModel()->findFileByName(name, entry);
    }

    // A file that is missing or cannot be opened reads as empty. This lets QTRY_COMPARE poll a
    // file that does not exist yet until it holds the whole expected content.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool observe()
    {
        QadXmppClientPointInfo point;
        point.id = QStringLiteral("observer");
        point.domain = m_server.domain();
        point.host = m_server.host();
        point.port = m_server.port();
        point.password = kPassword;
        // startDevice() addresses its presence to observer.acme/console, so the resource here and
        // the one there must stay the same.
        point.resource = QStringLiteral("console");
        point.clientType = XmppClientConsoleObserver;
        point.tlsMode = 1;
        XmppClientManager::DeviceAddress device;
        device.token = kDevice;
        device.jid = m_server.jid("dev1.acme");
        // The spy has to exist before the connection is started, or the signal could be missed.
        // wait() runs the event loop meanwhile and returns false when the time is up.
        QSignalSpy connected(m_xmpp.get(), &XmppClientManager::xmppConnected);
        m_xmpp->doObservering(std::make_shared<QList<XmppClientManager::DeviceAddress>>(QList{device}),
                              std::make_shared<QList<XmppClientManager::CompanyPoint>>(
                                  QList{XmppClientManager::CompanyPoint{"acme", QString()}}),
                              point, XmppClientManager::CompanyPoint{"acme", m_server.domain()});
        return connected.wait(kWaitMs);
    }

    // Serves the first start and each return of the device. Before a restart the caller must have
    // reset m_deviceInfo, m_device and m_fakeHost, because the first assignment here destroys the
    // old agent they were built on. Returns false when the agent cannot sign in or the observer
    // does not see it in time.
    bool startDevice()
    {
        m_agent = std::make_unique<FakeAgent>();
        if (!m_agent->connectTo(m_server, "dev1.acme", kPassword, kWaitMs, "windows"))
            return false;
        m_fakeHost = std::make_unique<FakeHost>(*m_agent);
        m_fakeHost->acceptContents = kAllFeatures;
        // All four rights are granted, so listing, both transfer directions and deletion are open
        // to the console. A restart makes a new service with another folder: files written earlier
        // are not in it, and paths from root() or path() must be fetched again.
        m_device = std::make_unique<HostFileService>(
            *m_fakeHost, HostFileService::rights({remote::proto::DESCRIPTION_LIST, remote::proto::DESCRIPTION_DOWNLOAD,
                                                  remote::proto::DESCRIPTION_UPLOAD, remote::proto::DESCRIPTION_CONTROL}));
        m_deviceInfo = std::make_unique<HostSysInfoService>(*m_fakeHost);
        remote::sysinfo::SystemInfo info;
        info.machineName = kMachine;
        m_deviceInfo->setSystemInfo(info);
        // A presence with a \"to\" address goes to that address alone, so the observer must
        // already be signed in under this resource when it is sent.
        m_agent->sendRaw("<presence to=\"" + m_server.jid("observer.acme").toUtf8() + "/console\"/>");
        // Returning only after the observer has recorded the \"windows\" resource, the name given
        // to connectTo() above, means that callers can count on the device being online for the
        // console.
        return QTest::qWaitFor([&] { return m_xmpp->getDevicePresense(kDevice).agentResources.contains("windows"); }, kWaitMs);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() keeps the tests from running, but cleanupTestCase() is still
        // called and then finds most members null.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QCoreApplication::setApplicationName(QStringLiteral("Korvinal"));
        registerTransferMetaTypes();
        // The server is started first because the loggers are built on it and the audit options
        // carry its address.
        QVERIFY(m_endpoints.start());
        m_loggers = std::make_unique<ConsoleLoggers>(m_endpoints);
        telemetry::audit::AuditLogger::instance().setOptions(
            {{"enabled", true}, {"url", m_endpoints.url(ConsoleLoggers::AuditPath).toString()}});
        QVERIFY(m_relay.start());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        // Both accounts have to exist before observe() and startDevice() sign in with them.
        QVERIFY(m_server.addAccount("observer.acme", kPassword));
        QVERIFY(m_server.addAccount("dev1.acme", kPassword));
        m_xmpp = std::make_shared<XmppClientManager>();
        QadXmppClientObserver::SyncTimings timings;
        timings.afterObserving = 60000;
        timings.afterRosterBase = 60000;
        // Set before observe(), so that the connection made there already runs with these timings.
        m_xmpp->setObserverTimings(timings);
        // The observer comes first: startDevice() sends its presence to it and then waits for it
        // to notice the device.
        QVERIFY(observe());
        QVERIFY(startDevice());
        // report.txt is the file the copy and paste test downloads later; its content is compared
        // there word for word.
        QVERIFY(m_device->writeFile("report.txt", "device report"));
        QVERIFY(m_device->writeFile("docs/readme.txt", "read me"));

        // Tells the Gui which window class to create for a file job. It must be known before the
        // first job asks for its window.
        m_gui.registerFileManager<HuxFileManagerDlg>();
        m_portal = std::make_shared<jobstest::TestPortal>();
        // Hands the jobs the loopback relay's address, which is why the limits set on m_relay in
        // later tests act on the window's transfers.
        m_portal->relay = m_relay.url().toString();
        m_host = std::make_unique<WindowJobHost>(m_gui);
        m_host->addDevice(kDevice, 41, "dev1", m_server.jid("dev1.acme"));
        m_host->xmpp = m_xmpp;
        m_host->portalRequests = m_portal;
        m_assistant = std::make_unique<AssistantVesk>(nullptr);
        // The host, with its device, signalling manager and portal already filled in, is set
        // before init().
        m_assistant->setHost(m_host.get());
        m_assistant->init();
    }

    void cleanupTestCase()
    {
        // Also runs after a skipped or failed initTestCase(), hence the null checks. The assistant
        // is shut down first, while the host, the signalling and the device it works with still
        // exist.
        if (m_assistant)
            m_assistant->shutdown();
        m_assistant.reset();
        m_job.reset();
        // Objects released with deleteLater() would otherwise wait for an event loop that no
        // longer runs. Delivering the deferred deletions here removes them while the members they
        // may use are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_deviceInfo.reset();
        m_device.reset();
        m_fakeHost.reset();
        if (m_agent)
            m_agent->disconnectFromServer();
        if (m_xmpp)
            m_xmpp->finishObservering();
        m_loggers.reset();
    }

    void fileJobOpensConnectedWindow()
    {
        // The job must be in the executor as soon as this call returns, as the size is compared
        // without waiting. The window may come later and is polled for by the job's id.
        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteFile, TakeoverType::Default);
        const auto& jobs = m_assistant->executor()->jobs();
        QCOMPARE(jobs.size(), 1);
        m_job = std::dynamic_pointer_cast<RemoteFileJob>(jobs.first());
        QVERIFY(m_job);
        QTRY_VERIFY_WITH_TIMEOUT(m_gui.getFileManager(m_job->id()), kWaitMs);
        m_window = qobject_cast<HuxFileManagerDlg*>(m_gui.getFileManager(m_job->id()));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Connected), kWaitMs);
        QVERIFY(m_window->sessionStatusPanel()->text().contains("Connected"));
        FilePanelController* local = controller()->localPanel();
        FilePanelController* remote = controller()->remotePanel();
        QVERIFY(remote);
        // Connected does not yet mean listed: each panel gets its folder by its own request, so
        // both are awaited separately.
        QTRY_VERIFY_WITH_TIMEOUT(local->currentPathValid() && local->getModel()->rowCount() > 0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(remote->currentPathValid() && remote->getModel()->rowCount() > 0, kWaitMs);
        auto* computerName = m_window->remoteFilesPanel()->findChild<QLabel*>("computerName");
        QVERIFY(computerName);
        // The name comes from the device's system information, a separate answer that may arrive
        // after the file list, so it is polled.
        QTRY_COMPARE_WITH_TIMEOUT(computerName->text(), kMachine, kWaitMs);
        QVERIFY(overlayText(m_window->remoteFilesPanel()).isEmpty());
        // A folder is selected on both sides: both directions are offered.
        QTRY_VERIFY_WITH_TIMEOUT(button("uploadButton")->isEnabled(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(button("downloadButton")->isEnabled(), kWaitMs);
    }

    void deletingManyRemoteItemsSkipsTheMissingOne()
    {
        QVERIFY(m_window);
        // The number is padded to three digits, giving item000.txt to item149.txt.
        for (int i = 0; i < 150; ++i)
            QVERIFY(m_device->writeFile(QStringLiteral("many/item%1.txt").arg(i, 3, 10, QLatin1Char('0')), "x"));
        FilesManagerPanel* panel = m_window->remoteFilesPanel();
        FilePanelController* remote = controller()->remotePanel();
        const QString folder = m_device->path("many");
        emit panel->sigGoToPath(folder);
        QTRY_COMPARE_WITH_TIMEOUT(remote->currentPath(), folder, kWaitMs);
        // 150 files and the \"..\" entry. Waiting for the full count ensures that selectAll()
        // below takes in all the files.
        QTRY_COMPARE_WITH_TIMEOUT(remote->getModel()->rowCount(), 151, kWaitMs);
        panel->selectAll();
        // Gone behind the panel's back.
        const QString missing = m_device->path("many/item075.txt");
        // Deleted on disk, so the panel still lists and selects it and the device has to report a
        // failure for it. It lies in the middle of the numbering.
        QVERIFY(QFile::remove(missing));

        DialogAnswerer answerer;
        answerer.answer("Ok");
        auto* remove = panel->findChild<QToolButton*>("removeButton");
        QVERIFY(remove && remove->isEnabled());
        // The progress window stays up (its own loop runs the deletion); the
        // question about the missing item comes over it and is skipped.
        QTimer skipWhenAsked;
        // Polls for the question and queues \"Skip\" only when it is the active modal window. The
        // timer then stops itself, so exactly one such answer is queued.
        QObject::connect(&skipWhenAsked, &QTimer::timeout, &skipWhenAsked, [&] {
            if (modalHeader() == QLatin1String("Failed to delete")) {
                answerer.answer("Skip");
                skipWhenAsked.stop();
            }
        });
        skipWhenAsked.start(20);
        // The dialogs run their own event loops inside this click, so the first answer and the
        // timer must be ready beforehand.
        remove->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 2, kWaitMs);
        // The count comes from the selection and not from the disk, where only 149 of the files
        // are left.
        QCOMPARE(answerer.seen()[0].header, QString("Delete 150 Item(s)"));
        const auto failed = answerer.seen()[1];
        QCOMPARE(failed.header, QString("Failed to delete"));
        QVERIFY(failed.labels.values().contains("Path:"));
        QCOMPARE(failed.fromPath, missing);
        // 149 files removed on request and the one the test removed itself leave the folder empty
        // on disk, which shows that the deletion went on after the skip.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(folder).isEmpty(), kWaitMs);
        // The skipped item stays listed until the folder is listed again.
        QTRY_COMPARE_WITH_TIMEOUT(remote->getModel()->rowCount(), 2, kWaitMs);
        QCOMPARE(answerer.seen().size(), 2);
        panel->findChild<QToolButton*>("updateButton")->click();
        // A fresh listing drops the missing item, and of the two rows only \"..\" remains.
        QTRY_COMPARE_WITH_TIMEOUT(remote->getModel()->rowCount(), 1, kWaitMs);
    }

    void dragUploadsALocalFile()
    {
        QVERIFY(m_window);
        QByteArray content(300 * 1024, Qt::Uninitialized);
        // Byte 1 is 7919 % 251 = 138 and byte 2 is 25. The pattern repeats every 251 bytes, out of
        // step with power-of-two blocks, so a lost or swapped block changes the content. The
        // product needs 64 bits: for the last index, 307199, it is 2432708881, beyond a 32-bit
        // int.
        for (int i = 0; i < content.size(); ++i)
            content[i] = char((qint64(i) * 7919) % 251);
        QFile file(QDir(m_localDir.path()).filePath("upload.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closed before the panel lists the folder, so that the buffered rest is on disk and the
        // upload reads the whole file.
        file.close();
        QVERIFY(QDir().mkpath(m_device->path("inbox")));
        FilePanelController* local = controller()->localPanel();
        FilePanelController* remote = controller()->remotePanel();
        visit(m_window->localFilesPanel(), local, m_localDir.path());
        visit(m_window->remoteFilesPanel(), remote, m_device->path("inbox"));

        DialogAnswerer answerer;
        // Queued before the drag, because the drop brings up a modal question that has to be
        // answered for the transfer to start.
        answerer.answer("Proceed");
        QWindow* handle = m_window->windowHandle();
        const QPoint start = rowPoint(m_window->localFilesPanel(), local, "upload.bin");
        auto* remoteView = m_window->remoteFilesPanel()->findChild<QAbstractItemView*>(QStringLiteral("filesView"));
        // Below the rows: a drop on the folder the panel shows.
        const QPoint target = remoteView->viewport()->mapTo(
            m_window, QPoint(remoteView->viewport()->width() / 2, remoteView->viewport()->height() - 20));
        // A row that was not found would make the drag start outside the window.
        QVERIFY(start.x() >= 0);
        dragWithMouse(handle, start, target);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, kWaitMs);
        QCOMPARE(answerer.last().header, QString("Transfer with Drag&Drop"));
        // A missing or half-written file simply does not match yet, so the comparison is repeated
        // until all 300 KiB have arrived.
        QTRY_COMPARE_WITH_TIMEOUT(contentOf(m_device->path("inbox/upload.bin")), content, kWaitMs);
        // The pane reports the changed folder and the remote panel lists it again.
        QTRY_VERIFY_WITH_TIMEOUT(listed(remote, "upload.bin"), kWaitMs);
    }

    void copyOnRemotePasteTwiceOnLocal()
    {
        QVERIFY(m_window);
        FilePanelController* local = controller()->localPanel();
        FilePanelController* remote = controller()->remotePanel();
        visit(m_window->remoteFilesPanel(), remote, m_device->root());
        auto* remoteView = m_window->remoteFilesPanel()->findChild<QAbstractItemView*>(QStringLiteral("filesView"));
        auto* localView = m_window->localFilesPanel()->findChild<QAbstractItemView*>(QStringLiteral("filesView"));
        const QPoint report = rowPoint(m_window->remoteFilesPanel(), remote, "report.txt");
        QVERIFY(report.x() >= 0);
        // rowPoint() answers in window coordinates, while mouseClick() needs those of the viewport
        // that receives the event, hence the mapping back.
        QTest::mouseClick(remoteView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          remoteView->viewport()->mapFrom(m_window, report));
        QTRY_COMPARE_WITH_TIMEOUT(int(remote->selectedItems().size()), 1, kWaitMs);
        // The keys act on the list that has the focus.
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        remoteView->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(remoteView->hasFocus(), kWaitMs);
        QTest::keyClick(remoteView, Qt::Key_C, Qt::ControlModifier);

        TransferManagerController* transfers = controller()->transferManager();
        // The upload made by drag and drop may already have a row here, so later checks count from
        // this number.
        const int before = int(transfers->rows().size());
        DialogAnswerer answerer;
        answerer.answer("Proceed");
        localView->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(localView->hasFocus(), kWaitMs);
        QTest::keyClick(localView, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, kWaitMs);
        QCOMPARE(answerer.last().header, QString("Transfer with Copy&Paste"));
        const QString here = QDir(m_localDir.path()).filePath("report.txt");
        QTRY_COMPARE_WITH_TIMEOUT(contentOf(here), QByteArray("device report"), kWaitMs);
        // The first paste must be finished before the second, which is meant to find the file in
        // place.
        QTRY_VERIFY_WITH_TIMEOUT(!transfers->hasQueuedTransfers(), kWaitMs);

        // The same copy again: the file is there now, so the pane asks first.
        answerer.answer("Proceed");
        // The answers are used in the order they are queued: first the paste is confirmed, then
        // the existing file is overwritten.
        answerer.answer("Overwrite");
        QApplication::setActiveWindow(m_window);
        localView->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(localView->hasFocus(), kWaitMs);
        // Nothing is copied again; the second paste uses what Ctrl+C on the remote list left
        // behind.
        QTest::keyClick(localView, Qt::Key_V, Qt::ControlModifier);
        // Each paste adds one row. The row is awaited first, since before it appears there is
        // nothing queued and the next wait would pass too early.
        QTRY_COMPARE_WITH_TIMEOUT(int(transfers->rows().size()), before + 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!transfers->hasQueuedTransfers(), kWaitMs);
        int downloads = 0;
        // Counts downloads over the whole table and expects exactly the two pastes. An earlier
        // test that downloads something would change this number.
        for (const auto& row : transfers->rows())
            downloads += row.second->type == TransferType::Download ? 1 : 0;
        QCOMPARE(downloads, 2);
        QCOMPARE(contentOf(here), QByteArray("device report"));
        // No answer left over means that the overwrite question really came up on the second
        // paste.
        QCOMPARE(answerer.pendingAnswers(), 0);
    }

    void overwritingDownloadCutOffKeepsTheOriginal()
    {
        QVERIFY(m_window);
        // The sides differ in letter and size: 256 KiB of 'L' here, 2 MiB of 'R' on the device.
        // Any remote byte reaching the local file would show in the comparison.
        const QByteArray original(256 * 1024, 'L');
        const QString here = QDir(m_localDir.path()).filePath("big.bin");
        QFile file(here);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
        file.close();
        QVERIFY(m_device->writeFile("big.bin", QByteArray(2 * 1024 * 1024, 'R')));
        FilePanelController* local = controller()->localPanel();
        FilePanelController* remote = controller()->remotePanel();
        visit(m_window->localFilesPanel(), local, m_localDir.path());
        visit(m_window->remoteFilesPanel(), remote, m_device->root());
        // The previous test left this panel at the same root, so visit() can be satisfied by the
        // old listing. This wait makes sure that the new file is in it.
        QTRY_VERIFY_WITH_TIMEOUT(listed(remote, "big.bin"), kWaitMs);

        // Every download the relay serves now breaks off after 512 KiB.
        LoopbackRelay::Knobs cut;
        cut.closeAfter = 512 * 1024;
        // Applies to each download and not just the next one, so another attempt would break off
        // as well.
        cut.always = true;
        m_relay.setDownloadKnobs(QString(), cut);
        auto* remoteView = m_window->remoteFilesPanel()->findChild<QAbstractItemView*>(QStringLiteral("filesView"));
        const QPoint big = rowPoint(m_window->remoteFilesPanel(), remote, "big.bin");
        QVERIFY(big.x() >= 0);
        QTest::mouseClick(remoteView->viewport(), Qt::LeftButton, Qt::NoModifier, remoteView->viewport()->mapFrom(m_window, big));
        QTRY_COMPARE_WITH_TIMEOUT(int(remote->selectedItems().size()), 1, kWaitMs);

        TransferManagerController* transfers = controller()->transferManager();
        const int failedBefore = transfers->getFailedTransfers();
        DialogAnswerer answerer;
        // Only the overwrite question is prepared: a download started by the button is not
        // confirmed first as a paste or a drop is.
        answerer.answer("Overwrite");
        QTRY_VERIFY_WITH_TIMEOUT(button("downloadButton")->isEnabled(), kWaitMs);
        button("downloadButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(transfers->getFailedTransfers(), failedBefore + 1, kWaitMs);
        // Reset before the checks below, since a failing check leaves the test at once and later
        // tests use the same relay.
        m_relay.setDownloadKnobs(QString(), LoopbackRelay::Knobs());
        QCOMPARE(answerer.pendingAnswers(), 0); // the overwrite was asked
        // The relay had passed on 512 KiB, twice the size of the local file, yet the original must
        // be unchanged: an incomplete download may not replace it.
        QCOMPARE(contentOf(here), original);
        // The pane's row of the download holds its error.
        bool shown = false;
        for (const auto& row : transfers->rows())
            shown = shown || (row.second->file.name == "big.bin" && row.second->error.errorCode() != remote::base::OK);
        QVERIFY(shown);
    }

    void suspendAndResumeFetchAgain()
    {
        QVERIFY(m_window);
        emit m_window->remoteFilesPanel()->sigGoToPath(m_device->root());
        QTRY_COMPARE_WITH_TIMEOUT(controller()->remotePanel()->currentPath(), m_device->root(), kWaitMs);
        // One button serves both ways: the first click suspends the session, the second resumes
        // it.
        auto* sessionButton = m_window->remoteFilesPanel()->findChild<QToolButton*>("terminateSessionButton");
        QVERIFY(sessionButton);
        QTRY_VERIFY_WITH_TIMEOUT(sessionButton->isVisible() && sessionButton->isEnabled(), kWaitMs);
        sessionButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Suspended), kWaitMs);
        QVERIFY(m_window->sessionStatusPanel()->text().contains("Suspended"));

        // Taken while suspended. The rows may still be those from before, so a changed request id
        // is what proves that the list was asked for again after resuming.
        const quint64 before = controller()->remotePanel()->lastRequestId();
        QTRY_VERIFY_WITH_TIMEOUT(sessionButton->isVisible() && sessionButton->isEnabled(), kWaitMs);
        sessionButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Connected), kWaitMs);
        // The remote list is asked for again and shown.
        QTRY_VERIFY_WITH_TIMEOUT(controller()->remotePanel()->lastRequestId() != before, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->remotePanel()->getModel()->rowCount() > 0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(overlayText(m_window->remoteFilesPanel()).isEmpty(), kWaitMs);
    }

    void screenshot()
    {
        QVERIFY(m_window);
        const QString path = QStringLiteral(KV_WINDOW_SCREENSHOT);
        // Saving does not create missing folders, so the target folder is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(m_window->grab().save(path));
    }

    // The device goes while a file and a folder come from it: the job ends
    // the session on the device's presence, and both rows name the device.
    void deviceGoneMidTransferIsNamedInThePane()
    {
        QVERIFY(m_window);
        // 2 MiB is well beyond the 256 KiB after which the relay stalls, so neither transfer can
        // finish before the device goes.
        QByteArray noise(2 * 1024 * 1024, Qt::Uninitialized);
        // The char keeps bits 13 to 20 of the product; index 1 gives 2654435761 >> 13 = 324027, of
        // which 187 remains. The multiplication is done in 64 bits and does not overflow at this
        // size.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((qint64(i) * 2654435761u) >> 13);
        QVERIFY(m_device->writeFile("gone/file.bin", noise));
        QVERIFY(m_device->writeFile("gone/folder/inner.bin", noise));
        // A folder of its own lets the rows of this test be told from older ones by their
        // destination path.
        const QString here = QDir(m_localDir.path()).filePath("gone-here");
        QVERIFY(QDir().mkpath(here));
        FilePanelController* local = controller()->localPanel();
        FilePanelController* remote = controller()->remotePanel();
        visit(m_window->localFilesPanel(), local, here);
        visit(m_window->remoteFilesPanel(), remote, m_device->path("gone"));
        QTRY_VERIFY_WITH_TIMEOUT(listed(remote, "file.bin") && listed(remote, "folder"), kWaitMs);

        // Every download stands still after its first 256 KiB.
        LoopbackRelay::Knobs held;
        held.stallAfter = 256 * 1024;
        held.always = true;
        m_relay.setDownloadKnobs(QString(), held);
        FileExplorerFilterModel* sorted = remote->getFilterModel();
        QList<QModelIndex> rows;
        // The \"..\" entry is left out, which leaves the two items expected below. The indexes
        // belong to the filter model, as in rowPoint().
        for (int row = 0; row < sorted->rowCount(); ++row)
            if (sorted->index(row, 0).data().toString() != QLatin1String(".."))
                rows << sorted->index(row, 0);
        m_window->remoteFilesPanel()->setSelection(rows);
        QTRY_COMPARE_WITH_TIMEOUT(int(remote->selectedItems().size()), 2, kWaitMs);
        TransferManagerController* transfers = controller()->transferManager();
        // Picks rows by destination and not by state, so the same two are found again after they
        // have failed. The pointers are borrowed from the transfer table and are collected afresh
        // on each call.
        const auto runningRows = [&] {
            QList<const TransferInfo*> found;
            for (const auto& row : transfers->rows())
                if (row.second->destinationPath.startsWith(here))
                    found << row.second.get();
            return found;
        };
        QTRY_VERIFY_WITH_TIMEOUT(button("downloadButton")->isEnabled(), kWaitMs);
        button("downloadButton")->click();
        // The folder counts as one row, whatever it contains.
        QTRY_COMPARE_WITH_TIMEOUT(int(runningRows().size()), 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(transfers->hasOngoingTransfers(), kWaitMs);

        // Services, fake host, then agent: the reverse of startDevice(). No end of session is sent
        // by the test, so the console has to learn of the loss from the presence.
        m_deviceInfo.reset();
        m_device.reset();
        m_fakeHost.reset();
        m_agent->disconnectFromServer();
        // A shorter limit than kWaitMs: the loss has to be noticed within 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Failed), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!transfers->hasOngoingTransfers(), kWaitMs);
        m_relay.setDownloadKnobs(QString(), LoopbackRelay::Knobs());
        QStringList shown;
        // State and error text are noted now, before the device returns, but compared only at the
        // end. A mismatch leaves the test, and by then the device is back for the tests that
        // follow.
        for (const TransferInfo* row : runningRows())
            shown << QStringLiteral("%1: %2").arg(int(row->state)).arg(fileTransferErrorDescription(row->error.errorCode()));

        // Back for the steps after this one, once the panel has asked the
        // new connection for its folder.
        const quint64 before = remote->lastRequestId();
        QVERIFY(startDevice());
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Connected), kWaitMs);
        // The new id comes first in the condition: without it, isWaiting() could be false simply
        // because the request had not been made yet.
        QTRY_VERIFY_WITH_TIMEOUT(remote->lastRequestId() != before && !remote->isWaiting(), kWaitMs);
        const QString gone = QStringLiteral("%1: The device is no longer reachable").arg(int(TransferState::Error));
        QCOMPARE(shown, (QStringList{gone, gone}));
    }

    // The device's agent signs off: the window stops saying Connected at
    // once; when it signs in again the same window connects and lists the
    // device's folder again.
    void deviceGoneAndBackRecoversTheWindow()
    {
        QVERIFY(m_window);
        FilePanelController* remote = controller()->remotePanel();
        // The device was restarted in the previous test, so root() now names a different folder
        // from the one the panel last asked for.
        visit(m_window->remoteFilesPanel(), remote, m_device->root());
        m_deviceInfo.reset();
        m_device.reset();
        m_fakeHost.reset();
        m_agent->disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Failed), 20000);
        QVERIFY(!m_window->sessionStatusPanel()->text().contains("Connected"));
        QVERIFY(!overlayText(m_window->remoteFilesPanel()).isEmpty());
        // The job stays and waits instead of ending, which is what lets the same window connect
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(m_job->isWaitingForDevice(), kWaitMs);

        const quint64 before = remote->lastRequestId();
        QVERIFY(startDevice());
        QVERIFY(m_device->writeFile("back.txt", "back again"));
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentState(), int(FileManagerController::Connected), kWaitMs);
        // The panel controller must be the same object as before the loss; the pointer taken at
        // the start is used on both sides of it.
        QCOMPARE(controller()->remotePanel(), remote);
        // The folder shown before is asked for again; this device serves another one.
        QTRY_VERIFY_WITH_TIMEOUT(remote->lastRequestId() != before && !remote->isWaiting(), kWaitMs);
        // The reconnected panel asked for the old device's folder, so the new root has to be
        // visited before back.txt can be found.
        visit(m_window->remoteFilesPanel(), remote, m_device->root());
        QVERIFY(listed(remote, "back.txt"));
        QVERIFY(overlayText(m_window->remoteFilesPanel()).isEmpty());
        QVERIFY(m_window->sessionStatusPanel()->text().contains("Connected"));
    }

    void peerEndsTheSession()
    {
        QVERIFY(m_window);
        // Ends the session from the device's side while the agent stays online. The session id is
        // that of the newest fake host, whose session began when the device came back.
        m_agent->sendTerminate(m_fakeHost->consoleJid(), m_fakeHost->lastSid(), QStringLiteral("stop"),
                               QStringLiteral("end-session"));
        QTRY_COMPARE_WITH_TIMEOUT(overlayText(m_window->remoteFilesPanel()),
                                  QString("Disconnected. Endpoint user has terminated the session."), kWaitMs);
        // Closed and not Failed: an end by the user is told apart from a lost device. This test
        // comes last because the others need a connected session.
        QCOMPARE(controller()->currentState(), int(FileManagerController::Closed));
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
KV_TEST_MAIN(TestFileManagerEndToEnd)
#include "tst_filemanager_e2e.moc"
