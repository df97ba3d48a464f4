#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// The look of a panel's session button in one of its two states.
struct SessionButtonStyle
{
    QString styleSheet;
    std::function<QIcon()> iconFactory;

    // Outlined: "Suspend Session".
    static const SessionButtonStyle TerminateSessionStyle;
    // Filled: "Resume Session".
    static const SessionButtonStyle RestartSessionStyle;
};
