// The remote connection status window: its two panels, their clocks, the
// events it reports, the remote-tool log and copying from it.

#include "testsupport/TestMain.h"
#include "widgets/connection/LogsListModel.h"
#include "widgets/connection/RemoteConnectionDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {
using Dialog = RemoteConnectionDialog;

// One reported dialog event. The equality operator lets QCOMPARE compare a whole list, so order,
// number and session id are checked together.
struct Event
{
    int code;
    QString sid;
    bool operator==(const Event& other) const { return code == other.code && sid == other.sid; }
};

// Records the dialog's events in the order they arrive. The lambda holds this, so the object must
// stay where it was built and not be copied or moved. Create it before the first action whose
// events matter, since nothing earlier is recorded.
struct Events : QList<Event>
{
    explicit Events(Dialog& dialog)
    {
        QObject::connect(&dialog, &Dialog::dialogEvent, &dialog,
                         [this](IRemoteConnectionDialog*, IRemoteConnectionDialog::TEvent code, QString sid) {
                             // The enum is stored as an int so the cases can list plain codes: 0
                             // follows a click on the button that ends remote control, 1 the first
                             // stop of a remote tool, 2 a click on that panel's Close button.
                             append({int(code), sid});
                         });
    }
};

// Finds a widget at any depth by object name and type. It returns null when either does not match,
// and the callers use the result unchecked, so a renamed widget crashes the case instead of
// failing a comparison. The default type is enough for visibility and size checks.
template <class T = QWidget>
T* part(const Dialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Returns the model behind the log view. Row 0 is the newest entry, as the copying case shows.
QAbstractItemModel* logs(const Dialog& dialog)
{
    return part<QListView>(dialog, "logsListView")->model();
}

// Built in local time because the log rows print local time. The text 2021-03-04 05:06:07 is
// therefore expected whatever time zone the tests run in.
const qint64 kTime = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::LocalTime).toMSecsSinceEpoch();
} // namespace

class TestRemoteConnectionDialog : public QObject
{
    Q_OBJECT

private slots:
    // A start while the panel is alive is ignored as a whole: alice's name and the End button
    // stay, and the later click still reports s1, not s2. That click also closes the panel, and
    // the window goes with it because no other panel is left.
    void secondTakeoverStartChangesNothing()
    {
        Dialog dialog;
        Events events(dialog);
        dialog.startTakeoverPopup(QStringLiteral("alice"), true, QStringLiteral("s1"));
        QVERIFY(dialog.takeoverPopupAlive());
        QVERIFY(dialog.isVisible());
        dialog.startTakeoverPopup(QStringLiteral("bob"), false, QStringLiteral("s2"));
        QCOMPARE(part<QLabel>(dialog, "username")->text(), QStringLiteral("alice"));
        // isHidden() asks whether this widget itself was hidden, while isVisible() would also
        // depend on the window and every widget around it.
        QVERIFY(!part(dialog, "btnEndRemoteControlSession")->isHidden());
        QTest::mouseClick(part<QPushButton>(dialog, "btnEndRemoteControlSession"), Qt::LeftButton);
        QCOMPARE(events, (QList<Event>{{0, QStringLiteral("s1")}}));
        QVERIFY(!dialog.takeoverPopupAlive());
        QVERIFY(!dialog.isVisible());
    }

    void takeoverClock()
    {
        Dialog dialog;
        QElapsedTimer clock;
        // Started before the popup, so it reads at least as much as the dialog's own clock. A
        // first change to something other than 00:00:01 is accepted only once 1500 ms have passed.
        clock.start();
        dialog.startTakeoverPopup(QStringLiteral("alice"), true, QStringLiteral("s1"));
        auto* elapsed = part<QLabel>(dialog, "timeElapsed");
        QCOMPARE(elapsed->text(), QStringLiteral("00:00:00"));
        QTRY_VERIFY_WITH_TIMEOUT(elapsed->text() != QStringLiteral("00:00:00"), 5000);
        // The first tick, a second after the start (later only on a stalled machine).
        QVERIFY2(elapsed->text() == QStringLiteral("00:00:01") || clock.elapsed() >= 1500, qPrintable(elapsed->text()));
        dialog.stopTakeoverPopup();
        QCOMPARE(elapsed->text(), QStringLiteral("00:00:00"));
        // Longer than one tick of a second, so a timer left running after the stop would have
        // moved the label away from zero.
        QTest::qWait(1300);
        QCOMPARE(elapsed->text(), QStringLiteral("00:00:00"));
        QVERIFY(!dialog.isVisible());
    }

    // The first stop reports code 1, replaces the End button with Close and adds a log row. A
    // second stop adds another row but reports nothing, so the listener hears of the end once.
    void remoteToolEndsOnce()
    {
        Dialog dialog;
        Events events(dialog);
        dialog.startRemoteToolPopup(QStringLiteral("bob"), false, QStringLiteral("t1"));
        QVERIFY(dialog.remoteToolsPopupAlive());
        QCOMPARE(dialog.remoteToolsUsername(QString()), QStringLiteral("bob"));
        QVERIFY(part(dialog, "btnCloseRemoteToolsPopup")->isHidden());
        dialog.stopRemoteToolPopup(QString());
        QCOMPARE(events, (QList<Event>{{1, QStringLiteral("t1")}}));
        QVERIFY(!part(dialog, "btnCloseRemoteToolsPopup")->isHidden());
        QVERIFY(part(dialog, "btnEndRemoteToolsSession")->isHidden());
        QCOMPARE(logs(dialog)->rowCount(), 1);
        dialog.stopRemoteToolPopup(QString());
        QCOMPARE(events.size(), 1);
        QCOMPARE(logs(dialog)->rowCount(), 2);
        QVERIFY(dialog.remoteToolsPopupAlive()); // still shown, now offering Close
    }

    // The window stays as long as one panel is alive. Stopping the takeover from code leaves the
    // remote-tool panel open and reports no event, unlike a click on its End button. Only the
    // Close click on the second panel hides the window.
    void bothPanels()
    {
        Dialog dialog;
        Events events(dialog);
        dialog.startTakeoverPopup(QStringLiteral("alice"), true, QStringLiteral("s1"));
        dialog.startRemoteToolPopup(QStringLiteral("bob"), false, QStringLiteral("t1"));
        dialog.addLog(kTime, QStringLiteral("file"), QStringLiteral("file-upload"), QStringLiteral("a.txt"), QString());
        dialog.stopTakeoverPopup();
        QVERIFY(dialog.isVisible());
        QVERIFY(events.isEmpty());
        dialog.stopRemoteToolPopup(QString());
        QTest::mouseClick(part<QPushButton>(dialog, "btnCloseRemoteToolsPopup"), Qt::LeftButton);
        QCOMPARE(events, (QList<Event>{{1, QStringLiteral("t1")}, {2, QStringLiteral("t1")}}));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.remoteToolsPopupAlive());
        // Two rows had built up, one from addLog and one from the stop. Closing the panel empties
        // the log, so the next session starts without them.
        QCOMPARE(logs(dialog)->rowCount(), 0);

        // The header's close button only hides the window.
        dialog.startTakeoverPopup(QStringLiteral("alice"), false, QStringLiteral("s2"));
        // The second argument of startTakeoverPopup decides whether this button is offered: false
        // hides it here, true showed it in the earlier cases.
        QVERIFY(part(dialog, "btnEndRemoteControlSession")->isHidden());
        QTest::mouseClick(part<QToolButton>(dialog, "closeButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The session goes on behind the hidden window, so hiding must not be mistaken for ending
        // it.
        QVERIFY(dialog.takeoverPopupAlive());
    }

    void showWithoutPanelsDoesNothing()
    {
        Dialog dialog;
        dialog.show();
        QVERIFY(!dialog.isVisible());
        dialog.startTakeoverPopup(QStringLiteral("alice"), true, QStringLiteral("s1"));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The window sits 30 pixels from the right edge and 40 from the bottom of the area left
        // free by the system's bars. With a free area 1920 wide starting at 0 and a dialog 300
        // wide, x is 1920 - 300 - 30 = 1590.
        QCOMPARE(dialog.x(), available.x() + available.width() - dialog.width() - 30);
        // The height is taken from the header and the takeover panel, the two parts showing here,
        // and not from the dialog's own height.
        QCOMPARE(dialog.y(), available.y() + available.height() - part(dialog, "header")->height() -
                                 part(dialog, "takeoverPanelBackground")->height() - 40);
    }

    // The provider picks the colour and the command picks the words, independently of each other.
    // An unknown command is shown as it came, and an unknown provider gets the same colour as
    // file. The logRows slot runs once for each row of this table.
    void logRows_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("colour");
        QTest::newRow("process killed") << "process" << "proc-kill" << "Process killed" << "#BCBCFA";
        QTest::newRow("file uploaded") << "file" << "file-upload" << "File uploaded" << "#89C1FE";
        QTest::newRow("service started") << "service" << "serv-start" << "Service started" << "#C1C36D";
        QTest::newRow("service stopped") << "service" << "serv-stop" << "Service stopped" << "#C1C36D";
        QTest::newRow("events") << "Events" << "boot" << "boot" << "#6BC39A";
        QTest::newRow("unknown names") << "printer" << "print-job" << "print-job" << "#89C1FE";
    }

    void logRows()
    {
        QFETCH(QString, provider);
        QFETCH(QString, command);
        QFETCH(QString, shown);
        QFETCH(QString, colour);
        Dialog dialog;
        dialog.addLog(kTime, provider, command, QStringLiteral("item"), QString());
        const QModelIndex row = logs(dialog)->index(0, 0);
        const QString html = row.data().toString();
        // Both values go into one arg() call, so a percent sign in the first could not be taken
        // for a place marker of the second.
        QVERIFY2(html.contains(QStringLiteral("color:%1;\">%2 </span>").arg(colour, shown)), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("2021-03-04 05:06:07 ")));
        // The copy role gives the same row without markup, for example 2021-03-04 05:06:07 File
        // uploaded item.
        QCOMPARE(row.data(LogsListModel::CopyTextRole).toString(),
                 QStringLiteral("2021-03-04 05:06:07 %1 item").arg(shown));
    }

    // Only the displayed text is shortened, and from the left, so that the file name at the end
    // stays readable. The tooltip and the copied text keep the full path.
    void longTextIsElidedAtItsStart()
    {
        Dialog dialog;
        const QString text = QStringLiteral("/Users/someone/Documents/projects/2021/a very long folder name/report.pdf");
        dialog.addLog(kTime, QStringLiteral("file"), QStringLiteral("file-upload"), text, QString());
        const QModelIndex row = logs(dialog)->index(0, 0);
        QCOMPARE(row.data(Qt::ToolTipRole).toString(), text);
        QVERIFY(row.data(LogsListModel::CopyTextRole).toString().endsWith(text));
        const QString html = row.data().toString();
        // The ellipsis must come straight after the opening tag and the file name straight before
        // the closing one, which proves the cut is at the start.
        QVERIFY2(html.contains(QStringLiteral("\">\u2026")) && html.contains(QStringLiteral("report.pdf</span>")),
                 qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("/Users/someone")));
    }

    // A display name comes from the other side and may contain markup. The label must show the
    // tags as typed, and the tooltip holds the name in full.
    void namesArePlainAndElided()
    {
        Dialog dialog;
        const QString name = QStringLiteral("<b>x</b> with a very long display name that cannot fit");
        dialog.startRemoteToolPopup(name, false, QStringLiteral("t1"));
        auto* label = part<QLabel>(dialog, "usernameFileTransfer");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->text().startsWith(QStringLiteral("<b>x</b>")));
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        // The limit of 165 pixels includes the ellipsis, so it is measured on the shortened text
        // with the label's own font.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 165);
        QCOMPARE(label->toolTip(), name);
    }

    void copyingSelectedRows()
    {
        Dialog dialog;
        dialog.startRemoteToolPopup(QStringLiteral("bob"), false, QStringLiteral("t1"));
        dialog.addLog(kTime, QStringLiteral("file"), QStringLiteral("file-upload"), QStringLiteral("a.txt"), QString());
        dialog.addLog(kTime, QStringLiteral("process"), QStringLiteral("proc-kill"), QStringLiteral("top"), QString());
        auto* view = part<QListView>(dialog, "logsListView");
        // Whether the list starts open is left free here: either state will do. The check box then
        // opens it, and the next wait gives it time to appear.
        QTRY_VERIFY(view->isVisible() || part(dialog, "fileTransferInfo")->isHidden());
        part<QCheckBox>(dialog, "fileTransferInfoPanelCheckBox")->setChecked(true);
        QTRY_VERIFY(view->isVisible());
        view->selectionModel()->select(QItemSelection(view->model()->index(0, 0), view->model()->index(1, 0)),
                                       QItemSelectionModel::Select);
        // The newest row comes first, so the entry added last leads. Each row ends with a newline,
        // the last one too.
        const QString expected = QStringLiteral("2021-03-04 05:06:07 Process killed top\n"
                                                "2021-03-04 05:06:07 File uploaded a.txt\n");
        QGuiApplication::clipboard()->clear();
        view->setFocus();
        QTest::keySequence(view, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);

        // Cleared again so that the text left by the key shortcut cannot make the direct call
        // pass.
        QGuiApplication::clipboard()->clear();
        dialog.copySelectedLogs();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }
};

KV_TEST_MAIN(TestRemoteConnectionDialog)
#include "tst_remoteconnectiondialog.moc"
