#pragma once

#include "platform/HidKeyboard.h"
#include "platform/MacKeyEvents.h"
#include "platform/ToolkitKeyboard.h"
#include "viewer/window/CocoaKeyEvent.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <memory>

class QWidget;

// Takes every key event of the viewer's window, packs it into a CocoaKeyEvent
// and hands it to the window. Native Mac events arrive through the native
// filter; on this platform the toolkit's key events and input-method commits
// are turned into the same Mac form first. While special keys are on, the
// keys of the special-key tables are delivered by the low-level keyboard
// capture. A window that loses the keyboard forgets a half-typed dead key.
class CocoaEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // `scope` is the window whose key events are taken (all, when null).
    explicit CocoaEventFilter(INativeEventCallback* receiver, QWidget* scope = nullptr);
    ~CocoaEventFilter() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void setSpecialKeys(bool on);
    void enableInputManager(bool on);
    void updatePresentationOptions();
    void setFullScreen(bool on);
    void updateFnActivateMedia();
    void sendCocoaEvent(CocoaKeyEvent* event);
    void hidKeyboardCallback(quint32 usagePage, quint32 usage, bool pressed);

    bool isInputManagerActive() const { return mHid != nullptr; }
    quint32 modifierFlags() const { return mModifierFlags; }
    bool isFullScreen() const { return mFullScreen; }
    // Runs one Mac key event through the filter; true when it was taken.
    bool processMacEvent(const platform::MacKeyEvent& event, bool fromToolkit = false);

private:
    quint32 conditionMask() const;

    INativeEventCallback* mReceiver;
    quint32 mModifierFlags = 0;
    bool mFnKeyDown = false;
    bool mStandardFunctionKeys = false;
    bool mHonourFnState = true;
    bool mFullScreen = false;
    std::unique_ptr<platform::HidKeyboard> mHid;
    QWidget* mScope;
    platform::ToolkitKeyboard mToolkitKeyboard;
};
