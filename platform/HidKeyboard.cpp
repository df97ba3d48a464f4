/*
 * Passes injected key values to the callback held between open and close, and keeps the
 * presentation options in one process-wide atomic that all instances share.
 */
#include "platform/HidKeyboard.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<quint32> gPresentationOptions {0};
} // namespace

bool HidKeyboard::open(Callback callback)
{
    mCallback = std::move(callback);
    mOpen = true;
    return true;
}

void HidKeyboard::close()
{
    mCallback = nullptr;
    mOpen = false;
}

void HidKeyboard::inject(quint32 usagePage, quint32 usage, bool pressed) const
{
    // Values injected before open, after close or with an empty callback are dropped.
    if (mOpen && mCallback)
        mCallback(usagePage, usage, pressed);
}

void HidKeyboard::setPresentationOptions(quint32 options)
{
    gPresentationOptions = options;
}

quint32 HidKeyboard::presentationOptions()
{
    return gPresentationOptions;
}

bool HidKeyboard::standardFunctionKeys()
{
    return false;
}

} // namespace platform
