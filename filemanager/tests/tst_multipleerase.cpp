/*
 * Runs the batch deletion controller against a scripted provider and checks what it sends, asks
 * and reports. Each run test fills a BatchProvider, starts a MultipleEraseController over made-up
 * paths and waits for sigFinished. The provider records each batch and hands it to the test's
 * reaction, which answers through the result or progress callback. A DialogAnswerer presses the
 * buttons of the dialogs on the way, so its answer has to be set before the dialog opens. Two
 * further tests check the error texts and the form of the progress dialog by themselves.
 */
#include "filemanager/deletion/MultipleEraseController.h"
#include "filemanager/deletion/MultipleItemsDeletionDlg.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"
#include "transfer/TransferErrorText.h"

#include <QApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace remote::filesys;
using remote::base::Error;
using remote::base::ErrorCode;
using remote::base::RunnableTask;
using testsupport::DialogAnswerer;
using testsupport::ScriptedFileSysProvider;

namespace {

// A scripted provider that hands every batch to the test's reaction, run
// from the event loop as a real provider's answer would be.
class BatchProvider : public ScriptedFileSysProvider
{
public:
    using Reaction = std::function<void(const MultipleItemsEraseRequest&, MultipleItemsEraseCallback result,
                                        MultipleItemsEraseCallback progress)>;
    // While this is empty, a batch is recorded but gets no answer. The tests that cancel during a
    // batch rely on that silence.
    Reaction onBatch;

    void eraseMultiple(const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback resultCb,
                       MultipleItemsEraseCallback progressCb) override
    {
        // The base call comes first, so that callsOf() and callback() already know the batch when
        // the reaction runs.
        ScriptedFileSysProvider::eraseMultiple(request, resultCb, progressCb);
        // The request and both callbacks are captured by value, because the timer fires after
        // eraseMultiple() has returned and its reference to the request may be gone. The provider
        // itself is captured as a bare pointer and has to live until then.
        if (onBatch)
            QTimer::singleShot(0, [this, request, resultCb, progressCb] { onBatch(request, resultCb, progressCb); });
    }
};

// Builds one answer for a batch, under the batch's own token. The code goes both into the current
// item's error and into the error of the result as a whole, so a test sets the two together.
MultipleItemsEraseResponseResult report(const MultipleItemsEraseRequest& request, RunnableTask::Stage stage,
                                        ErrorCode code = remote::base::OK, const QString& failedPath = {})
{
    MultipleItemsEraseResponse response;
    response.token = request.token;
    response.progressStage = stage;
    response.current.path = failedPath;
    response.current.error = Error(code);
    // Only a final stage lists items: one entry without an error for each requested path. This is
    // where the result counts in the tests come from, so a completed batch of 100 paths adds 100
    // results.
    if (stage == RunnableTask::Completed || stage == RunnableTask::Failed)
        for (const QString& path : request.list)
            response.items.append({path, false, Error()});
    return {response, Error(code)};
}

// An error at the Running stage together with a path is what makes the controller ask about one
// item. Without the path the same report ends the run, as the "item without path" row further down
// shows.
MultipleItemsEraseResponseResult failure(const MultipleItemsEraseRequest& request, const QString& path,
                                         ErrorCode code)
{
    return report(request, RunnableTask::Running, code, path);
}

// Numbers the items from 0, so paths(3) ends with item2 and paths(0) is an empty list. Equal
// counts give equal lists, which lets a test compare what was sent with a fresh call.
QStringList paths(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("/tmp/folder/item%1").arg(i);
    return list;
}

// Compact JSON lets the decision be compared as one string. The keys come out in alphabetical
// order, so "action" stands before "remember" however the map was filled.
QString decisionOf(const ScriptedFileSysProvider::Call& call)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(call.arguments.value("decision").toMap()))
                                 .toJson(QJsonDocument::Compact));
}

} // namespace

class TestMultipleErase : public QObject
{
    Q_OBJECT

private slots:
    void batchesOfAHundred_data();
    void batchesOfAHundred();
    void itemQuestionAnswers_data();
    void itemQuestionAnswers();
    void cancelDuringBatchWaitsForFinalReport();
    void cancelWithoutFinalReportEndsAfterGrace();
    void cancelBetweenBatchesNeverCallsProvider();
    void disconnectEndsRun_data();
    void disconnectEndsRun();
    void finalReportWithErrorEndsRunWithoutQuestion_data();
    void finalReportWithErrorEndsRunWithoutQuestion();
    void refusedBatchShowsError();
    void errorDescriptions_data();
    void errorDescriptions();
    void progressDialogForm();
};

// The rows cover the edges of the batch size: no paths ask the provider for nothing, exactly 100
// must not lead to an empty second batch, and 250 split into 100, 100 and 50.
void TestMultipleErase::batchesOfAHundred_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("batches");
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("one batch") << 100 << QList<int>{100};
    QTest::newRow("three batches") << 250 << QList<int>{100, 100, 50};
}

void TestMultipleErase::batchesOfAHundred()
{
    QFETCH(int, count);
    QFETCH(QList<int>, batches);
    BatchProvider provider;
    // The Running report without an error comes first to show that plain progress raises no
    // message and adds no results. Only the Completed report lets the run go on to the next batch.
    provider.onBatch = [](const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback,
                          MultipleItemsEraseCallback progress) {
        (*progress)(report(request, RunnableTask::Running));
        (*progress)(report(request, RunnableTask::Completed));
    };
    auto controller = std::make_shared<MultipleEraseController>(paths(count), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    DialogAnswerer answerer; // rejects any message the run shows
    controller->run();

    QCOMPARE(finished.count(), 0); // never from inside run
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QVERIFY(answerer.seen().isEmpty());
    const auto calls = provider.callsOf("eraseMultiple");
    // A failed QCOMPARE leaves the test, so the loop below can index batches by call number
    // without running past its end.
    QCOMPARE(calls.size(), batches.size());
    QStringList sent;
    QSet<QString> tokens;
    for (int i = 0; i < calls.size(); ++i) {
        const QStringList list = calls[i].arguments.value("list").toStringList();
        QCOMPARE(list.size(), batches[i]);
        sent << list;
        const QString token = calls[i].arguments.value("token").toString();
        QCOMPARE(token.size(), 17);
        QVERIFY(!token.contains('-'));
        tokens.insert(token);
    }
    // A token used twice would collapse in the set, so equal sizes prove that each batch had its
    // own.
    QCOMPARE(tokens.size(), calls.size());
    // The joined batches have to equal the input, which shows that order is kept and that no path
    // is lost or sent twice where one batch ends and the next begins.
    QCOMPARE(sent, paths(count));
    QCOMPARE(controller->topLevelItemDeletionResults().size(), count);
    QVERIFY(provider.callsOf("eraseMultipleCancel").isEmpty());
}

// Skip and Skip All send the same action and differ only in "remember". Retry carries no such
// field at all.
void TestMultipleErase::itemQuestionAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("decision");
    QTest::newRow("retry") << "Retry" << R"({"action":"retry"})";
    QTest::newRow("skip") << "Skip" << R"({"action":"skip","remember":false})";
    QTest::newRow("skip all") << "Skip All" << R"({"action":"skip","remember":true})";
}

void TestMultipleErase::itemQuestionAnswers()
{
    QFETCH(QString, button);
    QFETCH(QString, decision);
    BatchProvider provider;
    DialogAnswerer answerer;
    provider.onBatch = [&](const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback,
                           MultipleItemsEraseCallback progress) {
        // The answer is set before the failure is reported, because that report is what brings up
        // the question.
        answerer.answer(button);
        (*progress)(failure(request, "/tmp/folder/item1", remote::base::ACCESS_DENIED));
        (*progress)(report(request, RunnableTask::Completed));
    };
    auto controller = std::make_shared<MultipleEraseController>(paths(3), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);

    // Exactly one dialog was seen, so the Completed report after the answered question added no
    // message of its own.
    QCOMPARE(answerer.seen().size(), 1);
    const auto question = answerer.last();
    QVERIFY(question.answered);
    QCOMPARE(question.title, QString("File Transfer"));
    QCOMPARE(question.header, QString("Failed to delete"));
    QCOMPARE(question.description, fileTransferErrorDescription(remote::base::ACCESS_DENIED));
    QCOMPARE(question.buttons, (QStringList{"Retry", "Skip", "Skip All", "Cancel"}));
    QCOMPARE(question.defaultButton, QString("Cancel"));
    QVERIFY(question.labels.values().contains("/tmp/folder/item1"));
    QVERIFY(question.labels.values().contains("Path:"));
    const auto adjusts = provider.callsOf("eraseMultipleAdjust");
    QCOMPARE(adjusts.size(), 1);
    QCOMPARE(decisionOf(adjusts[0]), decision);
    // The decision has to travel under the token of the batch it belongs to, since the token is
    // what ties the two calls together.
    QCOMPARE(adjusts[0].arguments.value("token"), provider.callsOf("eraseMultiple")[0].arguments.value("token"));
}

// No reaction is set, so the provider stays silent and the test itself decides when the final
// report arrives. Until then a cancelled run must not finish.
void TestMultipleErase::cancelDuringBatchWaitsForFinalReport()
{
    BatchProvider provider;
    DialogAnswerer answerer;
    answerer.answer("Cancel"); // the busy dialog's own button
    auto controller = std::make_shared<MultipleEraseController>(paths(150), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();

    // The checks follow run() without any waiting, so the busy dialog has to be shown, answered
    // and turned into a cancel request before run() returns.
    const auto cancels = provider.callsOf("eraseMultipleCancel");
    QCOMPARE(cancels.size(), 1);
    const auto batch = provider.callsOf("eraseMultiple");
    QCOMPARE(batch.size(), 1);
    QCOMPARE(cancels[0].arguments.value("token"), batch[0].arguments.value("token"));
    // The wait turns the event loop, where a finish that came too early would show. It also means
    // that the default grace period has to be longer than 100 ms.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);

    // The request is rebuilt by hand with the batch's token and 100 paths, because only the first
    // 100 of the 150 were sent.
    MultipleItemsEraseRequest request{batch[0].arguments.value("token").toString(), paths(100)};
    (*provider.callback<MultipleItemsEraseResponseResult>("eraseMultiple.progress"))(
        report(request, RunnableTask::Failed, remote::base::CANCELED));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // The remaining 50 paths are never asked for after the cancel.
    QCOMPARE(provider.callsOf("eraseMultiple").size(), 1);
    QCOMPARE(answerer.seen().size(), 1); // no message after a cancel
}

void TestMultipleErase::cancelWithoutFinalReportEndsAfterGrace()
{
    BatchProvider provider;
    DialogAnswerer answerer;
    answerer.answer("Cancel");
    auto controller = std::make_shared<MultipleEraseController>(paths(5), &provider);
    // The grace period is cut to 200 ms, so that the run ends soon although the provider never
    // reports.
    controller->setCancelGraceMs(200);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();
    QCOMPARE(provider.callsOf("eraseMultipleCancel").size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // Another turn of the event loop would reveal a second sigFinished.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
}

void TestMultipleErase::cancelBetweenBatchesNeverCallsProvider()
{
    BatchProvider provider;
    // The reject happens in the same event as the Completed report. The next batch therefore must
    // not be asked for from inside the progress callback, but only on a later turn, where the
    // cancel is already known.
    provider.onBatch = [](const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback,
                          MultipleItemsEraseCallback progress) {
        (*progress)(report(request, RunnableTask::Completed));
        // The user cancels before the next batch is asked for.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    };
    auto controller = std::make_shared<MultipleEraseController>(paths(150), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(provider.callsOf("eraseMultiple").size(), 1);
    QVERIFY(provider.callsOf("eraseMultipleCancel").isEmpty());
    // A cancel does not throw away what was finished: the 100 items of the first batch stay, the
    // other 50 have no result.
    QCOMPARE(controller->topLevelItemDeletionResults().size(), 100);
}

void TestMultipleErase::disconnectEndsRun_data()
{
    QTest::addColumn<bool>("questionOpen");
    QTest::newRow("question open") << true;
    QTest::newRow("no question") << false;
}

void TestMultipleErase::disconnectEndsRun()
{
    QFETCH(bool, questionOpen);
    BatchProvider provider;
    DialogAnswerer answerer;
    // Declared before the reaction that captures it by reference and filled in further down, ahead
    // of run(), so the reaction finds a live controller.
    std::shared_ptr<MultipleEraseController> controller;
    provider.onBatch = [&](const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback,
                           MultipleItemsEraseCallback progress) {
        if (questionOpen) {
            // The timer is started before the failure is reported, so that the connection is lost
            // while the question is open. The list of just "Ok" tells the closing message from the
            // busy dialog, whose only button is "Cancel".
            QTimer::singleShot(50, controller.get(), [&] {
                // The closing message comes once the question has gone, while
                // the progress dialog may still be the active modal window.
                answerer.answerWhen("Ok", [](const DialogAnswerer::Seen& seen) {
                    return seen.buttons == QStringList{"Ok"};
                });
                controller->disconnect();
            });
            (*progress)(failure(request, "/tmp/folder/item0", remote::base::BUSY));
            // Reports after the loss are ignored.
            (*progress)(report(request, RunnableTask::Completed));
        } else {
            answerer.answer("Ok");
            controller->disconnect();
        }
    };
    controller = std::make_shared<MultipleEraseController>(paths(3), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);

    QCOMPARE(answerer.last().description, QString("Session disconnected, deletion aborted"));
    QCOMPARE(answerer.last().header, QString("Failed to delete"));
    QVERIFY(answerer.last().answered);
    QCOMPARE(answerer.seen().size(), 1); // the question was closed from code, unanswered
    QVERIFY(provider.callsOf("eraseMultipleAdjust").isEmpty());
    QVERIFY(provider.callsOf("eraseMultipleCancel").isEmpty());
    // The ignored Completed report did list items, so an empty result list proves that it was not
    // taken in after the loss.
    QVERIFY(controller->topLevelItemDeletionResults().isEmpty());
}

// Three reports that end the run with a message instead of a question. A final stage leaves
// nothing to retry or skip, even when it names a path, and a Running error without a path names no
// item to ask about.
void TestMultipleErase::finalReportWithErrorEndsRunWithoutQuestion_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("failedPath");
    QTest::newRow("completed with error") << int(RunnableTask::Completed) << "";
    QTest::newRow("failed with error") << int(RunnableTask::Failed) << "/tmp/folder/item0";
    QTest::newRow("item without path") << int(RunnableTask::Running) << "";
}

void TestMultipleErase::finalReportWithErrorEndsRunWithoutQuestion()
{
    QFETCH(int, stage);
    QFETCH(QString, failedPath);
    BatchProvider provider;
    DialogAnswerer answerer;
    provider.onBatch = [&](const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback,
                           MultipleItemsEraseCallback progress) {
        answerer.answer("Ok");
        (*progress)(report(request, RunnableTask::Stage(stage), remote::base::IO_FAILURE, failedPath));
    };
    // With 150 paths, a run that wrongly went on after the error would show up as a second batch.
    auto controller = std::make_shared<MultipleEraseController>(paths(150), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.last().buttons, QStringList{"Ok"});
    QCOMPARE(answerer.last().description, fileTransferErrorDescription(remote::base::IO_FAILURE));
    QCOMPARE(provider.callsOf("eraseMultiple").size(), 1);
    QVERIFY(provider.callsOf("eraseMultipleAdjust").isEmpty());
}

// The batch is refused through the result callback, not through progress. The 120 paths make two
// batches: the first 100 complete, the last 20 are refused.
void TestMultipleErase::refusedBatchShowsError()
{
    BatchProvider provider;
    DialogAnswerer answerer;
    int batch = 0;
    provider.onBatch = [&](const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback result,
                           MultipleItemsEraseCallback progress) {
        if (++batch == 1)
            (*progress)(report(request, RunnableTask::Completed));
        else {
            answerer.answer("Ok");
            (*result)({MultipleItemsEraseResponse(), Error(remote::base::CONNECTION_REFUSED)});
        }
    };
    auto controller = std::make_shared<MultipleEraseController>(paths(120), &provider);
    QSignalSpy finished(controller.get(), &MultipleEraseController::sigFinished);
    controller->run();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(answerer.last().description, QString("Network error"));
    QCOMPARE(controller->topLevelItemDeletionResults().size(), 100); // the first batch stays collected
}

// The codes sit on the edges of the ranges: 2000 to 2010 are network errors, 3000 to 3017 protocol
// errors, and 3018 already falls back to the general system text. So does 0, which has no success
// text.
void TestMultipleErase::errorDescriptions_data()
{
    const QString system = "Requested operation has failed due to system error";
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("out of memory") << 1004 << system;
    QTest::newRow("1010") << 1010 << system;
    QTest::newRow("3018") << 3018 << system;
    QTest::newRow("ok") << 0 << system;
    QTest::newRow("first network") << 2000 << "Network error";
    QTest::newRow("last network") << 2010 << "Network error";
    QTest::newRow("first protocol") << 3000 << "Network protocol error";
    QTest::newRow("last protocol") << 3017 << "Network protocol error";
    QTest::newRow("not found") << 1000 << "Item doesn't exist";
    // This text has the curly apostrophe, while "Item doesn't exist" above has the straight one.
    // The comparison is exact, so the two must not be made alike here alone.
    QTest::newRow("not a folder") << 1014 << QString::fromUtf8("The path is invalid or doesn\u2019t lead to a directory");
    QTest::newRow("drive") << 1012 << "The requested drive is disconnected or not ready";
    QTest::newRow("exists") << 9 << "File with such name already exists at destination";
}

void TestMultipleErase::errorDescriptions()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(fileTransferErrorDescription(ErrorCode(code)), text);
}

void TestMultipleErase::progressDialogForm()
{
    MultipleItemsDeletionDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("File Transfer -   Delete files"));
    QCOMPARE(dialog.size(), QSize(563, 280));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    DialogAnswerer answerer;
    // Has to be set before exec(), which blocks until the dialog closes. Cancel rejects it, and
    // exec() then returns 0.
    answerer.answer("Cancel");
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(answerer.last().header, QString("Deleting"));
    QCOMPARE(answerer.last().buttons, QStringList{"Cancel"});
}

KV_TEST_MAIN(TestMultipleErase)
#include "tst_multipleerase.moc"
