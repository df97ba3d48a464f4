// The approve-remote-connection dialog: the countdown on the default button,
// the events it reports, its title and the message with the user's name.

#include "testsupport/TestMain.h"
#include "widgets/connection/ApproveRemoteConnectionDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {
using Dialog = ApproveRemoteConnectionDialog;

// Records the event codes in order of arrival, so a test can compare the whole history with a
// plain list. As the tests pin them, 0 is a denial, 1 is allow, 2 is a timeout while deny is the
// default and 3 a timeout while allow is the default.
struct Events : QList<int>
{
    explicit Events(Dialog& dialog)
    {
        // The lambda holds this, so the recorder must stay where it was built: a copy would have
        // the codes so far but receive no new ones.
        QObject::connect(&dialog, &Dialog::dialogEvent, &dialog,
                         [this, &dialog](IApproveRemoteConnectionDialog* sender,
                                         IApproveRemoteConnectionDialog::TEvent code) {
                             // On a mismatch QCOMPARE returns from the lambda alone: the test is
                             // marked as failed and goes on, and the code is not appended.
                             QCOMPARE(sender, static_cast<IApproveRemoteConnectionDialog*>(&dialog));
                             append(int(code));
                         });
    }
};

QPushButton* button(const Dialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Searches without a name and so relies on the countdown timer being the one QTimer below the
// dialog. A second timer there would need a lookup by name.
QTimer* countdownTimer(const Dialog& dialog)
{
    return dialog.findChild<QTimer*>();
}
} // namespace

class TestApproveDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        Dialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Remote Control"));
        QCOMPARE(dialog.policyMode(), IApproveRemoteConnectionDialog::eDenyByDefault);
        QCOMPARE(dialog.countDown(), 0);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("productNameLabel"))->text(),
                 QStringLiteral("Orvane Remote Control"));
        // message returns the template with its placeholder still in it, not the text with the
        // name filled in.
        QVERIFY(dialog.message().contains(QStringLiteral("%1")));
        QCOMPARE(button(dialog, "allowButton")->text(), QStringLiteral("Allow"));
        QCOMPARE(button(dialog, "cancelButton")->text(), QStringLiteral("Deny"));
        dialog.setJid(QStringLiteral("a@b"));
        dialog.setToken(QStringLiteral("t"));
        dialog.setSid(QStringLiteral("s"));
        // One comparison covers three fields because the order shows in the result: with token and
        // sid swapped it would read a@bst.
        QCOMPARE(dialog.jid() + dialog.token() + dialog.sid(), QStringLiteral("a@bts"));
    }

    void noCountdownTimesOutAtOnce()
    {
        Dialog dialog;
        Events events(dialog);
        dialog.show();
        // The comparison follows show directly, without an event loop in between, so with a count
        // of 0 the timeout is reported from within show itself.
        QCOMPARE(events, QList<int>{2});
        QVERIFY(!countdownTimer(dialog)->isActive());
        QCOMPARE(button(dialog, "cancelButton")->text(), QStringLiteral("Deny"));
        QCOMPARE(button(dialog, "allowButton")->text(), QStringLiteral("Allow"));
    }

    void countdown_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("counting");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<int>("timeout");
        // Policy 1 counts on the cancel button and ends in code 2; policy 0 counts on the allow
        // button and ends in code 3. The other button keeps its bare text.
        QTest::newRow("deny by default") << 1 << "cancelButton" << "allowButton" << "Allow" << 2;
        QTest::newRow("allow by default") << 0 << "allowButton" << "cancelButton" << "Deny" << 3;
    }

    void countdown()
    {
        QFETCH(int, policy);
        QFETCH(QString, counting);
        QFETCH(QString, other);
        QFETCH(int, timeout);
        Dialog dialog;
        Events events(dialog);
        dialog.setPolicyMode(IApproveRemoteConnectionDialog::ePolicyModes(policy));
        auto* defaultButton = dialog.findChild<QPushButton*>(counting);
        QVERIFY(defaultButton->isDefault());
        // Taken before show, which adds the number; later texts are this one plus the suffix.
        const QString base = defaultButton->text();
        dialog.setCountDown(3);
        dialog.show();
        // The full count is on the button as soon as show returns, before the first tick.
        QCOMPARE(defaultButton->text(), base + QStringLiteral(" (3)"));
        QTRY_COMPARE_WITH_TIMEOUT(defaultButton->text(), base + QStringLiteral(" (2)"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(defaultButton->text(), base + QStringLiteral(" (1)"), 5000);
        QVERIFY(events.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(events, QList<int>{timeout}, 5000);
        QVERIFY(!countdownTimer(dialog)->isActive());
        // The last tick reports the timeout instead of writing a zero: the texts run (3), (2),
        // (1), then the event comes and (1) stays.
        QCOMPARE(defaultButton->text(), base + QStringLiteral(" (1)"));
        QTEST(dialog.findChild<QPushButton*>(other)->text(), "otherText");
        QVERIFY(dialog.isVisible()); // the owner decides what happens next
    }

    void allowStopsTheCountdown()
    {
        Dialog dialog;
        Events events(dialog);
        dialog.setCountDown(1);
        dialog.show();
        QTest::mouseClick(button(dialog, "allowButton"), Qt::LeftButton);
        QCOMPARE(events, QList<int>{1});
        // Gives a timer that was still running time to report. The list staying at a single 1
        // shows that the click ended the countdown.
        QTest::qWait(1500);
        QCOMPARE(events, QList<int>{1});
        QVERIFY(dialog.isVisible());

        Dialog denied;
        Events deniedEvents(denied);
        denied.setCountDown(5);
        denied.show();
        QTest::mouseClick(button(denied, "cancelButton"), Qt::LeftButton);
        QCOMPARE(deniedEvents, QList<int>{0});
        // The denial half looks at the timer directly, so its count of 5 need not run out.
        QVERIFY(!countdownTimer(denied)->isActive());
    }

    void doneReportsADenialFirst()
    {
        Dialog dialog;
        Events events(dialog);
        QList<int> order;
        // Notes how many events had been reported when finished was emitted. A 1 means the denial
        // came first; a 0 would mean the dialog closed before its owner heard of it.
        connect(&dialog, &QDialog::finished, this, [&order, &events](int) { order << events.size(); });
        dialog.setCountDown(1);
        dialog.show();
        dialog.done(1);
        QCOMPARE(events, QList<int>{0});
        QCOMPARE(order, QList<int>{1}); // the event came before the close
        // The result code passed to done is kept but does not affect the event: done(1) is still
        // reported as a denial.
        QCOMPARE(dialog.result(), 1);
        QVERIFY(!dialog.isVisible());
        QTest::qWait(1500);
        QCOMPARE(events, QList<int>{0});
    }

    void hideStopsTheCountdown()
    {
        Dialog dialog;
        Events events(dialog);
        dialog.setCountDown(1);
        dialog.show();
        // Unlike done, hiding is silent: the countdown stops and no code is reported, neither a
        // denial nor a timeout.
        dialog.hide();
        QVERIFY(!countdownTimer(dialog)->isActive());
        QTest::qWait(1500);
        QVERIFY(events.isEmpty());
    }

    void titleKeepsOneSeparator()
    {
        Dialog dialog;
        dialog.setUsername(QStringLiteral("alice"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("alice - Remote Control"));
        // The title is rebuilt from its base on each call. Putting the name in front of the
        // current title would give "bob - alice - Remote Control" here.
        dialog.setUsername(QStringLiteral("bob"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("bob - Remote Control"));
        QCOMPARE(dialog.username(), QStringLiteral("bob"));
    }

    void messageShowsTheNameAsTyped()
    {
        Dialog dialog;
        dialog.setUsername(QStringLiteral("<b>x</b>"));
        dialog.setMessage(QStringLiteral("%1 wants to see your screen & files"));
        QCOMPARE(dialog.message(), QStringLiteral("%1 wants to see your screen & files"));
        auto* view = dialog.findChild<QTextEdit*>(QStringLiteral("messageTextEdit"));
        // If the name were read as markup, its tags would vanish and the plain text would begin
        // with a lone x. The ampersand in the template must survive as well.
        QCOMPARE(view->toPlainText(), QStringLiteral("<b>x</b> wants to see your screen & files"));
        QVERIFY(!view->toHtml().contains(QStringLiteral("<b>x</b>")));
        QVERIFY(view->toHtml().contains(QStringLiteral("font-size:13pt")));
        // The window title is plain text, so the name goes in unescaped.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("<b>x</b> - Remote Control"));

        dialog.setUsername(QStringLiteral("carol"));
        // Set again after the new name, and the view then holds the new text alone, with nothing
        // left of the former message.
        dialog.setMessage(QStringLiteral("Allow %1?"));
        QCOMPARE(view->toPlainText(), QStringLiteral("Allow carol?"));
    }
};

KV_TEST_MAIN(TestApproveDialog)
#include "tst_approvedialog.moc"
