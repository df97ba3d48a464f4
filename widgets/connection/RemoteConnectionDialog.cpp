/*
 * Shows up to two sessions in one window, each with its own alive flag, start time and session id.
 * A start method fills its panel, starts the shared one-second clock, sets its flag and calls
 * show(), which refuses to open the window while both flags are false. Ending the remote tools
 * stops their time but keeps the panel and log until Close is clicked, whereas ending a takeover
 * hides its panel at once. The buttons update the window and report through dialogEvent with the
 * id of their session.
 */
#include "widgets/connection/RemoteConnectionDialog.h"

#include "foundation/common/DisplayFormat.h"
#include "foundation/common/Version.h"
#include "widgets/connection/LogsListModel.h"
#include "widgets/connection/RichTextDelegate.h"

#include "ui_RemoteConnectionDialog.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

// addLog compares these strings exactly, including case; an unknown provider counts as a file tool
// and an unknown command is shown as it came.
const QString RemoteConnectionDialog::PROVIDER_FILE = QStringLiteral("file");
const QString RemoteConnectionDialog::PROVIDER_PROCESS = QStringLiteral("process");
const QString RemoteConnectionDialog::PROVIDER_SERVICE = QStringLiteral("service");
const QString RemoteConnectionDialog::CMD_FILE_UPLOAD = QStringLiteral("file-upload");
const QString RemoteConnectionDialog::CMD_PROC_KILL = QStringLiteral("proc-kill");
const QString RemoteConnectionDialog::CMD_SERV_START = QStringLiteral("serv-start");
const QString RemoteConnectionDialog::CMD_SERV_STOP = QStringLiteral("serv-stop");

namespace {
// A start time that is unset, or not yet in the past, restarts the clock now.
void startClock(QDateTime& start)
{
    // UTC keeps the elapsed time unaffected by a daylight-saving change. A start still in the past
    // is left alone, so a repeated start of a running session does not reset its time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (start.isNull() || start.msecsTo(now) < 1)
        start = now;
}

// The elapsed time of a counting panel, or nothing while it does not count.
QString elapsedText(const QDateTime& start, const QDateTime& now)
{
    // An empty result tells slUpdateTime to leave the label as it is. A start at 10:00:00 read at
    // 10:01:05 passes 65000 milliseconds to the formatter.
    if (start.isNull() || start.msecsTo(now) < 1)
        return QString();
    return common::sessionTimeFormat(start.msecsTo(now));
}
} // namespace

RemoteConnectionDialog::RemoteConnectionDialog(QWidget* parent)
    : BaseDialog(parent)
    , ui(std::make_unique<Ui::RemoteConnectionDialog>())
    , mClock(new QTimer(this))
    , mLogs(new LogsListModel(this))
{
    ui->setupUi(this);
    setWindowTitle(common::ver::PRODUCT_NAME);

    ui->logsListView->setModel(mLogs);
    ui->logsListView->setItemDelegate(new RichTextDelegate(this));
    ui->logsListView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->logsListView, &QWidget::customContextMenuRequested, this, &RemoteConnectionDialog::showLogMenu);
    // The list view would copy one row's HTML itself; the dialog copies the selection.
    ui->logsListView->installEventFilter(this);

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    mClock->setInterval(1000);
    connect(mClock, &QTimer::timeout, this, &RemoteConnectionDialog::slUpdateTime);

    ui->takeoverPanelBackground->raise();
    ui->takeoverPanel->hide();
    ui->fileTransportPanel->hide();
    showWidget(ui->fileTransferInfo, false);
    // This slot's name does not follow the on_object_signal pattern that setupUi connects by
    // itself, so it needs an explicit connection.
    connect(ui->fileTransferInfoPanelCheckBox, &QCheckBox::toggled, this,
            &RemoteConnectionDialog::onFileTransferPanelExpand);
}

RemoteConnectionDialog::~RemoteConnectionDialog() = default;

void RemoteConnectionDialog::setElidedName(QLabel* label, const QString& name)
{
    // Cut to the label's maximum width, not its current one, which the layout may not have set
    // yet; the tooltip keeps the full name.
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->maximumWidth()));
    label->setToolTip(name);
}

void RemoteConnectionDialog::startTakeoverPopup(const QString& username, bool showEndButton, const QString& sid)
{
    // This returns before show(), so a window the user has closed is not brought back by a
    // repeated start.
    if (mTakeoverAlive)
        return;
    mTakeoverSid = sid;
    ui->btnEndRemoteControlSession->setVisible(showEndButton);
    setElidedName(ui->username, username);
    ui->takeoverPanel->show();
    if (!mClock->isActive())
        mClock->start();
    startClock(mTakeoverStart);
    // Must be set before show(), which returns at once while neither panel is alive.
    mTakeoverAlive = true;
    show();
}

void RemoteConnectionDialog::stopTakeoverPopup()
{
    mTakeoverAlive = false;
    // Reset here so that the next takeover does not open with the old time, since the first tick
    // comes a second later.
    setTakeoverTimeUi(QStringLiteral("00:00:00"));
    ui->takeoverPanel->hide();
    // A null start makes the clock skip this panel and the next start count from zero. The session
    // id stays, because the End button's handler still reports it after this call.
    mTakeoverStart = QDateTime();
    // The window stays open while the remote-tool panel is alive, even if that session has already
    // ended.
    if (!mTakeoverAlive && !mRemoteToolsAlive)
        hide();
}

void RemoteConnectionDialog::startRemoteToolPopup(const QString& username, bool, const QString& sid)
{
    // End is offered while the session runs and Close once it has ended; stopRemoteToolPopup swaps
    // them back. A restart without Close keeps the earlier log.
    ui->btnCloseRemoteToolsPopup->hide();
    ui->btnEndRemoteToolsSession->show();
    mRemoteToolSid = sid;
    mRemoteToolUsername = username;
    setElidedName(ui->usernameFileTransfer, username);
    ui->fileTransportPanel->show();
    if (!mClock->isActive())
        mClock->start();
    startClock(mRemoteToolStart);
    mRemoteToolsAlive = true;
    show();
}

void RemoteConnectionDialog::stopRemoteToolPopup(const QString&)
{
    ui->btnEndRemoteToolsSession->hide();
    ui->btnCloseRemoteToolsPopup->show();
    // Read before the start is cleared, so a second stop emits no event, though it still adds a
    // separator. mRemoteToolsAlive stays true here, which keeps the window open for reading the
    // log.
    const bool wasCounting = !mRemoteToolStart.isNull();
    mRemoteToolStart = QDateTime();
    if (wasCounting)
        emit dialogEvent(this, eRemoteToolsEnded, mRemoteToolSid);
    mLogs->addSeparator();
}

void RemoteConnectionDialog::addLog(qint64 time, const QString& provider, const QString& command,
                                    const QString& text, const QString&)
{
    // Both tables are built on the first call, when the string constants they use as keys have
    // been initialized.
    static const QHash<QString, LogsListModel::RemoteTool> remoteToolNameTable{
        {PROVIDER_FILE, LogsListModel::File},
        {PROVIDER_PROCESS, LogsListModel::Process},
        {PROVIDER_SERVICE, LogsListModel::Service},
        {QStringLiteral("Events"), LogsListModel::Events},
    };
    // QT_TR_NOOP only marks the texts for translation; tr() below translates them as each entry is
    // added, so existing rows keep their language.
    static const QHash<QString, const char*> remoteCmdNameTable{
        {CMD_FILE_UPLOAD, QT_TR_NOOP("File uploaded")},
        {CMD_PROC_KILL, QT_TR_NOOP("Process killed")},
        {CMD_SERV_START, QT_TR_NOOP("Service started")},
        {CMD_SERV_STOP, QT_TR_NOOP("Service stopped")},
    };
    LogsListModel::LogItem item;
    item.time = QDateTime::fromMSecsSinceEpoch(time).toLocalTime();
    item.tool = remoteToolNameTable.value(provider, LogsListModel::File);
    const auto name = remoteCmdNameTable.constFind(command);
    item.commandText = name != remoteCmdNameTable.constEnd() ? tr(name.value()) : command;
    item.fullText = text;
    // Cutting on the left keeps the end of the text, such as the file name of a long path. The
    // limit is a third of the dialog's width at this moment, 150 pixels for a width of 450, and is
    // not recalculated on a resize.
    item.shortText = QFontMetrics(ui->logsListView->font()).elidedText(text, Qt::ElideLeft, width() / 3);
    mLogs->addLog(item);
}

void RemoteConnectionDialog::show()
{
    if (!mTakeoverAlive && !mRemoteToolsAlive)
        return;
    // Placed only on the first show, so later ones keep the position the window has by then.
    if (mFirstShow) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // With a 1920 by 1040 area at 0,0, a window 300 wide, a header of 40 and a background
            // of 120, this gives x = 1590 and y = 840. The log panel's height is not counted.
            move(available.x() + available.width() - width() - 30,
                 available.y() + available.height() - ui->header->height() - ui->takeoverPanelBackground->height() - 40);
        }
    }
    showNormal();
    activateWindow();
    BaseDialog::raise();
    BaseDialog::show();
    mFirstShow = false;
}

void RemoteConnectionDialog::setTakeoverTimeUi(const QString& text)
{
    ui->timeElapsed->setText(text);
}

void RemoteConnectionDialog::setRemoteToolsTimeUi(const QString& text)
{
    ui->timeElapsedFileTransfer->setText(text);
}

void RemoteConnectionDialog::showWidget(QWidget* widget, bool visible)
{
    // The widget is also the timer's context object, so the call is dropped if it is destroyed
    // first.
    QTimer::singleShot(0, widget, [widget, visible] { widget->setVisible(visible); });
}

void RemoteConnectionDialog::copySelectedLogs()
{
    QString text;
    // Each selected row becomes one line ending in a newline; with no selection the clipboard
    // receives an empty text.
    const QModelIndexList rows = ui->logsListView->selectionModel()->selectedRows(0);
    for (const QModelIndex& row : rows)
        text += mLogs->data(row, LogsListModel::CopyTextRole).toString() + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void RemoteConnectionDialog::keyPressEvent(QKeyEvent* event)
{
    // No key closes the status window; copying is taken from the log list itself.
    event->accept();
}

bool RemoteConnectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first because the cast is valid only for key events. Returning true
    // keeps the key from the list view.
    if (watched == ui->logsListView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelectedLogs();
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void RemoteConnectionDialog::slUpdateTime()
{
    // One reading of the time serves both panels. The clock keeps running after the sessions end,
    // and its ticks then change nothing.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString takeover = elapsedText(mTakeoverStart, now);
    if (!takeover.isEmpty())
        setTakeoverTimeUi(takeover);
    const QString tools = elapsedText(mRemoteToolStart, now);
    if (!tools.isEmpty())
        setRemoteToolsTimeUi(tools);
}

void RemoteConnectionDialog::on_closeButton_clicked()
{
    // Only hides the window: the sessions, their flags and the clock carry on.
    hide();
}

void RemoteConnectionDialog::onFileTransferPanelExpand(bool expand)
{
    showWidget(ui->fileTransferInfo, expand);
}

void RemoteConnectionDialog::on_btnCloseRemoteToolsPopup_clicked()
{
    ui->fileTransportPanel->hide();
    // Cleared before the test below, which hides the window unless a takeover still needs it.
    mRemoteToolsAlive = false;
    mLogs->clear();
    if (!mTakeoverAlive && !mRemoteToolsAlive)
        hide();
    emit dialogEvent(this, eRemoteToolsClosed, mRemoteToolSid);
}

void RemoteConnectionDialog::on_btnEndRemoteToolsSession_clicked()
{
    stopRemoteToolPopup(QString());
}

void RemoteConnectionDialog::on_btnEndRemoteControlSession_clicked()
{
    // Stopping first clears the alive flag, so an owner that starts a new takeover from the signal
    // is not ignored.
    stopTakeoverPopup();
    emit dialogEvent(this, eEndTakeover, mTakeoverSid);
}

void RemoteConnectionDialog::showLogMenu(const QPoint&)
{
    if (!mLogMenu) {
        mLogMenu = new QMenu(this);
        connect(mLogMenu->addAction(QStringLiteral("Copy")), &QAction::triggered, this,
                &RemoteConnectionDialog::copySelectedLogs);
    }
    // popup() returns at once, and the menu is created once and reused.
    mLogMenu->popup(QCursor::pos());
}
