/*
 * Builds the style sheets and icons for the session button's two looks. buttonSheet writes one
 * shared rule and then one rule per button state, and each constant pairs such a sheet with a
 * function that makes the icon.
 */
#include "filemanager/panel/SessionButtonStyle.h"

namespace {

// One colour per state: the border and text of the outlined style, the
// background and border of the filled one.
QString buttonSheet(bool filled)
{
    static const char* const states[][2] = {
        {"", "#4E9DF4"}, {":hover", "#87bdf7"}, {":pressed", "#0f7cf0"}, {":disabled", "#a1a1a1"}};
    QString sheet = QStringLiteral("QToolButton { font-size: 14px; font-style: normal; font-weight: 400; "
                                   "border: 1px solid; border-radius: 4px; padding-left: 6px; margin: 0px; }\n");
    for (const auto& state : states) {
        const QString colour = QLatin1String(state[1]);
        // Hovering gives white on #87bdf7 in the filled style, #87bdf7 on transparent in the
        // outlined one.
        sheet += QStringLiteral("QToolButton%1 { background: %2; border-color: %3; color: %4; }\n")
                     .arg(QLatin1String(state[0]), filled ? colour : QStringLiteral("transparent"), colour,
                          filled ? QStringLiteral("white") : colour);
    }
    return sheet;
}

} // namespace

// The icon waits behind a function because these constants are built during static initialisation,
// when there is no QGuiApplication yet.
const SessionButtonStyle SessionButtonStyle::TerminateSessionStyle{
    buttonSheet(false), [] { return QIcon(QStringLiteral(":/session-disconnect.png")); }};

const SessionButtonStyle SessionButtonStyle::RestartSessionStyle{
    buttonSheet(true), [] { return QIcon(QStringLiteral(":/session-renew.png")); }};
