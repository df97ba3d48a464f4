/*
 * Drives the file system provider and its message handler with the session replaced by a queue. A
 * request made on the provider passes through the handler into m_sent, where answer() takes the
 * oldest message and hands a reply to its callback; the caller has the result before answer()
 * returns. The tests then check what was sent, what was called back and how many progress
 * callbacks are still held. init() builds a new pair before each test, so no test relies on an
 * earlier one.
 */
#include "remote/filesys/RemoteFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/handler/FileSysMessages.h"
#include "remote/handler/HandlerNames.h"
#include "remote/tests/support/ResultRecorder.h"
#include "testsupport/TestMain.h"

#include <QtTest>

using namespace remote;
using namespace remote::filesys;
using handler::FileSysHandler;
using proto::MessageData;
using testsupport::ResultRecorder;
namespace msg = remote::handler::filesysmessages;

namespace {

// Upper limit for results that arrive through the event loop. The waiting macro returns as soon as
// the count matches, so a passing test does not wait this long.
const int kWaitMs = 10000;

FileListResponse peerListing(const QString& path, int entries)
{
    FileListResponse response;
    response.path = path;
    response.separator = "/";
    // The total equals the entries in this reply, so there is no further page to ask for.
    response.total = quint32(entries);
    response.requestedCount = 10; // what listing() asks for
    response.caseSensitive = true;
    for (int i = 0; i < entries; ++i) {
        File file;
        file.name = QStringLiteral("entry-%1").arg(i);
        response.list.push_back(file);
    }
    return response;
}

FileListRequest listing(const QString& path, bool refresh = false)
{
    FileListRequest request;
    request.path = path;
    request.count = 10;
    request.refresh = refresh;
    return request;
}

FileTransferResponseResult progressOf(const QString& token, base::RunnableTask::Stage stage)
{
    FileTransferResponse response;
    response.token = token;
    response.progressStage = stage;
    return {response, base::Error()};
}

} // namespace

class TestRemoteFileSys : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<RemoteFileSysProvider> m_provider;
    std::shared_ptr<FileSysHandler> m_handler;
    QList<std::shared_ptr<MessageData>> m_sent;

    // Answers the oldest query that the session carried.
    void answer(const QJsonObject& reply, const base::Error& error = base::Error())
    {
        // The message leaves the queue before its callback runs, so m_sent holds unanswered
        // queries only, even if the callback sends another. The queue must not be empty here.
        const auto query = m_sent.takeFirst();
        query->replyCallback(msg::resultAnswer(reply, error));
    }

private slots:
    void init()
    {
        m_provider = std::make_shared<RemoteFileSysProvider>();
        m_handler = std::make_shared<FileSysHandler>(m_provider, proto::CLIENT_KORVINAL);
        // A test may end with queries unanswered, and those must not be counted in the next one.
        m_sent.clear();
        m_handler->setSendFunction([this](std::shared_ptr<MessageData> message) { m_sent.append(message); });
    }

    void cleanup()
    {
        m_handler.reset();
        m_provider.reset();
    }

    void aCachedListingIsAnsweredLaterWithNothingSent()
    {
        auto first = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(listing("/Users/ann/Documents"), first->callback());
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent.first()->json.value("cmd").toString(), QStringLiteral("file-list"));
        // The peer's folder need not exist on this machine.
        answer(msg::writeListReply(peerListing("/Users/ann/Documents", 3)));
        QCOMPARE(first->count(), 1);
        QCOMPARE(int(first->last().first.list.size()), 3);

        auto second = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(listing("/Users/ann/Documents"), second->callback());
        // Still 0, because the cached answer comes from the event loop after the call has
        // returned, whereas the peer's answer above came straight with the reply.
        QCOMPARE(second->count(), 0);
        QVERIFY(m_sent.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(second->count(), 1, kWaitMs);
        QCOMPARE(second->last().first, first->last().first);
        QVERIFY(m_sent.isEmpty());
    }

    void refreshGoesToThePeerAndReplacesTheListing()
    {
        auto asked = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(listing("/srv"), asked->callback());
        answer(msg::writeListReply(peerListing("/srv", 2)));
        // The path is cached by now, yet refresh sends a query. The third fetch, without refresh,
        // must then give the 4 entries of the second reply, not the 2 of the first.
        m_provider->fetchFilesEx(listing("/srv", true), asked->callback());
        QCOMPARE(m_sent.size(), 1);
        answer(msg::writeListReply(peerListing("/srv", 4)));
        QCOMPARE(asked->count(), 2);
        m_provider->fetchFilesEx(listing("/srv"), asked->callback());
        QTRY_COMPARE_WITH_TIMEOUT(asked->count(), 3, kWaitMs);
        QCOMPARE(int(asked->last().first.list.size()), 4);
    }

    void listingsAreKeptUnderThePeersPath()
    {
        auto asked = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(listing("~/Desktop"), asked->callback());
        answer(msg::writeListReply(peerListing("/Users/Ann/Desktop", 1)));
        // Listings are stored under the path in the reply, not the one requested. The tilde path
        // therefore misses again, while the full path below is found.
        m_provider->fetchFilesEx(listing("~/Desktop"), asked->callback());
        QCOMPARE(m_sent.size(), 1);
        answer(QJsonObject(), base::Error(base::TIMEOUT));
        // A failed listing replaced nothing.
        m_provider->fetchFilesEx(listing("/Users/Ann/Desktop"), asked->callback());
        QVERIFY(m_sent.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(asked->count(), 3, kWaitMs);
        QCOMPARE(asked->results[1].second.errorCode(), base::TIMEOUT);
        QCOMPARE(asked->last().first.path, QStringLiteral("/Users/Ann/Desktop"));
        // Only a volume that ignores case is matched in another case.
        m_provider->fetchFilesEx(listing("/users/ann/desktop"), asked->callback());
        QCOMPARE(m_sent.size(), 1);
    }

    // A listing that fits in one page is cached here; the request that asks
    // the device to drop it goes to the device all the same, and the entry
    // here goes too.
    void clearingRequestReachesThePeer()
    {
        auto asked = ResultRecorder<FileListResult>::make();
        FileListRequest request = listing("/srv/tree");
        request.token = QStringLiteral("walk-1");
        request.recursive = true;
        m_provider->fetchFilesEx(request, asked->callback());
        answer(msg::writeListReply(peerListing("/srv/tree", 3)));
        request.clearAfterFetching = true;
        m_provider->fetchFilesEx(request, asked->callback());
        QCOMPARE(m_sent.size(), 1);
        const QJsonObject query = m_sent.first()->json.value("query").toObject();
        QCOMPARE(query.value("clear-after-fetching").toBool(), true);
        QCOMPARE(query.value("token").toString(), QStringLiteral("walk-1"));
        // This reply must not be cached either, or the last fetch would be answered from here and
        // nothing would be sent.
        answer(msg::writeListReply(peerListing("/srv/tree", 3)));
        QCOMPARE(asked->count(), 2);
        // Nothing of it is left here.
        request.clearAfterFetching = false;
        m_provider->fetchFilesEx(request, asked->callback());
        QCOMPARE(m_sent.size(), 1);
    }

    // A transfer the device refuses to start keeps no progress callback.
    void refusedTransferDropsItsProgressCallback()
    {
        auto result = ResultRecorder<FileTransferResponseResult>::make();
        auto progress = ResultRecorder<FileTransferResponseResult>::make();
        FileTransferRequest request;
        request.token = "t-refused";
        m_provider->upload(request, result->callback(), progress->callback());
        // The call itself registers the progress callback, before any reply, so a refusal has to
        // remove it again.
        QCOMPARE(m_provider->pendingTransferCallbacks(), 1);
        answer(msg::writeTransferReply(FileTransferResponse(), msg::TransferForm::Upload),
               base::Error(base::FAIL, QStringLiteral("No more simultaneous transfer tasks can be run")));
        QCOMPARE(result->count(), 1);
        QCOMPARE(m_provider->pendingTransferCallbacks(), 0);

        // A second start under a token in use is refused without touching
        // the first one's callback.
        request.token = "t-running";
        m_provider->download(request, result->callback(), progress->callback());
        answer(msg::writeTransferReply(FileTransferResponse(), msg::TransferForm::Download));
        auto again = ResultRecorder<FileTransferResponseResult>::make();
        // This call shares the token of the running transfer and brings no progress callback. If
        // its refusal erased by token alone, the first transfer would lose its callback and the
        // Completed report below would reach nobody.
        m_provider->download(request, again->callback(), nullptr);
        answer(QJsonObject(), base::Error(base::INVALID_ARG, QStringLiteral("Invalid token")));
        QCOMPARE(again->count(), 1);
        QCOMPARE(m_provider->pendingTransferCallbacks(), 1);
        m_provider->transferProgress(progressOf("t-running", base::RunnableTask::Completed));
        QCOMPARE(progress->count(), 1);
    }

    void progressFindsItsCallbackByToken()
    {
        auto firstProgress = ResultRecorder<FileTransferResponseResult>::make();
        auto secondProgress = ResultRecorder<FileTransferResponseResult>::make();
        FileTransferRequest request;
        request.token = "t-1";
        m_provider->upload(request, nullptr, firstProgress->callback());
        // Both queries are sent, but the token already has a callback and the first one stays: the
        // count is 1 and secondProgress gets nothing.
        m_provider->download(request, nullptr, secondProgress->callback());
        QCOMPARE(m_sent.size(), 2);
        QCOMPARE(m_provider->pendingTransferCallbacks(), 1);

        m_provider->transferProgress(progressOf("t-1", base::RunnableTask::Running));
        m_provider->transferProgress(progressOf("t-1", base::RunnableTask::Paused));
        QCOMPARE(m_provider->pendingTransferCallbacks(), 1);
        // Completed is delivered and then ends the entry, while Running and Paused keep it. Of the
        // five reports the first three arrive; the late one for t-1 and the one for an unknown
        // token are ignored.
        m_provider->transferProgress(progressOf("t-1", base::RunnableTask::Completed));
        QCOMPARE(m_provider->pendingTransferCallbacks(), 0);
        m_provider->transferProgress(progressOf("t-1", base::RunnableTask::Running));
        m_provider->transferProgress(progressOf("other", base::RunnableTask::Running));
        QCOMPARE(firstProgress->count(), 3);
        // The last report delivered was Completed, so this pins its numeric value to 6. Progress
        // messages carry the stage as a number, so renumbering the enum would change their
        // meaning.
        QCOMPARE(int(firstProgress->last().first.progressStage), 6);
        QCOMPARE(secondProgress->count(), 0);

        auto erased = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        m_provider->eraseMultiple({"d-1", {"/a"}}, nullptr, erased->callback());
        MultipleItemsEraseResponse failed;
        failed.token = "d-1";
        failed.progressStage = base::RunnableTask::Failed;
        // Failed ends an erase in the same way: the first report is delivered and drops the
        // callback, so the identical second one finds nothing.
        m_provider->eraseMultipleProgress({failed, base::Error()});
        m_provider->eraseMultipleProgress({failed, base::Error()});
        QCOMPARE(erased->count(), 1);
        QCOMPARE(m_provider->pendingEraseCallbacks(), 0);
    }

    void notificationsFromThePeerReachTheProvider()
    {
        auto progress = ResultRecorder<FileTransferResponseResult>::make();
        FileTransferRequest request;
        request.token = "t-9";
        m_provider->download(request, nullptr, progress->callback());
        const auto* command = m_handler->findCommand("transfer-progress");
        QVERIFY(command);
        QList<QJsonObject> acks;
        // Enters at the handler, as a message from the peer would. The transferred count is given
        // as a string and must be read as the number 512, and the sender gets exactly one empty
        // object as acknowledgement.
        command->handler(QJsonObject{{"cmd", "transfer-progress"},
                                     {"query", QJsonObject{{"token", "t-9"}, {"transferred", "512"}, {"progress-stage", 3}}}},
                         [&acks](const QJsonObject& ack) { acks.append(ack); });
        QCOMPARE(acks, QList<QJsonObject>{QJsonObject()});
        QCOMPARE(progress->count(), 1);
        QCOMPARE(progress->last().first.transferred, qint64(512));
    }

    void withTheHandlerGoneNothingIsAnswered()
    {
        auto erased = ResultRecorder<FileOperationResult>::make();
        auto listed = ResultRecorder<FileListResult>::make();
        // The provider stays alive but has nowhere to send. Requests are then dropped silently:
        // the callers get no error, and the erase leaves no pending entry.
        m_handler.reset();
        m_provider->erase("/a", erased->callback());
        m_provider->fetchFilesEx(listing("/a"), listed->callback());
        m_provider->eraseMultiple({"d", {"/a"}}, nullptr, nullptr);
        // Results can come late through the event loop, as cached listings do, so the loop has to
        // run before a count of 0 means anything.
        QTest::qWait(50);
        QCOMPARE(erased->count() + listed->count(), 0);
        QVERIFY(m_sent.isEmpty());
        QCOMPARE(m_provider->pendingEraseCallbacks(), 0);
    }
};

KV_TEST_MAIN_CORE(TestRemoteFileSys)
#include "tst_remotefilesys.moc"
