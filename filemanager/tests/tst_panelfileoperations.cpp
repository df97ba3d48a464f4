// A panel's delete, rename and new folder over a scripted provider: the
// questions (answered by clicking), the requests, the list after the
// result, and the audit records and events as they reach loopback
// endpoints.

#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/tests/PanelFixture.h"
#include "testsupport/ConsoleLoggers.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestMain.h"

#include <QAbstractItemView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using telemetry::audit::AuditLogger;
using testsupport::ConsoleLoggers;
using testsupport::DialogAnswerer;
using testsupport::HttpTestServer;
using testsupport::RecordedRequest;

namespace {

// Any non-zero id will do here: the tests that pass job 0 instead expect the word "local" in the
// event names.
constexpr quint64 kRemoteJob = 7;

// Reads extraInfo[key].value as text, so a numeric error code of 0 compares equal to "0". A
// missing key or level yields an empty string, the same as an empty value, so a test that needs to
// know a key is absent has to look in extraInfo itself.
QString extraValue(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value("extraInfo").toObject().value(key).toObject().value("value");
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

// Selects the rows of these names (".." included when named).
void select(Fixture& f, const QStringList& names)
{
    // Starting from nothing lets a test call this twice without the first choice leaking into the
    // second, and makes an empty name list mean no selection.
    f.panel->findChild<QAbstractItemView*>("filesView")->selectionModel()->clearSelection();
    // The indexes must come from the filter model, whose row order can differ from the source
    // model's. Names that match no row are skipped silently.
    FileExplorerFilterModel* sorted = f.controller->getFilterModel();
    QList<QModelIndex> rows;
    for (int row = 0; row < sorted->rowCount(); ++row)
        if (names.contains(sorted->index(row, 0).data(Qt::DisplayRole).toString()))
            rows << sorted->index(row, 0);
    f.panel->setSelection(rows);
}

// Only the job and the session vary. The session id is what auditRecords and events later use to
// pick out a test's own traffic.
ConnectionJob::ConnectionJobInfo jobInfo(quint64 jobId, const QString& session)
{
    ConnectionJob::ConnectionJobInfo info;
    info.jobId = jobId;
    info.deviceId = 4321;
    info.deviceName = QStringLiteral("REMOTE-PC");
    info.fileSessionId = session;
    return info;
}

// Once the panel has sent its deletion (inside the modal busy dialog),
// answers it as done with these results, then runs `after`.
void finishDeletionWhenSent(Fixture& f, const QList<ItemEraseResult>& items, std::function<void()> after = {})
{
    // Must be set up before sigDelete is emitted, because that call does not return while the busy
    // dialog is open; only a timer running in the dialog's event loop can deliver the answer. The
    // controller owns the timer, so it goes away with the fixture if no deletion is ever sent. The
    // fixture is captured by reference and has to outlive the timer.
    auto* poll = new QTimer(f.controller.get());
    QObject::connect(poll, &QTimer::timeout, poll, [&f, poll, items, after] {
        const auto calls = f.files->callsOf("eraseMultiple");
        if (calls.isEmpty())
            return;
        // Stopped before the callback runs: anything there that spins the event loop would
        // otherwise let the timer fire again and deliver a second response. deleteLater keeps the
        // lambda and its captured results alive until it has returned.
        poll->stop();
        poll->deleteLater();
        MultipleItemsEraseResponse done;
        // The response repeats the token of the recorded request, tying it to the run the panel
        // started.
        done.token = calls[0].arguments.value("token").toString();
        // A single progress response carries the results of all items and also marks the run as
        // completed.
        done.progressStage = remote::base::RunnableTask::Completed;
        done.items = items;
        (*f.files->callback<MultipleItemsEraseResponseResult>("eraseMultiple.progress"))({done, Error()});
        // Runs in the same timer tick as the response, so a test can change the connection
        // straight after the results have been handed over.
        if (after)
            after();
    });
    poll->start(10);
}

} // namespace

// Each test builds its own panel, emits a panel signal or calls a log method, and plays the device
// by invoking the callback the scripted provider kept. The server and the loggers are shared by
// the whole run, and received requests accumulate, so a test that reads records or events needs a
// session id no other test uses.
class TestPanelFileOperations : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    // Built once the server is listening and released in cleanupTestCase, while the server it was
    // given still exists.
    std::unique_ptr<ConsoleLoggers> m_loggers;

    // A panel in "/work" holding a file, a second file and a folder.
    std::unique_ptr<Fixture> panelIn(const QString& session, quint64 jobId = kRemoteJob)
    {
        // Job info is set before any listing, so the panel already has its session and job when a
        // test begins. The root is answered first, then the panel moves to /work, the folder the
        // expected paths are built on.
        auto f = std::make_unique<Fixture>();
        f->controller->setJobInfo(jobInfo(jobId, session));
        f->answer(listing("/"));
        f->visit("/work", {entry(".."), entry("a.txt"), entry("b.txt"), entry("dir", true)});
        return f;
    }

    // Returns the audit records of one session, polling in 50 ms steps for up to 15 s, which is
    // 300 rounds. It stops as soon as count is reached and on timeout returns whatever arrived, so
    // callers must compare the size themselves. A count of 0 returns at once without looking.
    QList<QJsonObject> auditRecords(const QString& session, int count)
    {
        QList<QJsonObject> found;
        for (int waited = 0; waited < 15000 && found.size() < count; waited += 50) {
            // Flushing is requested in every round, since a record may be queued after an earlier
            // flush.
            emit AuditLogger::instance().flushQueues();
            emit telemetry::mirvak::MirvakLogger::instance().flushQueues();
            QTest::qWait(50);
            // The server hands back all requests received so far, so without this reset a record
            // seen in one round would be counted again in the next.
            found.clear();
            for (const RecordedRequest& request : m_server.requests()) {
                // Audit posts and collector posts reach the same server and differ only by path.
                if (request.path != ConsoleLoggers::AuditPath.toUtf8())
                    continue;
                // One body is an array that may mix records of several sessions, so the filter
                // works per record and not per request. A body that is not a JSON array
                // contributes nothing.
                for (const QJsonValue& record : QJsonDocument::fromJson(request.body).array())
                    if (extraValue(record.toObject(), "ftSessionId") == session)
                        found << record.toObject();
            }
        }
        return found;
    }

    // The collector's counterpart of auditRecords, with the same polling, limit and partial result
    // on timeout. Here the session is found under keyValue.session_id.
    QList<QJsonObject> events(const QString& session, int count)
    {
        QList<QJsonObject> found;
        for (int waited = 0; waited < 15000 && found.size() < count; waited += 50) {
            emit telemetry::mirvak::MirvakLogger::instance().flushQueues();
            QTest::qWait(50);
            found.clear();
            for (const RecordedRequest& request : m_server.requests()) {
                if (request.path != ConsoleLoggers::CollectorPath.toUtf8())
                    continue;
                for (const QJsonValue& event : QJsonDocument::fromJson(request.body).array()) {
                    // Only the inner keyValue object is returned, so tests read name, type,
                    // message and the co_ fields directly from it.
                    const QJsonObject values = event.toObject().value("keyValue").toObject();
                    if (values.value("session_id").toString() == session)
                        found << values;
                }
            }
        }
        return found;
    }

private slots:
    // The order matters: the server must be listening before its address goes to the loggers. If
    // it fails to start, QVERIFY leaves the function and Qt Test runs none of the test functions.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Korvinal"));
        QVERIFY(m_server.start());
        m_loggers = std::make_unique<ConsoleLoggers>(m_server);
        AuditLogger::instance().setOptions(
            {{"enabled", true}, {"url", m_server.url(ConsoleLoggers::AuditPath).toString()}});
    }

    // An explicit reset takes the loggers down before the server member is destroyed.
    void cleanupTestCase() { m_loggers.reset(); }

    // Covers two selections with nothing to delete: no row at all brings up a message, while the
    // parent entry alone is ignored without a word.
    void deleteWithoutUsableSelection()
    {
        auto f = panelIn("s-none");
        DialogAnswerer answerer;
        // Answers are queued before the emit, because the dialog opens inside it and holds it
        // until a button is clicked.
        answerer.answer("Ok");
        select(*f, {});
        emit f->panel->sigDelete();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.last().description, QString("Please select a file or directory."));
        select(*f, {".."});
        emit f->panel->sigDelete();
        QCOMPARE(answerer.seen().size(), 1); // nothing asked
        QVERIFY(f->files->callsOf("erase").isEmpty());
    }

    // Code 1000 means the list shown is out of date, so a new listing is expected; with 0 the row
    // is simply removed, and with 1001 nothing changed on the device. The text of the first row is
    // empty because success shows no message.
    void deleteResults_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("relisted");
        QTest::newRow("deleted") << 0 << QString() << false;
        QTest::newRow("gone") << 1000 << "Requested operation can't be performed, as this item doesn't exist." << true;
        QTest::newRow("refused") << 1001 << "Operation failed. Item was not deleted." << false;
    }

    void deleteResults()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, relisted);
        auto f = panelIn(QStringLiteral("s-delete-%1").arg(code));
        DialogAnswerer answerer;
        answerer.answer("Ok");
        // The parent entry is selected too, yet the question, the request and the count all
        // concern a.txt alone.
        select(*f, {"..", "a.txt"});
        emit f->panel->sigDelete();
        QCOMPARE(answerer.last().header, QString("Delete Item"));
        QCOMPARE(answerer.last().description, QString("Are you sure you want to delete this item ?"));
        QVERIFY(answerer.last().labels.values().contains("/work/a.txt"));
        QCOMPARE(f->files->callsOf("erase").size(), 1);
        QCOMPARE(f->files->callsOf("erase")[0].arguments.value("path").toString(), QString("/work/a.txt"));
        // Fetching stays blocked from the request until its result has been handled; the wait
        // after the callback relies on this.
        QVERIFY(f->controller->isFetchBlocked());

        // Taken before the result is delivered, so a listing triggered by that result counts as
        // the extra one.
        const int before = f->fetches();
        // Only a failure opens a message. On success an answer queued here would never be used.
        if (code)
            answerer.answer("Ok");
        (*f->files->callback<FileOperationResult>("erase"))({{"/work/a.txt", "", false}, Error(ErrorCode(code))});
        QTRY_VERIFY(!f->controller->isFetchBlocked());
        File found;
        // The row goes only on success. For code 1000 it is still expected here, although the
        // device says the item is gone: the correction is left to the new listing.
        QCOMPARE(f->model()->findFileByName("a.txt", found), code != 0);
        if (code)
            QCOMPARE(answerer.last().description, text);
        QTRY_COMPARE(f->fetches(), before + (relisted ? 1 : 0));
    }

    // Once multiple-item deletion is enabled, a single row also goes through eraseMultiple and not
    // erase, while the question keeps its singular wording.
    void multipleDeletionTakesEvenOneItem()
    {
        auto f = panelIn("s-multi");
        f->controller->enableMultipleItemsDeletion(true);
        DialogAnswerer answerer;
        answerer.answer("Ok");
        select(*f, {"b.txt"});
        finishDeletionWhenSent(*f, {{"/work/b.txt", false, Error()}});
        emit f->panel->sigDelete();
        // Looks at the first dialog rather than the last, as that is where the question was asked.
        QCOMPARE(answerer.seen()[0].description, QString("Are you sure you want to delete this item ?"));
        QCOMPARE(f->files->callsOf("eraseMultiple")[0].arguments.value("list").toStringList(),
                 QStringList{"/work/b.txt"});
        QVERIFY(f->files->callsOf("erase").isEmpty());
        QTRY_VERIFY(!f->controller->isFetchBlocked());
        File found;
        QVERIFY(!f->model()->findFileByName("b.txt", found));
        QVERIFY(f->model()->findFileByName("a.txt", found));
    }

    // Several rows without multiple-item deletion (its controls are off,
    // but a caller may still ask): nothing is erased, the shown folder least
    // of all, and the panel stays idle.
    void severalItemsWithoutMultipleDeletionEraseNothing()
    {
        auto f = panelIn("s-several");
        DialogAnswerer answerer;
        // With an Ok on offer, a question that did come up would be confirmed, so the checks below
        // hold even for a user who agrees.
        answerer.answer("Ok");
        select(*f, {"a.txt", "b.txt", "dir"});
        emit f->panel->sigDelete();
        QVERIFY(f->files->callsOf("erase").isEmpty());
        QVERIFY(f->files->callsOf("eraseMultiple").isEmpty());
        QVERIFY(!f->controller->isFetchBlocked());
        QVERIFY(!f->controller->isWaiting());
    }

    // Two clashes with different outcomes. A file onto a folder is refused with an Ok-only message
    // and no request; a file onto a file asks first, and agreeing sends the rename with overwrite
    // set.
    void renameOntoExistingNames()
    {
        auto f = panelIn("s-rename");
        DialogAnswerer answerer;
        answerer.answer("Ok");
        emit f->panel->sigRename("a.txt", "dir");
        QVERIFY(answerer.last().description.endsWith("You cannot overwrite file with a folder, and vice versa."));
        QCOMPARE(answerer.last().buttons, QStringList{"Ok"});
        QVERIFY(f->files->callsOf("rename").isEmpty());

        answerer.answer("Ok");
        emit f->panel->sigRename("a.txt", "b.txt");
        QVERIFY(answerer.last().description.endsWith("Do you want to overwrite?"));
        const auto calls = f->files->callsOf("rename");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments.value("path").toString(), QString("/work/a.txt"));
        QCOMPARE(calls[0].arguments.value("newPath").toString(), QString("/work/b.txt"));
        QVERIFY(calls[0].arguments.value("overwrite").toBool());
        // Two entries become one when a.txt takes the place of b.txt, so the count must fall by
        // exactly one.
        const int rows = f->model()->rowCount();
        (*f->files->callback<FileOperationResult>("rename"))({{"/work/a.txt", "/work/b.txt", false}, Error()});
        QTRY_VERIFY(!f->controller->isFetchBlocked());
        QCOMPARE(f->model()->rowCount(), rows - 1);
        File found;
        QVERIFY(!f->model()->findFileByName("a.txt", found));
        QVERIFY(f->model()->findFileByName("b.txt", found));
    }

    // Code 9 says the folder is already on the device although the list lacks it, hence the new
    // listing. The other failure, 1007, leaves the list as it was.
    void newFolderResults_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("relisted");
        QTest::newRow("made") << 0 << false;
        QTest::newRow("exists") << 9 << true;
        QTest::newRow("failed") << 1007 << false;
    }

    void newFolderResults()
    {
        QFETCH(int, code);
        QFETCH(bool, relisted);
        auto f = panelIn(QStringLiteral("s-mkdir-%1").arg(code));
        DialogAnswerer answerer;
        // No answer is queued beforehand, since creating a folder asks nothing; the dialog count
        // further down confirms it, with 0 for success and 1 for a failure.
        emit f->panel->sigMakeDir("new");
        const auto call = f->files->callsOf("makeDir");
        QCOMPARE(call.size(), 1);
        QCOMPARE(call[0].arguments.value("path").toString(), QString("/work/new"));
        QCOMPARE(call[0].arguments.value("flags").toUInt(), 0x10000u);
        QCOMPARE(call[0].arguments.value("permissions").toUInt(), 0x10000u);
        const int before = f->fetches();
        if (code)
            answerer.answer("Ok");
        (*f->files->callback<FileOperationResult>("makeDir"))({{"/work/new", "", true}, Error(ErrorCode(code))});
        QTRY_VERIFY(!f->controller->isFetchBlocked());
        File found;
        // On success the folder appears from the result itself, without a fetch. In the "exists"
        // case it is not added directly, even though the device has it.
        QCOMPARE(f->model()->findFileByName("new", found), code == 0);
        QCOMPARE(answerer.seen().size(), code ? 1 : 0);
        if (code)
            QCOMPARE(answerer.last().header, QString("Create Folder"));
        QTRY_COMPARE(f->fetches(), before + (relisted ? 1 : 0));
    }

    // ---- audit ----------------------------------------------------------------------

    void remoteFolderRenameRecord()
    {
        // The log method is called directly, so no rename request or dialog is involved. A default
        // Error stands for success: status "Completed" and code "0".
        auto f = panelIn("s-audit-rename");
        f->controller->logFileRename("/work/dir", "/work/dir2", Error(), false, true);
        const auto records = auditRecords("s-audit-rename", 1);
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first();
        QCOMPARE(record.value("actionType").toInt(), 10112);
        QCOMPARE(extraValue(record, "ftType"), QString("Folder"));
        QCOMPARE(extraValue(record, "ftStatus"), QString("Completed"));
        QCOMPARE(extraValue(record, "ftErrorCode"), QString("0"));
        // Checks the key itself, because extraValue would return an empty string for both a
        // missing and an empty text.
        QVERIFY(!record.value("extraInfo").toObject().contains("ftErrorText"));
        const auto sent = events("s-audit-rename", 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("name").toString(), QString("rename folder"));
        QCOMPARE(sent[0].value("type").toString(), QString("info"));
        QCOMPARE(sent[0].value("message").toString(), QString("Completed"));
        QCOMPARE(sent[0].value("co_1").toString(), QString("/work/dir"));
        QCOMPARE(sent[0].value("co_2").toString(), QString("/work/dir2"));
        QCOMPARE(sent[0].value("co_1label").toString(), QString("source"));
        QCOMPARE(sent[0].value("co_2label").toString(), QString("destination"));
    }

    // Job 0 puts "local" in front of the event name. The audit record carries the wording shown to
    // the user, while the raw text "denied" appears only in the event message, after the error
    // code.
    void failedLocalDeleteRecord()
    {
        auto f = panelIn("s-audit-delete", 0);
        f->controller->logFileDelete("/work/a.txt", Error(remote::base::ACCESS_DENIED, "denied"), false);
        const auto records = auditRecords("s-audit-delete", 1);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].value("actionType").toInt(), 10113);
        QCOMPARE(extraValue(records[0], "ftStatus"), QString("Failed"));
        QCOMPARE(extraValue(records[0], "ftErrorCode"), QString::number(int(remote::base::ACCESS_DENIED)));
        QCOMPARE(extraValue(records[0], "ftErrorText"), QString("Operation failed. Item was not deleted."));
        const auto sent = events("s-audit-delete", 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("name").toString(), QString("local delete file"));
        QCOMPARE(sent[0].value("type").toString(), QString("error"));
        QCOMPARE(sent[0].value("message").toString(),
                 QStringLiteral("Failed (%1) denied").arg(int(remote::base::ACCESS_DENIED)));
        QCOMPARE(sent[0].value("co_1").toString(), QString("/work/a.txt"));
    }

    // The event name follows from which alias is empty: no old one gives add, no new one gives
    // delete, and two filled ones give change. Job 0 appends "local" to the name.
    void aliasEvents_data()
    {
        QTest::addColumn<quint64>("jobId");
        QTest::addColumn<QString>("oldAlias");
        QTest::addColumn<QString>("newAlias");
        QTest::addColumn<QString>("name");
        QTest::newRow("add") << kRemoteJob << "" << "Work" << "add alias";
        QTest::newRow("delete") << kRemoteJob << "Work" << "" << "delete alias";
        QTest::newRow("change") << kRemoteJob << "Work" << "Job" << "change alias";
        QTest::newRow("add local") << quint64(0) << "" << "Work" << "add alias local";
        QTest::newRow("change local") << quint64(0) << "Work" << "Job" << "change alias local";
    }

    void aliasEvents()
    {
        QFETCH(quint64, jobId);
        QFETCH(QString, oldAlias);
        QFETCH(QString, newAlias);
        QFETCH(QString, name);
        // Each data row needs its own session, or it would also count the records of earlier rows.
        // The tag "add local", for example, becomes "s-alias-add-local".
        const QString session = QStringLiteral("s-alias-%1").arg(QTest::currentDataTag()).replace(' ', '-');
        auto f = panelIn(session, jobId);
        emit f->panel->sigAliasChanged("/work", oldAlias, newAlias);
        const auto records = auditRecords(session, 1);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].value("actionType").toInt(), 10115);
        const auto sent = events(session, 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("name").toString(), name);
        QCOMPARE(sent[0].value("type").toString(), QString("info"));
        QCOMPARE(sent[0].value("co_1label").toString(), QString("path"));
        QCOMPARE(sent[0].value("co_1").toString(), QString("/work"));
        QCOMPARE(sent[0].value("co_2").toString(), oldAlias);
        QCOMPARE(sent[0].value("co_3").toString(), newAlias);
    }

    // All three results arrive and then the connection drops within the same timer tick. The run
    // counts as aborted for the list, but each item still has to produce one audit record and one
    // event.
    void multipleDeletionRecordsEveryItemAfterDisconnect()
    {
        auto f = panelIn("s-audit-multi");
        f->controller->enableMultipleItemsDeletion(true);
        DialogAnswerer answerer;
        answerer.answer("Ok");
        select(*f, {"a.txt", "b.txt", "dir"});
        finishDeletionWhenSent(*f,
                               {{"/work/a.txt", false, Error()},
                                {"/work/b.txt", false, Error(remote::base::BUSY)},
                                {"/work/dir", true, Error()}},
                               [&] {
                                   // The session goes down before the run has taken its end.
                                   answerer.answer("Ok"); // the disconnected message
                                   // The answer is queued first because the message may open
                                   // inside this call.
                                   f->controller->setConnected(false);
                               });
        emit f->panel->sigDelete();
        QCOMPARE(answerer.seen()[0].header, QString("Delete 3 Item(s)"));
        QTRY_VERIFY(!f->controller->isFetchBlocked());
        QCOMPARE(answerer.last().description, QString("Session disconnected, deletion aborted"));
        // The session is gone: the list is left alone, the records still go out.
        File found;
        // a.txt was reported as erased without error, so its presence shows that the results were
        // not applied to the list.
        QVERIFY(f->model()->findFileByName("a.txt", found));
        const auto records = auditRecords("s-audit-multi", 3);
        QCOMPARE(records.size(), 3);
        QStringList statuses;
        for (const QJsonObject& record : records)
            statuses << extraValue(record, "ftStatus");
        // Sorted so that the check does not depend on the order in which the records arrive.
        statuses.sort();
        QCOMPARE(statuses, (QStringList{"Completed", "Completed", "Failed"}));
        const auto sent = events("s-audit-multi", 3);
        QCOMPARE(sent.size(), 3);
        QStringList names;
        for (const QJsonObject& event : sent)
            names << event.value("name").toString();
        names.sort();
        QCOMPARE(names, (QStringList{"delete file", "delete file", "delete folder"}));
    }

    // The device comes back while the disconnected message of a deletion is
    // still open: the panel moves to the new connection, and what the device
    // did before still reaches the audit log and the collector.
    void multipleDeletionRecordsSurviveTheMoveToANewConnection()
    {
        auto f = panelIn("s-audit-moved");
        f->controller->enableMultipleItemsDeletion(true);
        DialogAnswerer answerer;
        answerer.answer("Ok");
        // The test keeps its own reference so that it can inspect the new provider after handing
        // it to the controller.
        const auto newFiles = std::make_shared<ScriptedFileSysProvider>();
        bool moved = false;
        // The predicate doubles as a hook: it declines other dialogs, and when it meets the
        // disconnected message it switches the connection before letting Ok be clicked. That
        // places the switch while the message is still open.
        answerer.answerWhen("Ok", [&](const DialogAnswerer::Seen& seen) {
            if (seen.description != QLatin1String("Session disconnected, deletion aborted"))
                return false;
            // Guards against a repeated call of the predicate, so the providers are replaced only
            // once.
            if (!moved) {
                moved = true;
                // The new provider goes in before the panel is marked connected, so that the
                // reconnected panel already works with it.
                f->controller->setProviders(newFiles, f->info);
                f->controller->setConnected(true);
            }
            return true;
        });
        select(*f, {"a.txt", "b.txt", "dir"});
        finishDeletionWhenSent(*f,
                               {{"/work/a.txt", false, Error()},
                                {"/work/b.txt", false, Error(remote::base::BUSY)},
                                {"/work/dir", true, Error()}},
                               [&] { f->controller->setConnected(false); });
        emit f->panel->sigDelete();
        QTRY_VERIFY_WITH_TIMEOUT(moved, 15000);
        // Waits until both queued answers are used up, the confirmation and the disconnected
        // message, before looking at the records.
        QTRY_COMPARE(answerer.pendingAnswers(), 0);
        const auto records = auditRecords("s-audit-moved", 3);
        QCOMPARE(records.size(), 3);
        QStringList names;
        // Name and status are joined so that a status attached to the wrong item fails the check;
        // the statuses alone would not show it.
        for (const QJsonObject& record : records)
            names << extraValue(record, "ftSourceName") + ' ' + extraValue(record, "ftStatus");
        names.sort();
        QCOMPARE(names, (QStringList{"a.txt Completed", "b.txt Failed", "dir Completed"}));
        QCOMPARE(events("s-audit-moved", 3).size(), 3);
        // The list is the new connection's to fill: the old run leaves it alone.
        File found;
        QVERIFY(f->model()->findFileByName("a.txt", found));
        // The deletion must not be sent again over the new connection.
        QVERIFY(newFiles->callsOf("eraseMultiple").isEmpty());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
KV_TEST_MAIN(TestPanelFileOperations)
#include "tst_panelfileoperations.moc"
