// The confirmation dialog: button sets and their action codes, header
// styles, which areas show, the countdown that ends it, the remember box and
// the translated button texts.

#include "testsupport/TestMain.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/confirm/ConfirmDlgContent.h"
#include "widgets/confirm/ConfirmDlgDescriptionItem.h"
#include "widgets/confirm/ConfirmDlgDownCounter.h"
#include "widgets/confirm/ConfirmDlgRememberItem.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>

// Lets the pointer travel in a QVariant, which the "set" column of buttonSets_data needs. The
// macro specialises a Qt template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(const ConfirmDlg::Buttons*)

namespace {
// The bar's visible buttons, left to right.
QList<QPushButton*> visibleButtons(const ConfirmDlg& dialog)
{
    // The order of the result is the order of the names in the loop, action1 being leftmost.
    // isHidden() reports the button's own state, so this also works before the dialog is shown,
    // when isVisible() would be false throughout.
    QList<QPushButton*> shown;
    for (const char* name : {"action1", "action2", "action3", "action4"}) {
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
        if (button && !button->isHidden())
            shown << button;
    }
    return shown;
}

QStringList texts(const QList<QPushButton*>& buttons)
{
    QStringList out;
    for (const QPushButton* button : buttons)
        out << button->text();
    return out;
}

// Compares the exact text as displayed, so the result depends on the installed translator. Gives
// null when no visible button matches.
QPushButton* buttonWithText(const ConfirmDlg& dialog, const QString& text)
{
    for (QPushButton* button : visibleButtons(dialog))
        if (button->text() == text)
            return button;
    return nullptr;
}

// Runs exec and, once the dialog is up, the given steps.
int execWith(ConfirmDlg& dialog, std::function<void()> steps)
{
    // The timer is set before exec() blocks and fires inside its nested event loop. If the dialog
    // never becomes visible, QTRY_VERIFY leaves only this lambda, the steps are skipped and exec()
    // keeps running until something else closes the dialog.
    QTimer::singleShot(0, &dialog, [&dialog, steps] {
        QTRY_VERIFY(dialog.isVisible());
        steps();
    });
    // Returns only once the dialog has ended, so the steps have to close it or the caller has to
    // set up closeLater first.
    return dialog.exec();
}

// Closes a dialog that a failed step left open, so a test fails instead of hanging.
void closeLater(ConfirmDlg& dialog)
{
    // After 20 seconds exec() returns the terminated code and the caller's comparison fails. With
    // the dialog as context object, the timer is dropped if the dialog is destroyed earlier.
    QTimer::singleShot(20000, &dialog, [&dialog] { dialog.terminate(); });
}

// Also false when no child has that name. Like visibleButtons, it reads the widget's own hidden
// flag and so needs no visible dialog.
bool shown(const ConfirmDlg& dialog, const char* name)
{
    auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
    return widget && !widget->isHidden();
}
} // namespace

class TestConfirmDlg : public QObject
{
    Q_OBJECT

private slots:
    void unsetButtonsCloseNothing()
    {
        ConfirmDlg dialog(QStringLiteral("Question"));
        closeLater(dialog);
        QCOMPARE(texts(visibleButtons(dialog)),
                 QStringList({"Action1", "Action2", "Ok", "Cancel"}));
        QSignalSpy finished(&dialog, &QDialog::finished);
        const int result = execWith(dialog, [&] {
            // Without a button set the four buttons have texts but no action, so clicking each of
            // them in turn must leave the dialog open.
            for (QPushButton* button : visibleButtons(dialog))
                QTest::mouseClick(button, Qt::LeftButton);
            // Gives a queued close the chance to arrive before the checks, so that a late one is
            // noticed too.
            QCoreApplication::processEvents();
            QVERIFY(dialog.isVisible());
            QCOMPARE(finished.count(), 0);
            // Escape is what ends this dialog, and exec() then returns the cancel code instead of
            // QDialog's usual 0 for a rejected dialog.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(result, int(ConfirmDlg::ActionCancel));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Question"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void buttonSets_data()
    {
        QTest::addColumn<const ConfirmDlg::Buttons*>("set");
        QTest::addColumn<QStringList>("bar");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("result");
        const QStringList okCancel{"Ok", "Cancel"};
        const QStringList all{"Retry", "Skip", "Skip All", "Cancel"};
        // The expected results are plain numbers, so renumbering the action codes fails here even
        // if the enum names stay the same. Cancel is the default button wherever a set has one.
        QTest::newRow("ok-cancel: ok") << &ConfirmDlg::buttonsOkCancel << okCancel << "Cancel" << "Ok" << 11;
        QTest::newRow("ok-cancel: cancel") << &ConfirmDlg::buttonsOkCancel << okCancel << "Cancel" << "Cancel" << 15;
        QTest::newRow("ok only") << &ConfirmDlg::buttonsOk << QStringList{"Ok"} << "Ok" << "Ok" << 11;
        // The code belongs to the button set, not to the text: "Retry" gives 11 here as the
        // primary action, but 12 in the retry-skip set.
        QTest::newRow("retry-cancel: retry is primary")
            << &ConfirmDlg::buttonsRetryCancel << QStringList{"Retry", "Cancel"} << "Cancel" << "Retry" << 11;
        QTest::newRow("proceed-cancel")
            << &ConfirmDlg::buttonsProceedCancel << QStringList{"Proceed", "Cancel"} << "Cancel" << "Proceed" << 11;
        QTest::newRow("retry-skip: retry") << &ConfirmDlg::buttonsRetrySkipSkipallCancel << all << "Cancel" << "Retry" << 12;
        QTest::newRow("retry-skip: skip") << &ConfirmDlg::buttonsRetrySkipSkipallCancel << all << "Cancel" << "Skip" << 13;
        QTest::newRow("retry-skip: skip all")
            << &ConfirmDlg::buttonsRetrySkipSkipallCancel << all << "Cancel" << "Skip All" << 14;
    }

    void buttonSets()
    {
        QFETCH(const ConfirmDlg::Buttons*, set);
        QFETCH(QStringList, bar);
        QFETCH(QString, defaultText);
        QFETCH(QString, click);
        QFETCH(int, result);
        ConfirmDlg dialog(QStringLiteral("Question"));
        closeLater(dialog);
        dialog.setButtons(*set);
        QCOMPARE(texts(visibleButtons(dialog)), bar);
        QStringList defaults;
        for (QPushButton* button : visibleButtons(dialog))
            if (button->autoDefault())
                defaults << button->text();
        // Comparing the whole list checks two things: the right button is the automatic default,
        // and no other visible one is.
        QCOMPARE(defaults, QStringList{defaultText});
        // Slot 0 is the rightmost button.
        QCOMPARE(visibleButtons(dialog).constLast()->text(), set->buttons[0].text);
        // The click is looked up by text once the dialog is running, and the value exec() returns
        // is the action code of that button.
        QCOMPARE(execWith(dialog, [&] { QTest::mouseClick(buttonWithText(dialog, click), Qt::LeftButton); }), result);
    }

    void closingGivesCancelAndTerminateGivesTerminated()
    {
        ConfirmDlg closed(QStringLiteral("Question"));
        closeLater(closed);
        closed.setButtons(ConfirmDlg::buttonsOkCancel);
        QCOMPARE(execWith(closed, [&] { closed.close(); }), int(ConfirmDlg::ActionCancel));

        ConfirmDlg terminated(QStringLiteral("Question"));
        terminated.setButtons(ConfirmDlg::buttonsOkCancel);
        // terminate() has a code of its own, so a caller can tell a dialog ended by the program
        // from one the user closed.
        QCOMPARE(execWith(terminated, [&] { terminated.terminate(); }), int(ConfirmDlg::ActionTerminated));
    }

    void secondButtonSetReplacesTheHandlers()
    {
        ConfirmDlg dialog(QStringLiteral("Question"));
        closeLater(dialog);
        dialog.setButtons(ConfirmDlg::buttonsOkCancel);
        dialog.setButtons(ConfirmDlg::buttonsRetrySkipSkipallCancel);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // "Skip All" sits where "Ok" was.
        const int result = execWith(dialog, [&] { QTest::mouseClick(buttonWithText(dialog, "Skip All"), Qt::LeftButton); });
        QCOMPARE(result, int(ConfirmDlg::ActionSkipAll));
        // A handler left from the first set would end the dialog as well. The result could still
        // look right if the later call won, but finished would then be emitted twice.
        QCOMPARE(finished.count(), 1);
    }

    void headerStyles()
    {
        QCOMPARE(ConfirmDlg::styleWarning,
                 QStringLiteral("background-color: #FBB147;\nborder: none;\ncolor: #fefcfd;\nfont-size:22px;"));
        // The warning style is compared in full above; for the others only the first line, which
        // holds the background colour, is checked.
        QCOMPARE(ConfirmDlg::styleSuccess.section('\n', 0, 0), QStringLiteral("background-color: #67D59C;"));
        QCOMPARE(ConfirmDlg::styleInfo.section('\n', 0, 0), QStringLiteral("background-color: #4A90E2;"));
        QCOMPARE(ConfirmDlg::styleError.section('\n', 0, 0), QStringLiteral("background-color: #EE475C;"));

        ConfirmDlg dialog(QStringLiteral("Question"));
        auto* header = dialog.findChild<QLabel*>(QStringLiteral("header"));
        QVERIFY(header->isHidden());
        dialog.setHeader(QStringLiteral("Exit"), ConfirmDlg::styleInfo);
        QVERIFY(!header->isHidden());
        QCOMPARE(header->text(), QStringLiteral("Exit"));
        QCOMPARE(header->styleSheet(), ConfirmDlg::styleInfo);
        // An empty text hides the header whatever the style. The call after it checks that this is
        // not permanent and that a new text brings it back.
        dialog.setHeader(QString(), ConfirmDlg::styleInfo);
        QVERIFY(header->isHidden());
        dialog.setHeader(QStringLiteral("Again"), ConfirmDlg::styleError);
        QVERIFY(!header->isHidden());
    }

    void areasFollowTheItems_data()
    {
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("content");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<bool>("line");
        // The content area follows the description and the footer follows the remember box. The
        // separator needs both, while the line needs at least one of them.
        QTest::newRow("no items") << false << false << false << false << false << false;
        QTest::newRow("remember box alone") << false << true << false << false << true << true;
        QTest::newRow("description alone") << true << false << true << false << false << true;
        QTest::newRow("both") << true << true << true << true << true << true;
    }

    void areasFollowTheItems()
    {
        QFETCH(bool, description);
        QFETCH(bool, remember);
        ConfirmDlg dialog(QStringLiteral("Question"));
        if (description)
            dialog.setDescription(QStringLiteral("Really?"));
        if (remember)
            dialog.setRememberBox();
        // Called after the items are added, since the areas to show are worked out from what the
        // containers hold.
        dialog.finalizeDialogCreation();
        QTEST(shown(dialog, "contentContainer"), "content");
        QTEST(shown(dialog, "footerSeparator"), "separator");
        QTEST(shown(dialog, "footerContainer"), "footer");
        QTEST(shown(dialog, "line"), "line");
    }

    void secondDescriptionReplacesTheFirst()
    {
        ConfirmDlg dialog(QStringLiteral("Question"));
        dialog.setDescription(QStringLiteral("first"));
        dialog.setDescription(QStringLiteral("<b>report.txt</b>"));
        // The list is read right after the second call, with no event loop in between, so the
        // first description must leave the container at once and not merely when it is deleted.
        const auto items = dialog.contentContainer()->getItemsOfType<ConfirmDlgDescriptionItem>();
        QCOMPARE(int(items.size()), 1);
        QCOMPARE(items.front()->text(), QStringLiteral("<b>report.txt</b>"));
        // File and peer names are shown as typed.
        auto* label = items.front()->findChild<QLabel*>(QStringLiteral("detailedDescriptionLabel"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void countdownEndsTheDialog()
    {
        ConfirmDlg dialog(QStringLiteral("Question"));
        closeLater(dialog);
        dialog.setButtons(ConfirmDlg::buttonsOkCancel);
        QElapsedTimer clock;
        // Started before the countdown is set up, so the measured time cannot come out shorter
        // than the countdown itself.
        clock.start();
        dialog.setDownCounter(2, ConfirmDlg::ActionPrimary, 200);
        const auto counters = dialog.contentContainer()->getItemsOfType<ConfirmDlgDownCounter>();
        QCOMPARE(int(counters.size()), 1);
        QCOMPARE(counters.front()->text(), QStringLiteral("00:02"));
        // The last argument of setDownCounter is the item's key in the content container. 200 puts
        // the counter below items with smaller keys, such as a description at 0.
        QCOMPARE(dialog.contentContainer()->orderOf(counters.front()), 200);
        // Nothing is clicked: the countdown ends the dialog and exec() returns the action given to
        // setDownCounter.
        QCOMPARE(dialog.exec(), int(ConfirmDlg::ActionPrimary));
        // Two seconds are nominally 2000 ms. The limit of 1900 allows for timers that fire
        // slightly early.
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(counters.front()->text(), QStringLiteral("00:00"));
    }

    void rememberBox()
    {
        ConfirmDlg dialog(QStringLiteral("Question"));
        // Without a remember box the answer is false, so callers may ask without checking whether
        // one was added.
        QVERIFY(!dialog.isRememberBoxChecked());
        dialog.setRememberBox();
        QVERIFY(!dialog.isRememberBoxChecked());
        const auto items = dialog.footerContainer()->getItemsOfType<ConfirmDlgRememberItem>();
        QCOMPARE(int(items.size()), 1);
        items.front()->setChecked(true);
        QVERIFY(dialog.isRememberBoxChecked());
        dialog.setRememberBox(); // replaces the checked one with a fresh box
        // items was read before the replacement and still points at the old box, so the state is
        // read through the dialog here.
        QVERIFY(!dialog.isRememberBoxChecked());
    }

    // The counter's own constructor ends the nearest dialog among its parents.
    void counterFindsItsDialog()
    {
        ConfirmDlg dialog(QStringLiteral("Question"));
        closeLater(dialog);
        // The parent is the content container, not the dialog, so the counter has to search
        // upwards for it. It is already running when the constructor returns, without a call to
        // start().
        auto* counter = new ConfirmDlgDownCounter(1, ConfirmDlg::ActionSkip, dialog.contentContainer());
        QVERIFY(counter->isActive());
        QCOMPARE(counter->text(), QStringLiteral("00:01"));
        QCOMPARE(dialog.exec(), int(ConfirmDlg::ActionSkip));
    }

    void buttonTextsAreTranslated_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("console") << ":/translations/Korvinal-de.qm";
        // Both programs bring their own translation file, so the same dialog texts have to be
        // present in each.
        QTest::newRow("viewer") << ":/translations/Vistrel-de.qm";
    }

    void buttonTextsAreTranslated()
    {
        QFETCH(QString, file);
        QTranslator german;
        QVERIFY(german.load(file));
        // Has to come before the dialog is built, because the texts of its initial buttons are
        // checked straight after construction.
        QCoreApplication::installTranslator(&german);
        ConfirmDlg dialog(QStringLiteral("Frage"));
        // "OK" differs from the source text "Ok" and so proves a lookup took place. Action1 and
        // Action2 stay as they are in both files.
        QCOMPARE(texts(visibleButtons(dialog)), QStringList({"Action1", "Action2", "OK", "Abbrechen"}));
        // The button sets are static members that exist before this translator is installed.
        // German texts here mean that the lookup happens when the set is applied to the dialog.
        dialog.setButtons(ConfirmDlg::buttonsRetrySkipSkipallCancel);
        QCOMPARE(texts(visibleButtons(dialog)),
                 QStringList({"Wiederholen", "Überspringen", "Alle überspringen", "Abbrechen"}));
        dialog.setRememberBox();
        auto* box = dialog.footerContainer()->findChild<QCheckBox*>(QStringLiteral("remember"));
        QCOMPARE(box->text(), QStringLiteral("Auswahl merken"));
        // A failed check returns before this line. The QTranslator destructor then uninstalls it,
        // so the German texts do not reach the next row.
        QCoreApplication::removeTranslator(&german);
    }
};

KV_TEST_MAIN(TestConfirmDlg)
#include "tst_confirmdlg.moc"
