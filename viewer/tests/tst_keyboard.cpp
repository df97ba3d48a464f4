// Keysym tables, special keys, the key-event filter and the screen's keys.
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbKeyMapping.h"
#include "viewer/tests/KeyEventSink.h"
#include "viewer/window/CocoaEventFilter.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/SpecialKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

using namespace FenViewer::RfbMessages::SendKeyEventClientMessage;
// Checks how key input becomes the keysym messages sent to the remote side. The table tests call
// the lookup functions directly; most others drive a FilteredScreen, where CocoaEventFilter turns
// toolkit or native events into CocoaKeyEvents, ScreenReceiver hands them to FenViewWidget, and
// the widget emits sendMessage. The bytes of those messages collect in a list, which keysOf turns
// into SentKey entries of down flag and keysym for comparison. Order counts in these lists, and
// each press needs its release, or the key would stay down on the remote side.
Q_DECLARE_METATYPE(SentKey)

namespace {
// One toolkit event: a key press or release, or an input method's commit
// (InputMethod, with the commit as text). Hardware code and keysym are those
// of a real key, 0 for a made-up one.
struct Step {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 hardware = 0;
    quint32 keysym = 0;
};
using Steps = QList<Step>;

// Hands the filter's events to a screen widget, as the window does.
struct ScreenReceiver : INativeEventCallback {
    FenViewWidget* screen = nullptr;
    int received = 0;
    bool nativeEvent(const QByteArray& type, void* message, long*) override
    {
        // The message is an untyped pointer, so the type name has to be checked before the cast
        // below.
        if (type != "CocoaKeyEvent")
            return false;
        ++received;
        auto* event = static_cast<CocoaKeyEvent*>(message);
        screen->processNativeEvent(event);
        // The receiver owns the event it is handed: the screen only uses it during the call above,
        // and it is freed here.
        delete event;
        return true;
    }
};

// A connected screen fed by a key-event filter, as in the window; `sent`
// holds the messages the screen sent.
struct FilteredScreen {
    // The tests unpack this struct with structured bindings, which go by declaration order:
    // screen, sent, receiver, filter. Reordering the members would silently rename them there. The
    // filter also takes pointers to the receiver and the screen, so it comes last and is destroyed
    // first.
    FenViewWidget screen;
    QList<QByteArray> sent;
    ScreenReceiver receiver;
    CocoaEventFilter filter {&receiver, &screen};
    explicit FilteredScreen(RemoteOsType os = Windows)
    {
        screen.setRemoteOsType(os);
        // The state is set before sendMessage is connected, so anything sent on connecting stays
        // out of the recorded list.
        screen.slotConnectionState(true);
        QObject::connect(&screen, &FenViewWidget::sendMessage, [this](const QByteArray& m) { sent.append(m); });
        // The receiver's screen is null until here, so no event may pass through the filter
        // earlier.
        receiver.screen = &screen;
    }
};
} // namespace
Q_DECLARE_METATYPE(Steps)

class TstKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void keysymTable_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("ch");
        QTest::addColumn<uint>("keysym");
        QTest::newRow("Return") << 36 << 0 << 0xFF0Du;
        QTest::newRow("Tab") << 48 << 0 << 0xFF09u;
        QTest::newRow("Space") << 49 << 0x20 << 0x20u;
        // The Mac's Delete key erases backwards and so maps to BackSpace, 0xFF08; the forward
        // delete row below is the one that gives 0xFFFF.
        QTest::newRow("Delete") << 51 << 0 << 0xFF08u;
        QTest::newRow("Escape") << 53 << 0x1B << 0xFF1Bu;
        QTest::newRow("Command") << 55 << 0 << 0xFFEBu;
        QTest::newRow("right Command") << 54 << 0 << 0xFFECu;
        QTest::newRow("Caps Lock never sent") << 57 << 0 << 0u;
        QTest::newRow("Fn") << 63 << 0 << 0x08F6u;
        // The key code wins over the character here: '7' alone would give 0x37, but code 89 gives
        // the keypad keysym 0xFFB7.
        QTest::newRow("keypad 7") << 89 << int('7') << 0xFFB7u;
        QTest::newRow("keypad 8") << 91 << int('8') << 0xFFB8u;
        QTest::newRow("F1") << 122 << 0 << 0xFFBEu;
        QTest::newRow("F12") << 111 << 0 << 0xFFC9u;
        QTest::newRow("forward delete") << 117 << 0 << 0xFFFFu;
        QTest::newRow("Up") << 126 << 0 << 0xFF52u;
        QTest::newRow("letter uses its character") << 0 << int('a') << 0x61u;
        QTest::newRow("no character") << 0 << 0 << 0u;
        // From 0xA0 to 0xFF a Latin-1 character is its own keysym, so é stays 0xE9. The range 0x80
        // to 0x9F holds control codes, and 0x85 below gives 0.
        QTest::newRow("e acute") << 14 << 0xE9 << 0xE9u;
        QTest::newRow("u umlaut") << 32 << 0xFC << 0xFCu;
        QTest::newRow("sharp s") << 1 << 0xDF << 0xDFu;
        QTest::newRow("capital E acute") << 14 << 0xC9 << 0xC9u;
        QTest::newRow("C1 control") << 10 << 0x85 << 0u;
        // Outside Latin-1 the keysym differs from the code point and comes from a table: U+0104
        // becomes 0x01A1. A character without an entry, such as U+4E2D, gives 0, meaning no
        // keysym.
        QTest::newRow("A ogonek") << 10 << 0x0104 << 0x01A1u;
        QTest::newRow("L stroke") << 10 << 0x0141 << 0x01A3u;
        QTest::newRow("Cyrillic be") << 10 << 0x0431 << 0x06C2u;
        QTest::newRow("Greek alpha") << 10 << 0x03B1 << 0x07E1u;
        QTest::newRow("Hebrew alef") << 10 << 0x05D0 << 0x0CE0u;
        QTest::newRow("logical and, later pair") << 10 << 0x2227 << 0x0BA9u;
        QTest::newRow("box vertical, later pair") << 10 << 0x2502 << 0x09F8u;
        QTest::newRow("white circle, later pair") << 10 << 0x25CB << 0x0BCFu;
        QTest::newRow("euro") << 10 << 0x20AC << 0x20ACu;
        QTest::newRow("CJK has none") << 10 << 0x4E2D << 0u;
    }
    void keysymTable()
    {
        QFETCH(int, keyCode);
        QFETCH(int, ch);
        QFETCH(uint, keysym);
        QCOMPARE(GetMacRfbKeyMapping(unsigned(keyCode), ushort(ch)), keysym);
        QVERIFY(unicodeTableSize() > 700);
    }

    void specialKeyTables()
    {
        using namespace special_keys;
        int pairs = 0;
        for (uint32_t key = 0; key < 256; ++key)
            if (g_key2scan[key]) {
                ++pairs;
                QCOMPARE(getKey(getScan(key)), key); // both tables describe the same pairs
            }
        // Adding or removing a pair in the tables means changing this count too.
        QCOMPARE(pairs, 67);
        QVERIFY(!isKeySpecial(0, 0));                      // A only with Command
        QVERIFY(isKeySpecial(0, kCommandCondition));
        QVERIFY(isKeySpecial(48, 0));                      // Tab always
        QVERIFY(!isKeySpecial(96, 0));                     // F5 with Function
        QVERIFY(isKeySpecial(96, kFunctionCondition));
        QCOMPARE(getScanFlags(62), kFunctionCondition);    // F5's usage
        QVERIFY(isScanSpecial(43, 0));
    }

    void filterToScreen_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<bool>("specialKeys");
        QTest::addColumn<QList<SentKey>>("expected");
        const QList<SentKey> commandA {{true, 0xFFEB}, {true, 0x61}, {false, 0x61}, {false, 0xFFEB}};
        const QList<SentKey> onlyA {{true, 0x61}, {false, 0x61}};
        // Both rows replay the same four events. For a Windows remote the Command press and
        // release vanish and only the A goes out; for a Mac all four are sent in order.
        QTest::newRow("Windows keeps Command local") << int(Windows) << false << onlyA;
        QTest::newRow("Mac sends Command") << int(MacOs) << false << commandA;
    }
    void filterToScreen()
    {
        QFETCH(int, os);
        QFETCH(bool, specialKeys);
        QFETCH(QList<SentKey>, expected);
        FilteredScreen rig {RemoteOsType(os)};
        auto& [screen, sent, receiver, filter] = rig;
        filter.setSpecialKeys(specialKeys);
        QKeyEvent metaDown(QEvent::KeyPress, Qt::Key_Meta, Qt::MetaModifier);
        QKeyEvent aDown(QEvent::KeyPress, Qt::Key_A, Qt::MetaModifier, QStringLiteral("a"));
        QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::MetaModifier, QStringLiteral("a"));
        QKeyEvent metaUp(QEvent::KeyRelease, Qt::Key_Meta, Qt::NoModifier);
        // The filter has to claim every event, including a Command key that it or the screen then
        // keeps from the remote side.
        for (QKeyEvent* e : {&metaDown, &aDown, &aUp, &metaUp})
            QVERIFY(filter.eventFilter(&screen, e));
        QCOMPARE(keysOf(sent), expected);
        // The Meta release must clear the tracked flags, or later keys would still count as typed
        // with Command.
        QCOMPARE(filter.modifierFlags(), 0u);
    }

    void latin1AndControlKeys()
    {
        FilteredScreen rig;
        auto& [screen, sent, receiver, filter] = rig;
        const auto click = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
            QKeyEvent down(QEvent::KeyPress, key, mods, text);
            QKeyEvent up(QEvent::KeyRelease, key, mods, text);
            filter.eventFilter(&screen, &down);
            filter.eventFilter(&screen, &up);
        };
        click(Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
        click(Qt::Key_ssharp, Qt::NoModifier, QStringLiteral("ß"));
        click(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        click(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")); // Control+C types "c"
        click(Qt::Key_CapsLock, Qt::NoModifier, QString());
        // Five clicks give four pairs: Caps Lock sends nothing. Control+C goes out as the letter
        // 0x63, not as the control character 0x03 in the event's text.
        const QList<SentKey> expected {{true, 0xE9},   {false, 0xE9},   {true, 0xDF}, {false, 0xDF},
                                       {true, 0xFF0D}, {false, 0xFF0D}, {true, 0x63}, {false, 0x63}};
        QCOMPARE(keysOf(sent), expected);
    }

    void toolkitSequences_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QList<SentKey>>("expected");
        const auto down = QEvent::KeyPress;
        const auto up = QEvent::KeyRelease;
        const auto shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers none;
        // Shift goes up first, so the release of A carries "a". It still has to go out as 0x41,
        // the keysym that was pressed; releasing 0x61 would leave 0x41 held on the remote side.
        QTest::newRow("a release goes as its press")
            << Steps {{down, Qt::Key_Shift, shift, {}}, {down, Qt::Key_A, shift, "A"}, {up, Qt::Key_Shift, none, {}},
                      {up, Qt::Key_A, none, "a"}}
            << QList<SentKey> {{true, 0xFFE1}, {true, 0x41}, {false, 0xFFE1}, {false, 0x41}};
        // xdotool binds a spare key for a character and takes it away
        // before the release is read.
        QTest::newRow("a release of a key that lost its symbol goes as its press")
            << Steps {{down, Qt::Key_Adiaeresis, none, QStringLiteral("\u00C4"), 8, 0xC4}, {up, 0, none, {}, 8, 0}}
            << QList<SentKey> {{true, 0xC4}, {false, 0xC4}};
        QTest::newRow("a release without its press sends nothing")
            << Steps {{up, Qt::Key_E, none, "e"}, {up, Qt::Key_Shift, none, {}}} << QList<SentKey> {};
        // A commit has no key events of its own, so each character becomes a press and a release:
        // 0xEA down and up, then 0x20AC down and up.
        QTest::newRow("a commit types each character")
            << Steps {{QEvent::InputMethod, 0, none, QStringLiteral("\u00EA\u20AC")}}
            << QList<SentKey> {{true, 0xEA}, {false, 0xEA}, {true, 0x20AC}, {false, 0x20AC}};
        // The dead circumflex, 0xFE52, sends nothing itself. It waits for the e and turns it into
        // ê, 0xEA, for the press and the release alike.
        QTest::newRow("a dead key composes with the next key")
            << Steps {{down, Qt::Key_Dead_Circumflex, none, {}, 49, 0xFE52},
                      {up, Qt::Key_Dead_Circumflex, none, {}, 49, 0xFE52},
                      {down, Qt::Key_E, none, "e", 26, 0x65},
                      {up, Qt::Key_E, none, "e", 26, 0x65}}
            << QList<SentKey> {{true, 0xEA}, {false, 0xEA}};
        QTest::newRow("a lock key sends nothing")
            << Steps {{down, Qt::Key_NumLock, none, {}, 77, 0xFF7F}, {up, Qt::Key_NumLock, none, {}, 77, 0xFF7F},
                      {down, Qt::Key_7, Qt::KeypadModifier, "7", 79, 0xFFB7},
                      {up, Qt::Key_7, Qt::KeypadModifier, "7", 79, 0xFFB7}}
            << QList<SentKey> {{true, 0xFFB7}, {false, 0xFFB7}};
    }
    void toolkitSequences()
    {
        QFETCH(Steps, steps);
        QFETCH(QList<SentKey>, expected);
        FilteredScreen rig;
        auto& [screen, sent, receiver, filter] = rig;
        for (const Step& step : steps) {
            if (step.type == QEvent::InputMethod) {
                QInputMethodEvent commit;
                commit.setCommitString(step.text);
                QVERIFY(filter.eventFilter(&screen, &commit));
                continue;
            }
            QKeyEvent key(step.type, step.key, step.modifiers, step.hardware, step.keysym, 0, step.text);
            QVERIFY(filter.eventFilter(&screen, &key));
        }
        QCOMPARE(keysOf(sent), expected);
        // Whatever the sequence, no keysym may remain marked as held once its last event is
        // through.
        QVERIFY(screen.pressedKeySyms().isEmpty());
    }

    void resetReleasesPressedKeysyms()
    {
        FenViewWidget screen;
        screen.slotConnectionState(true);
        QList<QByteArray> sent;
        connect(&screen, &FenViewWidget::sendMessage, [&](const QByteArray& m) { sent.append(m); });
        screen.onRfbKeySymEvent(0xFFE3, true); // Control
        screen.onRfbKeySymEvent(0xE9, true);   // é
        screen.onRfbKeySymEvent(0x61, true);
        screen.onRfbKeySymEvent(0x61, false);
        // Drops the four messages of the setup, so that only what the reset sends is compared. The
        // 0x61 was already released and must not be released again.
        sent.clear();
        screen.resetRemoteKeyboard();
        const QList<SentKey> expected {{false, 0xE9}, {false, 0xFFE3}};
        QCOMPARE(keysOf(sent), expected);
        sent.clear();
        // The first reset also forgets the held keysyms, so a second one has nothing left to
        // release.
        screen.resetRemoteKeyboard();
        QVERIFY(sent.isEmpty());
    }

    void capturedKeysAndFunctionFlag()
    {
        FilteredScreen rig(MacOs);
        auto& [screen, sent, receiver, filter] = rig;
        // A native Tab while the capture is on is left to the capture.
        filter.setSpecialKeys(true);
        QVERIFY(filter.isInputManagerActive());
        platform::MacKeyEvent tab;
        tab.type = platform::MacKeyEvent::KeyDown;
        tab.keyCode = 48;
        tab.characters = QStringLiteral("\t");
        // The filter claims the event although it passes nothing on, so the receiver's count stays
        // at 0.
        QVERIFY(filter.processMacEvent(tab));
        QCOMPARE(receiver.received, 0);
        filter.hidKeyboardCallback(7, 43, true);  // the capture delivers it
        filter.hidKeyboardCallback(7, 43, false);
        filter.hidKeyboardCallback(7, 4, true);   // A without Command: not captured
        // The whole list is compared, so this also proves that Tab arrives once rather than from
        // both routes, and that the uncaptured A leaves no trace.
        QCOMPARE(keysOf(sent), (QList<SentKey> {{true, 0xFF09}, {false, 0xFF09}}));
        // Fn toggles the Function bit.
        platform::MacKeyEvent fn;
        // Fn arrives as a flags change, not as a key down or up, so the modifier flags of the
        // event tell whether it is held.
        fn.type = platform::MacKeyEvent::FlagsChanged;
        fn.keyCode = 63;
        fn.modifierFlags = platform::MacModifier::Function;
        filter.processMacEvent(fn);
        QVERIFY(filter.modifierFlags() & platform::MacModifier::Function);
        fn.modifierFlags = 0;
        filter.processMacEvent(fn);
        QVERIFY(!(filter.modifierFlags() & platform::MacModifier::Function));
        filter.setSpecialKeys(false);
        QVERIFY(!filter.isInputManagerActive());
        QCOMPARE(platform::HidKeyboard::presentationOptions(), 0u);
        // Full screen alone sets the presentation options: special keys were switched off just
        // above, and the value was still 0 before this call.
        filter.setFullScreen(true);
        QCOMPARE(platform::HidKeyboard::presentationOptions(), 0x40Au);
    }
};

KV_TEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
