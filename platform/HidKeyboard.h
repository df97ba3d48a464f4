#pragma once

#include <QtGlobal>

#include <functional>

namespace platform {

// Low-level keyboard capture below the window system, the application's
// presentation options and the system's function-key preference. This
// platform has no such capture: the manager opens without devices, so every
// key keeps arriving through the toolkit's key events.
class HidKeyboard
{
public:
    // usagePage 7 (keyboard), usage, pressed.
    using Callback = std::function<void(quint32 usagePage, quint32 usage, bool pressed)>;

    bool open(Callback callback);
    void close();
    bool isOpen() const { return mOpen; }
    // Delivers one value as a keyboard device would (tests).
    void inject(quint32 usagePage, quint32 usage, bool pressed) const;

    static void setPresentationOptions(quint32 options);
    static quint32 presentationOptions();
    // "com.apple.keyboard.fnState": the function keys act as standard keys.
    static bool standardFunctionKeys();

private:
    bool mOpen = false;
    Callback mCallback;
};

} // namespace platform
