/*
 * Checks the session status line, the overlay that covers a file transfer session, and the turning
 * spinner. The line and the overlay are driven by tables: a fresh widget is put into one state and
 * its text, and for the overlay also its image and cancel button, are compared. The overlay's
 * parts are looked up by object name, so those names belong to what is tested. The two spinner
 * tests wait for an exposed window, because they depend on native clicks and on running timers.
 */
#include "filemanager/status/SessionStatusPanel.h"
#include "filemanager/status/SpinnerWidget.h"
#include "filemanager/status/StatusWidget.h"
#include "testsupport/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The whole markup is compared, spaces and entities included. Both arguments go through one arg()
// call, so a percent sign inside the first text is not taken for a place marker by the second.
QString expectedLine(const char* colour, const char* text)
{
    return QStringLiteral("<html><head/><body><p>&nbsp;&nbsp;&nbsp;Session Status: <span style=\" color:%1;\">"
                          "%2&nbsp;&nbsp;&nbsp;</span></p></body></html>")
        .arg(QLatin1String(colour), QLatin1String(text));
}

// Counts the clicks that reach it.
class ClickTarget : public QWidget
{
public:
    int presses = 0;

protected:
    // The event stays accepted because ignore() is not called, so a press ends here and is counted
    // once.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class TestSessionStatus : public QObject
{
    Q_OBJECT

private slots:
    void statusLine_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("initializing") << int(SessionStatusPanel::Initializing) << expectedLine("#ffaa00", "Initializing...");
        QTest::newRow("disconnected") << int(SessionStatusPanel::Disconnected) << expectedLine("red", "Disconnected");
        QTest::newRow("resuming") << int(SessionStatusPanel::Resuming) << expectedLine("#ffaa00", "Resuming...");
        QTest::newRow("suspending") << int(SessionStatusPanel::Suspending) << expectedLine("#ffaa00", "Suspending...");
        QTest::newRow("suspended") << int(SessionStatusPanel::Suspended) << expectedLine("red", "Suspended");
        QTest::newRow("approving") << int(SessionStatusPanel::Approving) << expectedLine("#ffaa00", "Approving...");
        QTest::newRow("connected") << int(SessionStatusPanel::Connected) << expectedLine("green", "Connected");
        // A new panel shows "Approving...", so this row demands that an unknown value blanks both
        // colour and text instead of keeping the earlier line.
        QTest::newRow("unknown") << 42 << expectedLine("", "");
    }
    void statusLine()
    {
        QFETCH(int, status);
        QFETCH(QString, expected);
        SessionStatusPanel panel;
        panel.setSessionStatus(SessionStatusPanel::eSessionStatus(status));
        QCOMPARE(panel.text(), expected);
    }

    void startsApproving()
    {
        SessionStatusPanel panel;
        QCOMPARE(panel.text(), expectedLine("#ffaa00", "Approving..."));
    }

    void overlayStates_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("argument"); // "null" for a null string
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("initializing") << "initializing" << "null" << "Initializing File Transfer..." << true << true;
        QTest::newRow("approving") << "approving" << "null" << "Waiting for approval..." << true << true;
        QTest::newRow("suspending default") << "suspending" << "null" << "Suspending File Transfer session..." << true << false;
        QTest::newRow("suspending given") << "suspending" << "Pausing" << "Pausing" << true << false;
        QTest::newRow("suspended default") << "suspended" << "null" << "File Transfer session is suspended" << true << false;
        QTest::newRow("resuming") << "resuming" << "null" << "Resuming File Transfer session..." << true << true;
        // Null and empty differ: a null string brings the default text "Disconnected", while the
        // empty string in the next row is shown as given, so the label is blank.
        QTest::newRow("closed null") << "closed" << "null" << "Disconnected" << true << false;
        QTest::newRow("closed empty") << "closed" << "" << "" << true << false;
        QTest::newRow("error") << "error" << "Network failed" << "Network failed" << true << false;
        QTest::newRow("error message") << "message" << "No path" << "No path" << false << false;
    }
    void overlayStates()
    {
        QFETCH(QString, operation);
        QFETCH(QString, argument);
        QFETCH(QString, text);
        QFETCH(bool, image);
        QFETCH(bool, cancel);
        // Only the word "null" becomes a null string; an empty argument stays empty.
        const QString given = argument == QLatin1String("null") ? QString() : argument;
        StatusWidget overlay;
        overlay.setToError(QStringLiteral("earlier")); // every state replaces all three parts
        // isVisible() is true only if the ancestors are shown as well, so the overlay must be
        // shown before the cancel button is checked.
        overlay.show();
        if (operation == "initializing")
            overlay.setToInitializing();
        else if (operation == "approving")
            overlay.setToApproving();
        else if (operation == "suspending")
            overlay.setToSuspending(given);
        else if (operation == "suspended")
            overlay.setToSuspended(given);
        else if (operation == "resuming")
            overlay.setToResuming();
        else if (operation == "closed")
            overlay.setToClosed(given);
        else if (operation == "error")
            overlay.setToError(given);
        else
            overlay.setToErrorMessage(given);
        QCOMPARE(overlay.findChild<QLabel*>("text")->text(), text);
        // Qt::ReturnByValue picks the overload that returns a pixmap and not a pointer; a label
        // without a picture gives a null pixmap.
        const QPixmap shown = overlay.findChild<QLabel*>("imageLabel")->pixmap(Qt::ReturnByValue);
        QCOMPARE(!shown.isNull(), image);
        QCOMPARE(overlay.findChild<QPushButton*>("cancelButton")->isVisible(), cancel);
    }

    void cancelEmitsOncePerClick()
    {
        StatusWidget overlay;
        overlay.setToResuming();
        overlay.show();
        // The spy must exist before the clicks. Two clicks have to give two signals; a signal
        // connected twice would give four.
        QSignalSpy cancels(&overlay, &StatusWidget::cancel);
        auto* button = overlay.findChild<QPushButton*>("cancelButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(cancels.size(), 2);
    }

    void clicksPassThroughTheSpinner()
    {
        // Declared before the spinner, so the spinner is destroyed first and leaves its parent. In
        // the other order the parent would try to delete a child that lives on the stack.
        ClickTarget below;
        below.resize(200, 200);
        SpinnerWidget spinner(QStringLiteral(":/img/ui/spinner-blue.png"), 30, 5);
        spinner.setParent(&below);
        spinner.move(10, 10);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        QVERIFY(spinner.width() > 0);
        // childAt() passes over widgets that are transparent for mouse events, so any result but
        // the spinner will do, null included.
        QWidget* hit = below.childAt(spinner.geometry().center());
        QVERIFY(hit != &spinner);
        // Through the window, as the pointer would: the spinner lets it pass.
        QTest::mouseClick(below.windowHandle(), Qt::LeftButton, Qt::NoModifier, spinner.geometry().center());
        QCOMPARE(below.presses, 1);
    }

    void spinnerTurnsOnlyWhileShown()
    {
        QWidget window;
        window.resize(100, 100);
        auto* spinner = new SpinnerWidget(QStringLiteral(":/img/ui/spinner-blue.png"), 30, 5);
        spinner->setParent(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Shows that the spinner does turn, without which the check after hide() would prove
        // nothing. The long limit only costs time when the test fails.
        QTRY_VERIFY_WITH_TIMEOUT(spinner->angle() >= 15, 10000);
        spinner->hide();
        // Events already queued when the spinner was hidden are handled before the angle is noted.
        QCoreApplication::processEvents();
        const quint64 still = spinner->angle();
        // qWait() keeps the event loop running, so a timer that was still active would move the
        // angle during these 200 ms.
        QTest::qWait(200);
        QCOMPARE(spinner->angle(), still);
    }
};

KV_TEST_MAIN(TestSessionStatus)
#include "tst_sessionstatus.moc"
