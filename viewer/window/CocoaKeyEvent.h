#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

constexpr qint32 kCocoaKeyDown = 10;
constexpr qint32 kCocoaKeyUp = 11;
// Mac virtual key code of F11.
constexpr quint16 kMacKeyF11 = 103;

// One native key event, handed from the key-event filter to the window.
struct CocoaKeyEvent {
    qint32 type = kCocoaKeyDown; // kCocoaKeyDown or kCocoaKeyUp
    QString characters;
    QString charactersIgnoringModifiers;
    quint32 modifierFlags = 0;
    quint16 keyCode = 0;
    // The keysym the local keyboard layout gave the key, where the platform
    // reports one; 0 leaves it to the Mac translation of keyCode and characters.
    quint32 keysym = 0;
};

// The receiver of the filter's key events (the viewer window).
class INativeEventCallback
{
public:
    virtual ~INativeEventCallback() = default;
    virtual bool nativeEvent(const QByteArray& eventType, void* message, long* result) = 0;
};

// A sink of RFB key symbols.
class RfbKeySymListener
{
public:
    virtual ~RfbKeySymListener() = default;
    virtual void onRfbKeySymEvent(unsigned keysym, bool down) = 0;
};
