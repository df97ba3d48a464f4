/*
 * Puts transfer questions to the user through FileManagerQuestionAsker and checks the action and
 * the remember flag that come back, also when the question is ended from code. The ask call blocks
 * until its dialog closes, so whatever is to act on the dialog must be arranged first: an answer
 * queued on DialogAnswerer, the timer that ticks the check box, or a delayed terminate. These then
 * run from the dialog's own event loop.
 */
#include "filemanager/window/FileManagerQuestionAsker.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"
#include "transfer/controller/TransferQuestions.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

using testsupport::DialogAnswerer;

namespace {

// The header carries markup on purpose, so that answers can check that it is shown literally. Only
// rememberBox varies between the tests.
TransferQuestion conflict(bool rememberBox)
{
    TransferQuestion question;
    question.title = "File Transfer";
    question.header = "Item <b>already</b> exists";
    question.headerStyle = ConfirmDlg::styleWarning;
    question.description = "Choose what to do.";
    question.buttons = transferquestions::buttonsOverwriteKeepBothSkipCancel;
    question.fromPath = "/device/a.txt";
    question.toPath = "/here/a.txt";
    question.rememberBox = rememberBox;
    return question;
}

// Ticks every check box of the modal dialog once it is up.
void tickRememberBoxWhenShown()
{
    // The timer has no parent and outlives this function; it frees itself once it has found a
    // dialog.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        // No modal widget exists until ask has opened its dialog, so an early tick of the timer
        // returns and the next one, 10 ms later, looks again.
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        for (auto* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(true);
        // Deleted later and not at once, because this code runs inside the timer's own signal.
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

class TestQuestionAsker : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void terminateEndsOpenQuestion();
    void terminateWithoutQuestionDoesNothing();
};

void TestQuestionAsker::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("rememberBox");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("remember");
    QTest::newRow("overwrite") << "Overwrite" << false << false << int(ConfirmDlg::ActionPrimary) << false;
    // The choice is remembered only if the box is both offered and ticked; the next row offers it
    // and leaves it alone.
    QTest::newRow("keep both, remembered") << "Keep both" << true << true << int(ConfirmDlg::ActionSecondary) << true;
    QTest::newRow("skip, not remembered") << "Skip" << true << false << int(ConfirmDlg::ActionSkip) << false;
    QTest::newRow("cancel") << "Cancel" << false << false << int(ConfirmDlg::ActionCancel) << false;
}

void TestQuestionAsker::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, rememberBox);
    QFETCH(bool, tick);
    QFETCH(int, action);
    QFETCH(bool, remember);

    QWidget window;
    window.show();
    FileManagerQuestionAsker asker(&window);
    DialogAnswerer answerer;
    if (tick)
        tickRememberBoxWhenShown();
    answerer.answer(button);
    const auto answer = asker.ask(conflict(rememberBox));

    QCOMPARE(answer.action, action);
    QCOMPARE(answer.remember, remember);
    const auto seen = answerer.last();
    QVERIFY(seen.answered);
    QCOMPARE(seen.title, QString("File Transfer"));
    // Question texts are plain text: markup shows as it stands.
    QCOMPARE(seen.header, QString("Item <b>already</b> exists"));
    QCOMPARE(seen.description, QString("Choose what to do."));
    QCOMPARE(seen.fromPath, QString("/device/a.txt"));
    QCOMPARE(seen.toPath, QString("/here/a.txt"));
    QStringList buttons = seen.buttons;
    // The check box is listed among the buttons. removeAll returns how many it took out, which
    // tests whether the box was there and leaves just the four real buttons for the next
    // comparison.
    QCOMPARE(buttons.removeAll("Remember choice"), rememberBox ? 1 : 0);
    QCOMPARE(buttons, (QStringList{"Overwrite", "Keep both", "Skip", "Cancel"}));
}

void TestQuestionAsker::terminateEndsOpenQuestion()
{
    QWidget window;
    window.show();
    FileManagerQuestionAsker asker(&window);
    // Fires while ask is blocking, so the captured asker is still alive. The 50 ms give the dialog
    // time to open.
    QTimer::singleShot(50, [&asker] { asker.terminate(); });
    const auto answer = asker.ask(conflict(true));
    // Ending from code has an action of its own, so a caller can tell it from the user pressing
    // Cancel.
    QCOMPARE(answer.action, int(ConfirmDlg::ActionTerminated));
    QCOMPARE(answer.remember, false);
}

void TestQuestionAsker::terminateWithoutQuestionDoesNothing()
{
    FileManagerQuestionAsker asker(nullptr);
    asker.terminate();
    // Lets any event posted by terminate arrive before the next question opens. That question must
    // still wait for its answer and return Skip, not end by itself.
    QCoreApplication::processEvents();
    DialogAnswerer answerer;
    answerer.answer("Skip");
    QCOMPARE(asker.ask(conflict(false)).action, int(ConfirmDlg::ActionSkip));
}

KV_TEST_MAIN(TestQuestionAsker)
#include "tst_questionasker.moc"
