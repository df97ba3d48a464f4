#include "platform/ToolkitKeyboard.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLoggingCategory>

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcKeyboard, "platform.keyboard")

constexpr quint32 kCapsLock = 0xFFE5, kShiftLock = 0xFFE6, kNumLock = 0xFF7F;
// The dead keysyms: dead_grave to dead_longsolidusoverlay.
constexpr quint32 kFirstDead = 0xFE50, kLastDead = 0xFE93;

bool isLockKeysym(quint32 keysym)
{
    return keysym == kCapsLock || keysym == kShiftLock || keysym == kNumLock;
}

bool isDeadKeysym(quint32 keysym)
{
    return keysym >= kFirstDead && keysym <= kLastDead;
}

// The locale whose compose rules apply, looked up as the toolkit's own
// composing looks it up.
const char* composeLocale()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "C";
}

} // namespace

// The locale's compose rules fed with the keysyms of pressed keys.
class DeadKeyComposer
{
public:
    enum Result { Passed, Silent, Composed };

    DeadKeyComposer()
    {
        mContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!mContext)
            return;
        const char* locale = composeLocale();
        mTable = xkb_compose_table_new_from_locale(mContext, locale, XKB_COMPOSE_COMPILE_NO_FLAGS);
        if (!mTable) {
            qCWarning(lcKeyboard, "No compose rules for the locale %s: the basic rules apply", locale);
            mTable = xkb_compose_table_new_from_locale(mContext, "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
        }
        if (mTable)
            mState = xkb_compose_state_new(mTable, XKB_COMPOSE_STATE_NO_FLAGS);
        if (!mState)
            qCWarning(lcKeyboard, "No compose rules: dead keys type nothing");
    }
    ~DeadKeyComposer()
    {
        xkb_compose_state_unref(mState);
        xkb_compose_table_unref(mTable);
        xkb_context_unref(mContext);
    }
    DeadKeyComposer(const DeadKeyComposer&) = delete;
    DeadKeyComposer& operator=(const DeadKeyComposer&) = delete;

    // Feeds one pressed key: Silent while a sequence is unfinished; for
    // Composed, `keysym` and `text` are the result.
    Result feed(quint32 pressed, quint32& keysym, QString& text)
    {
        if (!mState || xkb_compose_state_feed(mState, pressed) == XKB_COMPOSE_FEED_IGNORED)
            return Passed;
        switch (xkb_compose_state_get_status(mState)) {
        case XKB_COMPOSE_COMPOSING: return Silent;
        case XKB_COMPOSE_COMPOSED: {
            char utf8[64];
            xkb_compose_state_get_utf8(mState, utf8, sizeof utf8);
            text = QString::fromUtf8(utf8);
            keysym = xkb_compose_state_get_one_sym(mState);
            if (keysym == XKB_KEY_NoSymbol && !text.isEmpty())
                keysym = xkb_utf32_to_keysym(text.toUcs4().value(0));
            xkb_compose_state_reset(mState);
            return keysym == XKB_KEY_NoSymbol ? Silent : Composed;
        }
        case XKB_COMPOSE_CANCELLED:
            // The sequence is dropped and the key types as itself.
            xkb_compose_state_reset(mState);
            return Passed;
        case XKB_COMPOSE_NOTHING: break;
        }
        return Passed;
    }
    void reset()
    {
        if (mState)
            xkb_compose_state_reset(mState);
    }

private:
    xkb_context* mContext = nullptr;
    xkb_compose_table* mTable = nullptr;
    xkb_compose_state* mState = nullptr;
};

ToolkitKeyboard::ToolkitKeyboard() = default;

ToolkitKeyboard::~ToolkitKeyboard() = default;

DeadKeyComposer& ToolkitKeyboard::composer()
{
    // Loaded with the first key of the keyboard: reading the rules takes a while.
    if (!mComposer)
        mComposer = std::make_unique<DeadKeyComposer>();
    return *mComposer;
}

void ToolkitKeyboard::reset()
{
    if (mComposer)
        mComposer->reset();
    mSilentKeys.clear();
}

bool ToolkitKeyboard::translate(const QEvent& event, quint32 previousFlags, QVector<MacKeyEvent>& out)
{
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease)
        return translateKey(static_cast<const QKeyEvent&>(event), previousFlags, out);
    if (event.type() != QEvent::InputMethod)
        return false;
    // An input method composed the text: each character is typed at once.
    const QString commit = static_cast<const QInputMethodEvent&>(event).commitString();
    if (commit.isEmpty())
        return false;
    for (const uint character : commit.toUcs4()) {
        MacKeyEvent press;
        press.keysym = xkb_utf32_to_keysym(character);
        if (press.keysym == XKB_KEY_NoSymbol)
            continue;
        press.characters = QString::fromUcs4(&character, 1);
        press.charactersIgnoringModifiers = press.characters;
        press.modifierFlags = previousFlags;
        press.keyCode = kNoKeyCode;
        MacKeyEvent release = press;
        release.type = MacKeyEvent::KeyUp;
        out << press << release;
    }
    return true;
}

bool ToolkitKeyboard::translateKey(const QKeyEvent& event, quint32 previousFlags, QVector<MacKeyEvent>& out)
{
    MacKeyEvent mac;
    if (!macKeyEventFromQt(event, previousFlags, mac))
        return false;
    const quint32 hardware = event.nativeScanCode();
    if (event.type() == QEvent::KeyRelease) {
        // A dead key's release also comes when an input method took its press.
        if (mSilentKeys.remove(hardware) || isDeadKeysym(mac.keysym) || isLockKeysym(mac.keysym))
            return true;
        out << mac;
        return true;
    }
    if (mac.keysym == 0) {
        out << mac; // a made-up event: its key code and characters tell the key
        return true;
    }
    if (isLockKeysym(mac.keysym)) {
        mSilentKeys.insert(hardware);
        return true;
    }
    quint32 composed = 0;
    QString text;
    switch (composer().feed(event.nativeVirtualKey(), composed, text)) {
    case DeadKeyComposer::Silent:
        mSilentKeys.insert(hardware);
        return true;
    case DeadKeyComposer::Composed:
        mac.keysym = composed;
        mac.characters = text;
        break;
    case DeadKeyComposer::Passed:
        if (isDeadKeysym(mac.keysym)) {
            // Without compose rules a dead key still types nothing.
            mSilentKeys.insert(hardware);
            return true;
        }
        break;
    }
    out << mac;
    return true;
}

} // namespace platform
