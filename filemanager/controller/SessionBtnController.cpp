/*
 * Combines the flags into one answer and reports it through the callback on a change, so setting a
 * flag to the value it already holds is silent.
 */
#include "filemanager/controller/SessionBtnController.h"

#include <algorithm>

SessionBtnController::SessionBtnController(std::function<void(bool)> callback) : m_callback(std::move(callback)) {}

void SessionBtnController::setFlag(Flags flag, bool value)
{
    m_flags[flag] = value;
    const bool state = std::all_of(m_flags.begin(), m_flags.end(), [](const auto& entry) { return entry.second; });
    if (state != m_state && m_callback)
        m_callback(state);
    m_state = state;
}
