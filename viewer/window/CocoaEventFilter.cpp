#include "viewer/window/CocoaEventFilter.h"

#include "viewer/window/SpecialKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {
constexpr quint32 kPresentationFullScreen = 0x40A;
constexpr quint32 kPresentationSpecialKeys = 0x162;
constexpr quint16 kFnKeyCode = 63;
using platform::MacModifier::Function;
} // namespace

CocoaEventFilter::CocoaEventFilter(INativeEventCallback* receiver, QWidget* scope)
    : mReceiver(receiver), mScope(scope)
{
}

CocoaEventFilter::~CocoaEventFilter() = default;

bool CocoaEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "mac_generic_NSEvent")
        return false;
    platform::MacKeyEvent event;
    if (!platform::macKeyEventFromNative(message, event))
        return false;
    return processMacEvent(event);
}

bool CocoaEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate && (!mScope || watched == mScope)) {
        mToolkitKeyboard.reset();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::InputMethod)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (mScope && widget->window() != mScope))
        return false;
    QVector<platform::MacKeyEvent> events;
    if (!mToolkitKeyboard.translate(*event, mModifierFlags, events))
        return false;
    for (const platform::MacKeyEvent& mac : qAsConst(events))
        processMacEvent(mac, true);
    return true;
}

quint32 CocoaEventFilter::conditionMask() const
{
    if (mHonourFnState)
        return mStandardFunctionKeys ? (mModifierFlags ^ Function) : mModifierFlags;
    return mModifierFlags | Function;
}

bool CocoaEventFilter::processMacEvent(const platform::MacKeyEvent& in, bool fromToolkit)
{
    if (in.type != platform::MacKeyEvent::KeyDown && in.type != platform::MacKeyEvent::KeyUp
        && in.type != platform::MacKeyEvent::FlagsChanged)
        return false;
    int type = in.type;
    QString characters = in.characters;
    QString plain = in.charactersIgnoringModifiers;
    if (in.type == platform::MacKeyEvent::FlagsChanged) {
        characters.clear();
        plain.clear();
        using namespace platform::MacModifier;
        static const quint32 order[] = {Control, Shift, Option, Command, Function};
        bool decided = false;
        for (quint32 bit : order) {
            if ((in.modifierFlags & bit) != (mModifierFlags & bit)) {
                type = (in.modifierFlags & bit) ? platform::MacKeyEvent::KeyDown : platform::MacKeyEvent::KeyUp;
                decided = true;
                break;
            }
        }
        if (!decided) {
            if (in.modifierFlags != 0 && mModifierFlags == 0)
                type = platform::MacKeyEvent::KeyDown;
            else if (in.modifierFlags == 0 && mModifierFlags != 0)
                type = platform::MacKeyEvent::KeyUp;
            else
                type = (in.modifierFlags & mModifierFlags) == mModifierFlags ? platform::MacKeyEvent::KeyDown
                                                                             : platform::MacKeyEvent::KeyUp;
        }
    }
    mModifierFlags = in.modifierFlags;
    if (in.keyCode == kFnKeyCode) {
        mFnKeyDown = type == platform::MacKeyEvent::KeyDown;
        updateFnActivateMedia();
    }
    mModifierFlags = mFnKeyDown ? (mModifierFlags | Function) : (mModifierFlags & ~Function);

    auto* event = new CocoaKeyEvent;
    event->type = type;
    event->characters = characters;
    event->charactersIgnoringModifiers = plain;
    event->modifierFlags = in.modifierFlags;
    event->keyCode = in.keyCode;
    event->keysym = in.keysym;
    if (mHid && special_keys::isKeySpecial(in.keyCode, conditionMask())) {
        if (!fromToolkit) {
            // The low-level capture delivers this key.
            delete event;
            return true;
        }
        // Here the toolkit's event is the capture's only source: it goes on
        // as the capture would send it, without modifier flags.
        event->modifierFlags = 0;
    }
    sendCocoaEvent(event);
    return true;
}

void CocoaEventFilter::setSpecialKeys(bool on)
{
    enableInputManager(on);
    updatePresentationOptions();
}

void CocoaEventFilter::enableInputManager(bool on)
{
    if (on == (mHid != nullptr))
        return;
    if (on) {
        mHid = std::make_unique<platform::HidKeyboard>();
        mHid->open([this](quint32 page, quint32 usage, bool pressed) { hidKeyboardCallback(page, usage, pressed); });
        mFnKeyDown = false;
    } else {
        mHid->close();
        mHid.reset();
    }
}

void CocoaEventFilter::updatePresentationOptions()
{
    quint32 options = mFullScreen ? kPresentationFullScreen : 0;
    if (mHid)
        options |= kPresentationSpecialKeys;
    platform::HidKeyboard::setPresentationOptions(options);
}

void CocoaEventFilter::setFullScreen(bool on)
{
    if (on == mFullScreen)
        return;
    mFullScreen = on;
    updatePresentationOptions();
}

void CocoaEventFilter::updateFnActivateMedia()
{
    mStandardFunctionKeys = platform::HidKeyboard::standardFunctionKeys();
}

void CocoaEventFilter::sendCocoaEvent(CocoaKeyEvent* event)
{
    if (mReceiver)
        mReceiver->nativeEvent("CocoaKeyEvent", event, nullptr);
    else
        delete event;
}

void CocoaEventFilter::hidKeyboardCallback(quint32 usagePage, quint32 usage, bool pressed)
{
    if (usagePage != 7 || usage < 4 || usage > 231)
        return;
    const quint32 entry = special_keys::g_scan2key[usage];
    if (entry != 0 && (entry & ~quint32(0xFF) & ~special_keys::kFunctionCondition) == 0)
        updateFnActivateMedia();
    if (!special_keys::isScanSpecial(usage, conditionMask()))
        return;
    auto* event = new CocoaKeyEvent;
    event->type = pressed ? kCocoaKeyDown : kCocoaKeyUp;
    event->keyCode = quint16(special_keys::getKey(usage));
    sendCocoaEvent(event);
}
