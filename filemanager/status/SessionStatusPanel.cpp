/*
 * Renders a session state as one line of rich text, looking up its colour and word in a shared
 * constant table.
 */
#include "filemanager/status/SessionStatusPanel.h"

// The table is built during static initialisation, before a translator can be installed, so it
// holds source texts and setSessionStatus translates them.
const std::map<SessionStatusPanel::eSessionStatus, SessionStatusPanel::StatusInfo> SessionStatusPanel::statusInfo{
    {Initializing, {QStringLiteral("#ffaa00"), QT_TR_NOOP("Initializing...")}},
    {Disconnected, {QStringLiteral("red"), QT_TR_NOOP("Disconnected")}},
    {Resuming, {QStringLiteral("#ffaa00"), QT_TR_NOOP("Resuming...")}},
    {Suspending, {QStringLiteral("#ffaa00"), QT_TR_NOOP("Suspending...")}},
    {Suspended, {QStringLiteral("red"), QT_TR_NOOP("Suspended")}},
    {Approving, {QStringLiteral("#ffaa00"), QT_TR_NOOP("Approving...")}},
    {Connected, {QStringLiteral("green"), QT_TR_NOOP("Connected")}},
};

SessionStatusPanel::SessionStatusPanel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setTextFormat(Qt::RichText);
    setSessionStatus(Approving);
}

void SessionStatusPanel::setSessionStatus(eSessionStatus status)
{
    const auto found = statusInfo.find(status);
    // A status missing from the table leaves colour and word empty; the label is still shown.
    const QString color = found == statusInfo.end() ? QString() : found->second.color;
    const QString text = found == statusInfo.end() ? QString() : tr(found->second.text);
    // %1 is the colour, %2 the word and %3 the label, which comes first in the text: Suspended
    // gives "Session Status:" followed by a red "Suspended".
    setText(QStringLiteral("<html><head/><body><p>&nbsp;&nbsp;&nbsp;%3 <span style=\" color:%1;\">"
                           "%2&nbsp;&nbsp;&nbsp;</span></p></body></html>")
                .arg(color, text, tr("Session Status:")));
}
