#pragma once

#include <functional>
#include <unordered_map>

// Decides whether a panel's session button may be used: only while every
// flag is set. The callback runs when that answer changes. GUI thread only.
class SessionBtnController
{
public:
    enum Flags {
        SessionStateReady = 0, // the session is connected or suspended
        PanelIdle = 1,         // the panel is not waiting for a request
    };

    explicit SessionBtnController(std::function<void(bool)> callback = {});

    void setCallback(std::function<void(bool)> callback) { m_callback = std::move(callback); }
    void setFlag(Flags flag, bool value);
    bool state() const { return m_state; }

private:
    std::function<void(bool)> m_callback;
    std::unordered_map<int, bool> m_flags{{SessionStateReady, false}, {PanelIdle, false}};
    bool m_state = false;
};
