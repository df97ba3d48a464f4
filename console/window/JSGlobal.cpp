/*
 * Stores the two debug switches, each before its signal goes out, so that QML re-reads the new
 * value.
 */
#include "console/window/JSGlobal.h"

void JSGlobal::setDebugMode(bool on)
{
    if (m_debugMode == on)
        return;
    m_debugMode = on;
    emit sig_DebugModeChanged();
}

void JSGlobal::setDebugModeUI(bool on)
{
    if (m_debugModeUI == on)
        return;
    m_debugModeUI = on;
    emit sig_DebugModeUIChanged();
}
