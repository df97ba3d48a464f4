// The status display, the session clock and the statistics records.
#include "viewer/window/FenViewerWindow.h"

#include "foundation/common/Version.h"
#include "viewer/window/ViewerTelemetry.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>

using namespace FenViewer;

namespace {
const char* const kCaptionStyle = "border: 0px; font: bold 11px; color: rgb(33, 33, 33)";
const char* const kValueStyle = "border: 0px; font: bold 11px; color: rgb(100, 100, 100)";
// 24 * 60 * 60 * 1000.
constexpr qint64 kDayMs = 86400000;
} // namespace

// For None the caller's text is looked up for translation at run time. It is no literal here, so
// the translation files must get it from elsewhere, as "None" does from tr("None") in
// setupStatusBar. An unknown type returns the text untranslated.
QString FenViewerWindow::StatusInformation::getTypeString(const QString& defaultText) const
{
    switch (connectionType) {
    case ViewerConnectionType::None: return FenViewerWindow::tr(defaultText.toUtf8().constData());
    case ViewerConnectionType::Tcp: return FenViewerWindow::tr("TCP");
    case ViewerConnectionType::P2P: return FenViewerWindow::tr("P2P");
    case ViewerConnectionType::Relay: return FenViewerWindow::tr("Relay");
    default: return defaultText;
    }
}

// Builds the status bar as four pairs of caption and value, from left to right. It must run before
// slotUpdateStatus and slotUpdateSessionTime, which write to these labels without checking them.
void FenViewerWindow::setupStatusBar()
{
    const auto caption = [this](const QString& text, bool indent) {
        auto* label = new QLabel(text);
        label->setStyleSheet(QString::fromLatin1(kCaptionStyle));
        if (indent)
            label->setIndent(10);
        return label;
    };
    const auto value = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setStyleSheet(QString::fromLatin1(kValueStyle));
        label->setAlignment(Qt::AlignCenter);
        // The first text sets the minimum, so a shorter one later does not make the label shrink
        // and shift its neighbours.
        label->setMinimumSize(label->sizeHint());
        return label;
    };
    mDeviceCaption = caption(tr("Device: "), false);
    mDeviceValue = value(mStatusInformation.deviceName);
    mStatusCaption = caption(tr("Status: "), true);
    mStatusValue = value(tr("Disconnected"));
    mConnectionCaption = caption(tr("Connection: "), true);
    mConnectionValue = value(tr("None"));
    mDurationCaption = caption(tr("Session Duration: "), true);
    mDurationValue = new QLabel(QStringLiteral("00:00:00"));
    mDurationValue->setStyleSheet(QString::fromLatin1(kValueStyle));
    mDurationValue->setAlignment(Qt::AlignCenter);
    // Of fixed size: the text changes every second, and a label that may
    // grow would lay out the status bar each time.
    mDurationValue->setFixedSize(mDurationValue->sizeHint().expandedTo(mStatusValue->sizeHint()));
    // addWidget makes the status bar the parent of the labels, which were created without one, and
    // so their owner.
    for (QLabel* label : {mDeviceCaption, mDeviceValue, mStatusCaption, mStatusValue, mConnectionCaption,
                          mConnectionValue, mDurationCaption, mDurationValue})
        ui->statusBar->addWidget(label);
    ui->statusBar->addPermanentWidget(ui->buttonStatus);
    ui->buttonStatus->hide();
}

// Draws the whole status from mStatusText and mStatusInformation; whoever changes them does so
// first and then emits signalUpdateStatus.
void FenViewerWindow::slotUpdateStatus()
{
    ui->statusText->setText(mStatusText);
    mDeviceValue->setText(mStatusInformation.deviceName);
    // The starting values are those of Disconnected, so that case below only has to set the
    // taskbar.
    QString name = tr("Disconnected");
    QString color = QStringLiteral("rgb(255, 33, 33)");
    switch (mStatusInformation.connectionStatus) {
    case ConnectionStatus::Connected:
        name = tr("Connected");
        color = QStringLiteral("rgb(33, 132, 0)");
        mTaskbarProgress.hide();
        break;
    case ConnectionStatus::Connecting:
        name = tr("Connecting");
        color = QStringLiteral("rgb(255, 99, 0)");
        mTaskbarProgress.setRange(0, 0);
        mTaskbarProgress.resume();
        mTaskbarProgress.show();
        break;
    case ConnectionStatus::Disconnected:
        mTaskbarProgress.setRange(0, 0);
        mTaskbarProgress.stop();
        mTaskbarProgress.show();
        break;
    default:
        break;
    }
    mStatusValue->setText(name);
    mStatusValue->setStyleSheet(QStringLiteral("border: 0px; font: bold 11px; color: %1; ").arg(color));
    mConnectionValue->setText(mStatusInformation.getTypeString(QStringLiteral("None")));
    update();
}

void FenViewerWindow::slotRemoteHostNameChanged(QString deviceName)
{
    mStatusInformation.deviceName = deviceName;
    setWindowTitle(QStringLiteral("%1 - %2").arg(deviceName, common::ver::PRODUCT_NAME));
    emit signalUpdateStatus();
}

// Formats a duration as "HH:mm:ss", with the days and a dot in front from one day on. 93784000 ms
// is one day and 7384000 ms, giving "1.02:03:04"; the rest alone gives "02:03:04".
QString FenViewerWindow::sessionDurationText(qint64 ms)
{
    QString text;
    if (ms >= kDayMs || ms <= -kDayMs)
        text = QString::number(ms / kDayMs) + QLatin1Char('.');
    // The rest is always shorter than a day, so it fits an int and QTime does not wrap round. It
    // keeps the sign of ms: a negative one, possible when the system clock is set back, yields no
    // time of day.
    const qint64 rest = ms - (ms / kDayMs) * kDayMs;
    const QTime time = rest >= 0 ? QTime(0, 0).addMSecs(int(rest)) : QTime();
    if (rest >= 0 && time.isValid())
        text += time.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

// Before the first init data the start time is null; msecsTo then gives 0 and the label shows
// 00:00:00.
void FenViewerWindow::slotUpdateSessionTime()
{
    // The label repaints itself; the window over the remote screen stays.
    const qint64 ms = mSessionStart.msecsTo(QDateTime::currentDateTimeUtc());
    const QString text = sessionDurationText(ms);
    const bool longer = text.size() > mDurationValue->text().size(); // the days appeared
    mDurationValue->setText(text);
    // The text is measured only when it gains characters, as from "23:59:59" to "1.00:00:00", and
    // not every second. Otherwise the size is invalid with a width of -1, so the test below fails
    // and the label keeps its fixed size.
    const QSize needed = longer ? mDurationValue->sizeHint() : QSize();
    if (needed.width() > mDurationValue->width())
        mDurationValue->setFixedSize(needed.expandedTo(mDurationValue->size()));
}

// Builds the record shared by the statistics events. An eventData of 0 counts as no value and
// leaves the field out; other values are written as decimal text.
QJsonObject FenViewerWindow::getSessionData(const QString& eventName, qint64 eventData) const
{
    QString date, zone;
    getCurrentDateAndZone(date, zone);
    QJsonObject record;
    record.insert(QStringLiteral("sessionId"), mSessionId);
    record.insert(QStringLiteral("eventDate"), date);
    record.insert(QStringLiteral("timeZone"), zone);
    record.insert(QStringLiteral("subdomain"), mSubdomain);
    record.insert(QStringLiteral("viewerVersion"), common::ver::PRODUCT_VERSION);
    record.insert(QStringLiteral("agentId"), mAgentId);
    record.insert(QStringLiteral("eventType"), QStringLiteral("SessionInformation"));
    record.insert(QStringLiteral("eventName"), eventName);
    if (eventData != 0)
        record.insert(QStringLiteral("eventData"), QString::number(eventData));
    return record;
}

// Reports the seconds since the first init data, with the gaps of reconnections included. If no
// connection ever delivered init data the start is null, the length is 0 and the record carries no
// eventData.
void FenViewerWindow::logStopSession(bool)
{
    mSessionSeconds = mSessionStart.isNull() ? 0 : mSessionStart.secsTo(QDateTime::currentDateTimeUtc());
    qInfo("logStopSession : %lld", static_cast<long long>(mSessionSeconds));
    ViewerTelemetry::instance()->rmm(getSessionData(QStringLiteral("SessionEnd"), mSessionSeconds));
    qInfo("exit logStopSession");
}
