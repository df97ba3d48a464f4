/*
 * Checks the host's end of a remote session, from connection states down to the files a peer may
 * reach. A session reports its state to a connection, which passes it to a ClientSession or
 * another handler and starts the content handlers the configuration and the host's providers
 * permit. File requests go through a provider confined to the shared folder, and transfers through
 * a check of the relay address. Results come through callbacks, so the file and relay tests set a
 * flag in the callback and run the event loop until it is set. Small recording classes stand in
 * for owners, listeners and connections.
 */
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/handler/HandlerNames.h"
#include "remote/host/ClientSession.h"
#include "remote/host/ConfinedFileSysProvider.h"
#include "remote/host/ConnectionMonitor.h"
#include "remote/host/HostProviders.h"
#include "remote/host/RemoteClientMonitor.h"
#include "remote/host/RemoteConnectionToClient.h"
#include "remote/host/SessionRelay.h"
#include "remote/host/SlaveHostHandler.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/RemoteSessionManager.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestMain.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;
using namespace remote::host;
using proto::Session;

namespace {

// Records what a connection tells its owner.
class Recorder : public ConnectionToClient::StateHandler, public ClientSession::StateHandler
{
public:
    QStringList events;
    // May stay empty: OnSessionClosed() tests it first, because calling an empty std::function
    // throws.
    std::function<void(ClientSession*)> onClosed;

    void OnConnectionAuthenticating() override { events << "authenticating"; }
    void OnConnectionAuthenticated() override { events << "authenticated"; }
    void OnConnectionSuspended() override { events << "suspended"; }
    void OnConnectionChannelsConnected() override { events << "channels connected"; }
    void OnConnectionChannelsDisconnected(proto::SessionError error) override
    {
        // The error number goes into the text, so a comparison of events also checks which error
        // was passed on.
        events << QStringLiteral("channels disconnected %1").arg(error);
    }
    void OnConnectionClosed(proto::SessionError error) override { events << QStringLiteral("closed %1").arg(error); }

    void OnSessionAuthenticating(ClientSession*) override { events << "session authenticating"; }
    void OnSessionAuthenticated(ClientSession*) override { events << "session authenticated"; }
    void OnSessionSuspended(ClientSession*) override { events << "session suspended"; }
    // These three leave no trace, so an event list compared in a test says nothing about them.
    void OnSessionChannelsConnected(ClientSession*) override {}
    void OnSessionChannelsDisconnected(ClientSession*) override {}
    void OnSessionAuthenticationFailed(ClientSession*) override {}
    void OnSessionClosed(ClientSession* client) override
    {
        events << "session closed";
        if (onClosed)
            onClosed(client);
    }
};

// A connection that only counts what is asked of it.
class CountingConnection : public ConnectionToClient
{
public:
    // The counters belong to the test, not to this object, because a ClientSession destroys the
    // connection and the counts are read afterwards.
    explicit CountingConnection(int* destroyed, QList<int>* disconnects) : m_destroyed(destroyed), m_disconnects(disconnects) {}
    ~CountingConnection() override { ++*m_destroyed; }
    // The handler is kept in a public field so that a test can call it the way a connection would.
    void setStateHandler(StateHandler* handler) override { this->handler = handler; }
    std::shared_ptr<proto::Session> session() override { return nullptr; }
    void Disconnect(proto::SessionError error) override { m_disconnects->append(error); }
    // Reports itself expired, which is what ClientSession::isTimedOut() is expected to pass on.
    bool isExpired() override { return true; }
    bool isConnected() override { return false; }
    QString connectionId() const override { return QStringLiteral("c"); }
    QJsonObject toJson() override
    {
        // Counting the calls lets a test show that no JSON is built when nobody needs it.
        ++jsonCalls;
        return {{"sid", "c"}};
    }
    StateHandler* handler = nullptr;
    int jsonCalls = 0;

private:
    int* m_destroyed;
    QList<int>* m_disconnects;
};

std::shared_ptr<proto::RemoteSession> newSession(const std::shared_ptr<proto::RemoteSessionManager>& manager)
{
    return std::make_shared<proto::RemoteSession>(manager, proto::REMOTE_INTERACTION);
}

// Builds a request as a peer would send it: the command name and its parameters sit side by side
// under "cmd" and "query".
std::shared_ptr<proto::MessageData> fileRequest(const QString& cmd, const QJsonObject& query)
{
    auto data = std::make_shared<proto::MessageData>(proto::DATA_FILE_TRANSFER, handler::CMD_FORMAT_JSON,
                                                     handler::CMD_ENCODING_PLAIN);
    data->json = QJsonObject{{"cmd", cmd}, {"query", query}};
    return data;
}

} // namespace

// QtTest runs the slots on one object, so the tests that build a session share m_manager; the
// sessions themselves are made anew.
class TestHostConnection : public QObject
{
    Q_OBJECT

    std::shared_ptr<proto::RemoteSessionManager> m_manager =
        std::make_shared<proto::RemoteSessionManager>(proto::SessionManager::ROLE_HOST);

private slots:
    void stateChanges()
    {
        auto session = newSession(m_manager);
        Recorder recorder;
        RemoteConnectionToClient connection(session);
        // The constructor registers the connection with the session; nothing else in this test
        // does it.
        QCOMPARE(session->stateHandler(), &connection);
        session->setState(Session::AUTHENTICATING); // no handler yet: nothing told
        connection.setStateHandler(&recorder);
        // Setting a handler does not replay the state the session has already reached.
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(!connection.isConnected());

        // Each pair is a state and whether the connection counts as connected in it. RESUMING
        // keeps the earlier answer: false after SUSPENDED, true after AUTHENTICATED.
        const QList<std::pair<Session::State, bool>> steps{
            {Session::ACCEPTED, false},      {Session::AUTHENTICATING, false}, {Session::AUTHENTICATED, true},
            {Session::SUSPENDED, false},     {Session::RESUMING, false},       {Session::AUTHENTICATED, true},
            {Session::RESUMING, true}};
        for (const auto& [state, connected] : steps) {
            session->setState(state);
            QCOMPARE(connection.isConnected(), connected);
        }
        // The seven steps give four events: ACCEPTED and both RESUMING steps tell the handler
        // nothing, while the second AUTHENTICATED is told again.
        QCOMPARE(recorder.events, (QStringList{"authenticating", "authenticated", "suspended", "authenticated"}));
        QCOMPARE(connection.connectionId(), session->sid());
        QCOMPARE(connection.toJson().value("sid").toString(), session->sid());
        // No console peer, no flag: never suspended on its own.
        QVERIFY(!connection.isSuspensionPossible());
        // The error given here is the one the handler receives with the close.
        connection.Disconnect(proto::SESSION_TIMEOUT);
        QCOMPARE(recorder.events.last(), QStringLiteral("closed %1").arg(proto::SESSION_TIMEOUT));
        QVERIFY(!connection.isConnected());
        connection.Disconnect(proto::END_SESSION); // already closed: nothing more
        // The four events from before plus one close; a second close would make six.
        QCOMPARE(recorder.events.size(), 5);
    }

    void destructionLeavesTheSession()
    {
        auto session = newSession(m_manager);
        {
            RemoteConnectionToClient connection(session);
        }
        // The destructor has to take the handler out of the session, which lives on and would
        // otherwise call a destroyed object at the next state change.
        QCOMPARE(session->stateHandler(), nullptr);
        session->setState(Session::AUTHENTICATED); // reaches nobody
    }

    void expiry_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("idle");
        QTest::addColumn<bool>("expired");
        // Idle times are in milliseconds and the limit itself still counts as alive: 7200000 is
        // exactly two hours and not expired, one more is.
        QTest::newRow("suspended at two hours") << int(Session::SUSPENDED) << Q_INT64_C(7200000) << false;
        QTest::newRow("suspended past two hours") << int(Session::SUSPENDED) << Q_INT64_C(7200001) << true;
        QTest::newRow("authenticated at three minutes") << int(Session::AUTHENTICATED) << Q_INT64_C(180000) << false;
        QTest::newRow("authenticated past three minutes") << int(Session::AUTHENTICATED) << Q_INT64_C(180001) << true;
        // A resuming session falls under the three-minute limit, not the two-hour one of a
        // suspended session.
        QTest::newRow("resuming past three minutes") << int(Session::RESUMING) << Q_INT64_C(180001) << true;
        // An idle time of -1 means no time was measured, and the connection is then not expired
        // whatever its state.
        QTest::newRow("clock never ran") << int(Session::SUSPENDED) << Q_INT64_C(-1) << false;
        QTest::newRow("clock never ran, accepting") << int(Session::ACCEPTING) << Q_INT64_C(-1) << false;
    }

    void expiry()
    {
        QFETCH(int, state);
        QFETCH(qint64, idle);
        QFETCH(bool, expired);
        // The rule is a static function of state, idle time and limits, so the rows need neither a
        // session nor real waiting.
        QCOMPARE(RemoteConnectionToClient::isExpiredAfter(Session::State(state), idle, ExpiryLimits()), expired);
    }

    void handlersPerContent_data()
    {
        using namespace proto;
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<bool>("sharedFolder");
        QTest::addColumn<QList<int>>("served");
        QTest::newRow("info") << QList<int>{REMOTE_INFO} << false << QList<int>{REMOTE_INFO};
        // File access needs both: the peer has to offer it and the host has to have a shared
        // folder. The next row drops the folder and loses the file handler but keeps the info one.
        QTest::newRow("info and file") << QList<int>{REMOTE_INFO, REMOTE_FILE} << true
                                       << QList<int>{REMOTE_INFO, REMOTE_FILE};
        QTest::newRow("file without a shared folder") << QList<int>{REMOTE_FILE, REMOTE_INFO} << false
                                                      << QList<int>{REMOTE_INFO};
        QTest::newRow("process and service") << QList<int>{REMOTE_PROCESS, REMOTE_SERVICE} << false
                                             << QList<int>{REMOTE_PROCESS, REMOTE_SERVICE};
        // Neither of these gets a handler, even with a shared folder set.
        QTest::newRow("syslog and shell") << QList<int>{REMOTE_SYSLOG, REMOTE_SHELL} << true << QList<int>{};
    }

    void handlersPerContent()
    {
        QFETCH(QList<int>, offered);
        QFETCH(bool, sharedFolder);
        QFETCH(QList<int>, served);
        // Created for each row, but handed to the providers just in the rows that want a shared
        // folder.
        QTemporaryDir folder;
        auto providers = std::make_shared<HostProviders>();
        if (sharedFolder)
            providers->sharedFolder = folder.path();
        auto config = std::make_shared<proto::RemoteConfig>();
        for (int type : offered)
            config->insert(proto::ContentType(type), proto::RemoteContent(proto::ContentType(type)));
        RemoteConnectionToClient::RemoteDispatcher dispatcher(providers, nullptr);
        dispatcher.init(config, proto::CLIENT_KORVINAL);
        dispatcher.start(QStringLiteral("s"), [](handler::SessionDataHandler::MessagePtr) {});
        dispatcher.start(QStringLiteral("s"), [](handler::SessionDataHandler::MessagePtr) {}); // a renewed start adds nothing
        // Walks the whole range of content types, so a handler for something that was not offered
        // would be noticed too.
        for (int type = proto::REMOTE; type <= proto::REMOTE_SHELL; ++type)
            QCOMPARE(dispatcher.hasHandlerFor(proto::ContentType(type)), served.contains(type));
    }

    // The peer's configuration asks for its file content to run under the system account. The
    // handler must come out without impersonation: what a peer sends can't choose the account.
    void peerImpersonationIsDropped()
    {
        QTemporaryDir folder;
        auto providers = std::make_shared<HostProviders>();
        providers->sharedFolder = folder.path();
        auto config = std::make_shared<proto::RemoteConfig>(
            proto::RemoteConfig{proto::RemoteContent(
            proto::REMOTE_FILE, {},
            {{handler::PAYLOAD_SESSION_IMPERSONATION,
              QJsonObject{{handler::PAYLOAD_SESSION_IMPERSONATION_ACCOUNT, handler::PAYLOAD_SESSION_IMPERSONATION_ACCOUNT_SYSTEM}}}})});
        // The second argument is a set of contents too, here the console's, so the dispatcher has
        // more than the peer's word to go by.
        RemoteConnectionToClient::RemoteDispatcher dispatcher(providers, testsupport::hostpeer::consoleContents());
        dispatcher.init(config, proto::CLIENT_KORVINAL);
        dispatcher.start(QStringLiteral("s"), [](handler::SessionDataHandler::MessagePtr) {});
        const auto handler = dispatcher.handlerOf(proto::DATA_FILE_TRANSFER);
        // The file handler has to exist, or the impersonation check below would have nothing to
        // look at.
        QVERIFY(handler);
        QCOMPARE(handler->impersonation(), proto::IMPERSONATION_NONE);
    }

    void bigAnswerBecomesAnError()
    {
        QTemporaryDir folder;
        const QString longName(120, 'n');
        // Opening for writing creates the empty file, and the temporary QFile closes it again. A
        // name has up to 125 characters, so 2500 of them come to more than 300,000 characters
        // before any other field.
        for (int i = 0; i < 2500; ++i)
            QVERIFY(QFile(folder.filePath(QStringLiteral("%1-%2").arg(i).arg(longName))).open(QIODevice::WriteOnly));
        auto providers = std::make_shared<HostProviders>();
        providers->sharedFolder = folder.path();
        RemoteConnectionToClient::RemoteDispatcher dispatcher(providers, nullptr);
        dispatcher.init(testsupport::hostpeer::consoleContents(), proto::CLIENT_KORVINAL);
        dispatcher.start(QStringLiteral("s"), [](handler::SessionDataHandler::MessagePtr) {});

        QList<handler::SessionDataHandler::MessagePtr> answers;
        // Asks for one page of the same folder; only the number of entries changes between the two
        // calls. The answer arrives later and is appended to the list.
        auto ask = [&](int count) {
            dispatcher.handle(fileRequest("file-list", {{"path", QDir(folder.path()).canonicalPath()}, {"token", ""},
                                                        {"recursive", false}, {"refresh", true}, {"offset", 0},
                                                        {"count", count}}),
                              [&answers](handler::SessionDataHandler::MessagePtr answer) { answers.append(answer); });
        };
        // A page of 100 names fits, which shows that the folder and the request are in order
        // before the large one is tried.
        ask(100);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 20000);
        // Success may be told in two ways: no error field, or one whose code is 0.
        QVERIFY(!answers.first()->json.contains("error")
                || answers.first()->json.value("error").toObject().value("error").toInt() == 0);
        // The full page is too large to send, so the listing is replaced by an error answer and
        // the peer is not left without a reply.
        ask(2500);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 20000);
        const QJsonObject error = answers.last()->json.value("error").toObject();
        QCOMPARE(error.value("error").toInt(), int(base::FAIL));
        QCOMPARE(error.value("text").toString(), QStringLiteral("Answer too large"));
        // The replacement has to be small itself, or it would meet the same limit.
        QVERIFY(RemoteConnectionToClient::RemoteDispatcher::encodedSize(*answers.last()) < 1024);
    }

    void sharedFolderPaths_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path"); // relative to the folder unless absolute
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("allowed");
        // The folder itself may be listed, but the rows further down show that it may not be
        // renamed or erased.
        QTest::newRow("list the folder") << "list" << "" << "" << true;
        QTest::newRow("list /etc") << "list" << "/etc" << "" << false;
        QTest::newRow("list ..") << "list" << ".." << "" << false;
        // The link lies inside the folder but its target does not, and it is the target that
        // counts when listing.
        QTest::newRow("list through the link") << "list" << "out" << "" << false;
        QTest::newRow("list below the link") << "list" << "out/x" << "" << false;
        QTest::newRow("make a folder") << "mkdir" << "new" << "" << true;
        // This names the shared folder itself, which can't be made.
        QTest::newRow("make .") << "mkdir" << "." << "" << false;
        QTest::newRow("make inside the link") << "mkdir" << "out/new" << "" << false;
        QTest::newRow("rename inside") << "rename" << "a.txt" << "b.txt" << true;
        // Both paths of a rename are checked: here the source is inside and the target is not.
        QTest::newRow("rename to outside") << "rename" << "a.txt" << "../b.txt" << false;
        // Here the source is the shared folder itself, and the target leads out as well.
        QTest::newRow("rename the folder") << "rename" << "" << "../moved" << false;
        QTest::newRow("erase the folder") << "erase" << "" << "" << false;
        // Erasing acts on the link, which is an entry of the folder, so it is allowed; its target
        // must survive, as the checks at the end of sharedFolderPaths() show.
        QTest::newRow("erase the link") << "erase" << "out" << "" << true;
        QTest::newRow("erase /etc/hostname") << "erase" << "/etc/hostname" << "" << false;
        // A path that does not start at the root is refused, not resolved against some current
        // folder.
        QTest::newRow("relative path") << "erase" << "relative" << "" << false;
        // Qt reads paths that begin with ":/" as built-in resources, so such a path must not get
        // past the check. The name ":named" in the next row lies below the folder and is an
        // ordinary name.
        QTest::newRow("resource-like path") << "list" << ":/" << "" << false;
        QTest::newRow("resource-like name") << "mkdir" << ":named" << "" << true;
    }

    void sharedFolderPaths()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QString, second);
        QFETCH(bool, allowed);
        QTemporaryDir outside;
        QTemporaryDir folder;
        // The temporary folder may itself be reached through a link, so the paths are built from
        // its resolved form.
        const QString root = QDir(folder.path()).canonicalPath();
        QVERIFY(QFile(outside.filePath("x")).open(QIODevice::WriteOnly));
        QVERIFY(QFile(root + "/a.txt").open(QIODevice::WriteOnly));
        // The link "out" leads from the shared folder to the other temporary folder, where the
        // file "x" lies.
        QVERIFY(QFile::link(outside.path(), root + "/out"));
        // Turns a row's path into the one sent: "" becomes the folder, "new" becomes a path below
        // it and "/etc" stays. The relative path of the erase row and ":/" pass unchanged, since
        // their form is what is tested.
        auto absolute = [&](const QString& p) {
            if ((operation == "erase" && p == "relative") || p.startsWith(":/"))
                return p;
            return p.startsWith('/') ? p : (p.isEmpty() ? root : root + '/' + p);
        };

        auto provider = std::make_shared<ConfinedFileSysProvider>(folder.path(),
                                                                  std::make_shared<filesys::LocalFileSysProvider>());
        base::Error error;
        bool answered = false;
        // The operations return different result types, but each is a pair with the error second,
        // so one function can take them all.
        auto done = [&](const base::Error& e) {
            error = e;
            answered = true;
        };
        if (operation == "list") {
            provider->fetchFiles(absolute(path),
                                 common::makeCallback<filesys::FileListResult>([&](const auto& r) { done(r.second); }));
        } else if (operation == "mkdir") {
            filesys::MakeDirRequest request;
            request.path = absolute(path);
            provider->makeDir(request, common::makeCallback<filesys::FileOperationResult>([&](const auto& r) { done(r.second); }));
        } else if (operation == "rename") {
            provider->rename(absolute(path), absolute(second), false,
                             common::makeCallback<filesys::FileOperationResult>([&](const auto& r) { done(r.second); }));
        } else {
            // Whatever is not one of the three names above ends up here, so a misspelt operation
            // in a row would erase.
            provider->erase(absolute(path),
                            common::makeCallback<filesys::FileOperationResult>([&](const auto& r) { done(r.second); }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        if (allowed) {
            QCOMPARE(int(error.errorCode()), int(base::OK));
            // An OK alone would not show that the folder was made, so the disk is looked at as
            // well.
            if (operation == "mkdir")
                QVERIFY(QDir(absolute(path)).exists());
        } else {
            QCOMPARE(int(error.errorCode()), int(base::ACCESS_DENIED));
            QCOMPARE(error.text(), QStringLiteral("Path is outside the shared folder"));
        }
        // Nothing outside was touched.
        QVERIFY(QFile::exists(outside.filePath("x")));
        // Erasing the link must not have followed it and removed the folder behind it.
        QVERIFY(QDir(outside.path()).exists());
    }

    // The file provider a host serves its shared folder with: a link that
    // leads out of the folder lists as one that leads nowhere and is never
    // entered; a link that stays inside is followed.
    void sharedFolderListingsStayInside_data()
    {
        QTest::addColumn<QString>("listed"); // below the shared folder
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QString>("outsideLink"); // as the listing names it
        QTest::addColumn<QString>("insideEntry");
        // A flat listing gives bare names and a recursive one full paths, which the test cuts down
        // to paths below the folder. The expected names differ between the rows for that reason.
        QTest::newRow("flat") << "sub" << false << "etc" << "inner";
        QTest::newRow("recursive") << "" << true << "sub/etc" << "sub/inner/kept.txt";
    }

    void sharedFolderListingsStayInside()
    {
        QFETCH(QString, listed);
        QFETCH(bool, recursive);
        QFETCH(QString, outsideLink);
        QFETCH(QString, insideEntry);
        QTemporaryDir outside;
        QTemporaryDir folder;
        const QString root = QDir(folder.path()).canonicalPath();
        QVERIFY(QDir().mkpath(outside.filePath("deeper")));
        QVERIFY(QFile(outside.filePath("secret.txt")).open(QIODevice::WriteOnly));
        // Layout: "sub" holds three links, "etc" to outside, "inner" to "kept" and "back" to the
        // shared folder itself.
        QVERIFY(QDir().mkpath(root + "/sub") && QDir().mkpath(root + "/kept"));
        QVERIFY(QFile(root + "/kept/kept.txt").open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(outside.path(), root + "/sub/etc"));
        QVERIFY(QFile::link(root + "/kept", root + "/sub/inner"));
        // A recursive walk that followed this link without keeping track would not end, and the
        // wait below would run out.
        QVERIFY(QFile::link(root, root + "/sub/back")); // a cycle inside

        auto providers = std::make_shared<HostProviders>();
        providers->sharedFolder = root;
        // The provider is taken from the host's own file handler, so the test covers the way the
        // host puts it together and not just one class.
        const auto handler =
            std::dynamic_pointer_cast<handler::FileSysHandler>(providers->fileHandler(proto::CLIENT_KORVINAL));
        QVERIFY(handler);
        filesys::FileListRequest request;
        request.path = listed.isEmpty() ? root : root + '/' + listed;
        request.recursive = recursive;
        filesys::FileListResult result;
        bool answered = false;
        handler->provider()->fetchFilesEx(request, common::makeCallback<filesys::FileListResult>([&](const auto& r) {
            result = r;
            answered = true;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QCOMPARE(int(result.second.errorCode()), int(base::OK));
        QMap<QString, filesys::File> entries;
        // In a recursive listing the root and the slash after it are cut off: with a root of
        // /tmp/r, /tmp/r/sub/etc becomes sub/etc.
        for (const filesys::File& file : result.first.list)
            entries.insert(recursive ? file.name.mid(root.size() + 1) : file.name, file);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            // Both names exist outside the folder alone, so finding either means the walk went
            // through the outside link.
            QVERIFY2(!it.key().contains("secret") && !it.key().contains("deeper"), qPrintable(it.key()));
            QVERIFY2(!it.key().startsWith(outsideLink + '/'), qPrintable(it.key()));
        }
        // The link is still listed, but without flags and with size 0, so nothing about its target
        // shows.
        QVERIFY(entries.contains(outsideLink));
        QCOMPARE(entries.value(outsideLink).flags, quint32(filesys::File::FLAG_NOT_SET));
        QCOMPARE(entries.value(outsideLink).size, qint64(0));
        // In the recursive row this is a file behind the link "inner", which proves that links
        // staying inside are followed.
        QVERIFY2(entries.contains(insideEntry), qPrintable(QStringList(entries.keys()).join(',')));
    }

    // A folder swapped for a link to outside after its path was checked is
    // refused when the listing opens it.
    void sharedFolderSwappedForALinkIsRefused()
    {
        QTemporaryDir outside;
        QTemporaryDir folder;
        const QString root = QDir(folder.path()).canonicalPath();
        QVERIFY(QFile(outside.filePath("secret.txt")).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(outside.path(), root + "/swapped"));
        auto local = std::make_shared<filesys::LocalFileSysProvider>();
        // The bound makes the plain provider check again when it opens a folder. There is no
        // confining provider in front of it here, so the refusal can come from this second check
        // alone.
        local->setWalkBound(root);
        // The path as the shared folder resolved it before the swap.
        filesys::FileListResult result;
        bool answered = false;
        local->fetchFiles(root + "/swapped", common::makeCallback<filesys::FileListResult>([&](const auto& r) {
            result = r;
            answered = true;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QCOMPARE(int(result.second.errorCode()), int(base::ACCESS_DENIED));
        QCOMPARE(result.second.text(), QStringLiteral("Path is outside the shared folder"));
        // An error must not arrive together with entries read before it was noticed.
        QVERIFY(result.first.list.empty());
    }

    // Which relay addresses a session's transfers may use. Only the check:
    // nothing is sent to any of these addresses.
    void sessionRelayAddresses_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("urls"); // checked in this order
        QTest::addColumn<QList<bool>>("accepted");
        const QString relay = QStringLiteral("http://127.0.0.1:8080");
        QTest::newRow("the configured relay") << relay
                                              << QStringList{relay + "/upload?token=a", relay + "/download?token=a"}
                                              << QList<bool>{true, true};
        // Scheme, host and port all have to match, and the host is compared as written: localhost
        // is not taken for 127.0.0.1.
        QTest::newRow("another port, scheme or host")
            << relay
            << QStringList{"http://127.0.0.1:9090/upload", "https://127.0.0.1:8080/upload", "http://localhost:8080/x"}
            << QList<bool>{false, false, false};
        // The path is resolved and compared by whole segments: /files/../admin becomes /admin, and
        // /filesx merely starts with the same letters as /files.
        QTest::newRow("below the configured path") << "https://relay.test/files"
                                                   << QStringList{"https://relay.test/files/upload?token=a",
                                                                  "https://relay.test/files/../admin",
                                                                  "https://relay.test/filesx/upload"}
                                                   << QList<bool>{true, false, false};
        // The second address has the relay's host and port, so its scheme alone is enough to
        // refuse it.
        QTest::newRow("not the web") << relay << QStringList{"file:///etc/passwd", "ftp://127.0.0.1:8080/x"}
                                     << QList<bool>{false, false};
        // Without a configured relay, addresses of the host itself and of private or link-local
        // networks are refused, in IPv4, in IPv6, in IPv4 written as IPv6 and by name. Twelve
        // addresses need twelve results, as the two lists are read by the same index.
        QTest::newRow("internal addresses without a configured relay")
            << QString()
            << QStringList{"http://127.0.0.1:5000/x", "http://127.9.9.9/", "http://[::1]/x", "http://10.1.2.3/",
                           "http://172.20.0.1/", "http://192.168.1.4/", "http://169.254.169.254/latest/meta-data",
                           "http://[fe80::1]/", "http://[fd00::1]/", "http://[::ffff:127.0.0.1]/", "http://0.0.0.0/",
                           "http://localhost:5000/x"}
            << QVector<bool>(12, false).toList();
        // The first address accepted fixes the relay. Port 443 is the default for https, so the
        // second address is the same relay; another host, port or scheme is not. The order of the
        // list matters here.
        QTest::newRow("the first relay stays the session's")
            << QString()
            << QStringList{"https://203.0.113.5/upload?token=a", "https://203.0.113.5:443/download?token=a",
                           "https://203.0.113.6/upload", "https://203.0.113.5:8443/upload",
                           "http://203.0.113.5/upload"}
            << QList<bool>{true, true, false, false, false};
    }

    void sessionRelayAddresses()
    {
        QFETCH(QString, configured);
        QFETCH(QStringList, urls);
        QFETCH(QList<bool>, accepted);
        // One object serves the whole row, since the first accepted address has to be remembered
        // for the ones after it.
        SessionRelay relay(configured);
        for (int i = 0; i < urls.size(); ++i) {
            // Starts as a failure, so an answer that brings no OK can't pass for one.
            base::Error error(base::FAIL, QStringLiteral("not answered"));
            bool answered = false;
            relay.check(urls[i], [&](const base::Error& e) {
                error = e;
                answered = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
            QVERIFY2((error.errorCode() == base::OK) == accepted[i], qPrintable(urls[i]));
            if (!accepted[i]) {
                // A refusal gives the same code and text whatever the cause, so the caller does
                // not learn which rule applied.
                QCOMPARE(error.errorCode(), base::NETWORK_NOT_PERMITTED);
                QCOMPARE(error.text(), QStringLiteral("The transfer address is not the session's relay"));
            }
        }
    }

    // A host whose relay is configured refuses a download that names
    // another address on its own loopback, and fetches nothing from it.
    void transfersGoOnlyToTheSessionsRelay_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::newRow("configured relay") << true;
        // The address is refused in both rows on different grounds: in the first it is not the
        // configured relay, in this one it is an internal address.
        QTest::newRow("no relay configured") << false;
    }

    void transfersGoOnlyToTheSessionsRelay()
    {
        QFETCH(bool, configured);
        testsupport::LoopbackRelay service; // stands for a service on the host's loopback
        QVERIFY(service.start());
        // The service has content ready under this token, so a download that got through would
        // succeed and leave a file.
        service.preload("t1", "the service's answer");
        QTemporaryDir folder;
        auto providers = std::make_shared<HostProviders>();
        providers->sharedFolder = folder.path();
        if (configured)
            providers->relayAddress = QStringLiteral("https://relay.test");
        const auto handler =
            std::dynamic_pointer_cast<handler::FileSysHandler>(providers->fileHandler(proto::CLIENT_KORVINAL));
        QVERIFY(handler);
        filesys::FileTransferRequest request;
        request.token = QStringLiteral("t1");
        request.path = QDir(folder.path()).filePath("answer.txt");
        request.url = service.url(QStringLiteral("/download?token=t1")).toString();
        request.size = -1;
        filesys::FileTransferResponseResult result;
        bool answered = false;
        handler->provider()->download(request, common::makeCallback<filesys::FileTransferResponseResult>([&](const auto& r) {
            result = r;
            answered = true;
        }), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QCOMPARE(result.second.errorCode(), base::NETWORK_NOT_PERMITTED);
        // The token comes back with the refusal too, so the caller can tell which transfer it
        // belongs to.
        QCOMPARE(result.first.token, QStringLiteral("t1"));
        // No request reached the service: the address is checked before anything is sent to it.
        QVERIFY(service.log().isEmpty());
        // A refused download must not leave an empty target file behind either.
        QVERIFY(!QFile::exists(request.path));
    }

    // The peer sees the shared folder as the one volume, whatever volumes the machine has.
    void volumesAreTheFolder()
    {
        QTemporaryDir folder;
        auto provider = std::make_shared<ConfinedFileSysProvider>(folder.path(),
                                                                  std::make_shared<filesys::LocalFileSysProvider>());
        filesys::VolumeList volumes;
        bool answered = false;
        provider->fetchVolumes(common::makeCallback<filesys::VolumeListResult>([&](const auto& r) {
            volumes = r.first;
            answered = true;
        }));
        QTRY_VERIFY(answered);
        QCOMPARE(volumes.size(), 1);
    }

    void clientSessionRelaysAndKeepsTheError()
    {
        // Declared before the client, because the client still destroys its last connection when
        // the test ends and that writes to the counter.
        int destroyed = 0;
        QList<int> disconnects;
        Recorder owner;
        ClientSession client(&owner);
        client.disconnectSession(); // without a connection: nothing
        QVERIFY(!client.isTimedOut());

        // processSession() takes the pointer by reference and moves the connection out of it, so
        // the variable has to have the base type and is null afterwards.
        std::unique_ptr<ConnectionToClient> first = std::make_unique<CountingConnection>(&destroyed, &disconnects);
        client.processSession(first);
        QVERIFY(!first);
        std::unique_ptr<ConnectionToClient> second = std::make_unique<CountingConnection>(&destroyed, &disconnects);
        // Kept before ownership passes to the client; it stays valid for as long as the client
        // holds this connection.
        auto* current = static_cast<CountingConnection*>(second.get());
        client.processSession(second);
        QCOMPARE(destroyed, 1); // the first one went
        // The client has put itself in as the handler, so the calls below travel through it to the
        // owner.
        QCOMPARE(current->handler, &client);
        QVERIFY(client.isTimedOut());

        current->handler->OnConnectionAuthenticated();
        // The client remembers this error, and disconnectSession() without an argument passes it
        // to the connection. That makes SESSION_TIMEOUT the first entry in the list.
        current->handler->OnConnectionClosed(proto::SESSION_TIMEOUT);
        client.disconnectSession();
        QCOMPARE(disconnects, (QList<int>{proto::SESSION_TIMEOUT}));
        // An error given explicitly takes the place of the remembered one.
        client.disconnectSession(proto::OK);
        QCOMPARE(disconnects.last(), int(proto::OK));
        // The disconnects add no event here: the owner hears of a close when the connection
        // reports one.
        QCOMPARE(owner.events, (QStringList{"session authenticated", "session closed"}));
    }

    void monitorRelaysOnlyToListeners()
    {
        class Listener : public ConnectionMonitor::StateListener
        {
        public:
            QStringList events;
            void onAccepted(const QJsonObject&) override { events << "accepted"; }
            void onAuthenticating(const QJsonObject&) override { events << "authenticating"; }
            // The sid in the text shows that the connection's own JSON reached the listener.
            void onAuthenticated(const QJsonObject& json) override { events << "authenticated " + json.value("sid").toString(); }
            void onSuspended(const QJsonObject&) override { events << "suspended"; }
            void onClosed(const QJsonObject&) override { events << "closed"; }
            void onChannelConnected(const QJsonObject&) override { events << "channel connected"; }
            void onChannelDisconnected(const QJsonObject&) override { events << "channel disconnected"; }
        };
        int destroyed = 0;
        QList<int> disconnects;
        CountingConnection connection(&destroyed, &disconnects);
        ConnectionMonitor monitor;
        // No listener has been added yet, so this event is lost; it does not turn up in the lists
        // below.
        monitor.onAuthenticated(&connection);
        QCOMPARE(connection.jsonCalls, 0); // nobody listens: no JSON asked
        Listener first;
        Listener second;
        monitor.addStateListener(&first);
        monitor.addStateListener(&second);
        monitor.onAuthenticated(&connection);
        monitor.onClosed(&connection);
        // Two events to two listeners cost two calls, not four: the JSON is built once for each
        // event and shared.
        QCOMPARE(connection.jsonCalls, 2);
        monitor.removeStateListener(&first);
        monitor.onSuspended(&connection);
        // The removed listener misses the suspension, while the other one still gets it.
        QCOMPARE(first.events, (QStringList{"authenticated c", "closed"}));
        QCOMPARE(second.events, (QStringList{"authenticated c", "closed", "suspended"}));
    }

    void slaveHandlerChannels_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("event");
        QTest::newRow("connected") << "connected" << "client connected";
        QTest::newRow("updated") << "updated" << "client updated";
        // The message's data is the text "d" in this row as in the others, and the observer is
        // given error 0.
        QTest::newRow("disconnected") << "disconnected" << "client disconnected 0";
        // Channel names are compared exactly, so a capital letter makes the name unknown and the
        // observer hears nothing.
        QTest::newRow("case matters") << "Connected" << "";
        QTest::newRow("unknown") << "other" << "";
    }

    void slaveHandlerChannels()
    {
        // Each callback writes a different text, so a message that reached the wrong one, such as
        // the host's "connected" for the client's, would fail the comparison.
        class Observer : public HostObserver::StateHandler
        {
        public:
            QString event;
            void onHostConnected() override { event = "connected"; }
            void onHostError() override { event = "error"; }
            void onHostDisconnected() override { event = "disconnected"; }
            void onHostClientConnected() override { event = "client connected"; }
            void onHostClientUpdated() override { event = "client updated"; }
            void onHostClientDisconnected(proto::SessionError error) override
            {
                event = QStringLiteral("client disconnected %1").arg(error);
            }
        };
        QFETCH(QString, channel);
        QFETCH(QString, event);
        Observer observer;
        auto handler = std::make_shared<SlaveHostHandler>(&observer);
        handler->start(QStringLiteral("s"), [](handler::SessionInfoHandler::MessagePtr) {});
        auto message = std::make_shared<proto::MessageInfo>();
        message->json = QJsonObject{{"channel", channel}, {"data", "d"}};
        bool replied = false;
        // The observer is called inside handle(), so the event can be read at once; these messages
        // are notices and get no reply.
        handler->handle(message, [&replied](handler::SessionInfoHandler::MessagePtr) { replied = true; });
        QCOMPARE(observer.event, event);
        QVERIFY(!replied);
        bool ran = false;
        // The function must not run inside the call but on a later turn of the event loop, so the
        // flag is checked both before and after waiting.
        handler->runDelayed([&ran] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }
};

KV_TEST_MAIN_CORE(TestHostConnection)
#include "tst_hostconnection.moc"
