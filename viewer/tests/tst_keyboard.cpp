// Keysym tables, special keys, the key-event filter and the screen's keys.
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbKeyMapping.h"
#include "viewer/tests/KeyEventSink.h"
#include "viewer/window/CocoaEventFilter.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/SpecialKeys.h"

#include <QKeyEvent>
#include <QTest>

using namespace FenViewer::RfbMessages::SendKeyEventClientMessage;
Q_DECLARE_METATYPE(SentKey)

namespace {
// Hands the filter's events to a screen widget, as the window does.
struct ScreenReceiver : INativeEventCallback {
    FenViewWidget* screen = nullptr;
    int received = 0;
    bool nativeEvent(const QByteArray& type, void* message, long*) override
    {
        if (type != "CocoaKeyEvent")
            return false;
        ++received;
        auto* event = static_cast<CocoaKeyEvent*>(message);
        screen->processNativeEvent(event);
        delete event;
        return true;
    }
};
} // namespace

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
        QTest::newRow("Delete") << 51 << 0 << 0xFF08u;
        QTest::newRow("Escape") << 53 << 0x1B << 0xFF1Bu;
        QTest::newRow("Command") << 55 << 0 << 0xFFEBu;
        QTest::newRow("right Command") << 54 << 0 << 0xFFECu;
        QTest::newRow("Caps Lock never sent") << 57 << 0 << 0u;
        QTest::newRow("Fn") << 63 << 0 << 0x08F6u;
        QTest::newRow("keypad 7") << 89 << int('7') << 0xFFB7u;
        QTest::newRow("keypad 8") << 91 << int('8') << 0xFFB8u;
        QTest::newRow("F1") << 122 << 0 << 0xFFBEu;
        QTest::newRow("F12") << 111 << 0 << 0xFFC9u;
        QTest::newRow("forward delete") << 117 << 0 << 0xFFFFu;
        QTest::newRow("Up") << 126 << 0 << 0xFF52u;
        QTest::newRow("letter uses its character") << 0 << int('a') << 0x61u;
        QTest::newRow("no character") << 0 << 0 << 0u;
        QTest::newRow("e acute") << 14 << 0xE9 << 0xE9u;
        QTest::newRow("u umlaut") << 32 << 0xFC << 0xFCu;
        QTest::newRow("sharp s") << 1 << 0xDF << 0xDFu;
        QTest::newRow("capital E acute") << 14 << 0xC9 << 0xC9u;
        QTest::newRow("C1 control") << 10 << 0x85 << 0u;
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
        QTest::newRow("Windows keeps Command local") << int(Windows) << false << onlyA;
        QTest::newRow("Mac sends Command") << int(MacOs) << false << commandA;
    }
    void filterToScreen()
    {
        QFETCH(int, os);
        QFETCH(bool, specialKeys);
        QFETCH(QList<SentKey>, expected);
        FenViewWidget screen;
        screen.setRemoteOsType(RemoteOsType(os));
        screen.slotConnectionState(true);
        QList<QByteArray> sent;
        connect(&screen, &FenViewWidget::sendMessage, [&](const QByteArray& m) { sent.append(m); });
        ScreenReceiver receiver;
        receiver.screen = &screen;
        CocoaEventFilter filter(&receiver, &screen);
        filter.setSpecialKeys(specialKeys);
        QKeyEvent metaDown(QEvent::KeyPress, Qt::Key_Meta, Qt::MetaModifier);
        QKeyEvent aDown(QEvent::KeyPress, Qt::Key_A, Qt::MetaModifier, QStringLiteral("a"));
        QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::MetaModifier, QStringLiteral("a"));
        QKeyEvent metaUp(QEvent::KeyRelease, Qt::Key_Meta, Qt::NoModifier);
        for (QKeyEvent* e : {&metaDown, &aDown, &aUp, &metaUp})
            QVERIFY(filter.eventFilter(&screen, e));
        QCOMPARE(keysOf(sent), expected);
        QCOMPARE(filter.modifierFlags(), 0u);
    }

    void latin1AndControlKeys()
    {
        FenViewWidget screen;
        screen.slotConnectionState(true);
        QList<QByteArray> sent;
        connect(&screen, &FenViewWidget::sendMessage, [&](const QByteArray& m) { sent.append(m); });
        ScreenReceiver receiver;
        receiver.screen = &screen;
        CocoaEventFilter filter(&receiver, &screen);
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
        const QList<SentKey> expected {{true, 0xE9},   {false, 0xE9},   {true, 0xDF}, {false, 0xDF},
                                       {true, 0xFF0D}, {false, 0xFF0D}, {true, 0x63}, {false, 0x63}};
        QCOMPARE(keysOf(sent), expected);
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
        sent.clear();
        screen.resetRemoteKeyboard();
        const QList<SentKey> expected {{false, 0xE9}, {false, 0xFFE3}};
        QCOMPARE(keysOf(sent), expected);
        sent.clear();
        screen.resetRemoteKeyboard();
        QVERIFY(sent.isEmpty());
    }

    void capturedKeysAndFunctionFlag()
    {
        FenViewWidget screen;
        screen.setRemoteOsType(MacOs);
        screen.slotConnectionState(true);
        QList<QByteArray> sent;
        connect(&screen, &FenViewWidget::sendMessage, [&](const QByteArray& m) { sent.append(m); });
        ScreenReceiver receiver;
        receiver.screen = &screen;
        CocoaEventFilter filter(&receiver, &screen);
        // A native Tab while the capture is on is left to the capture.
        filter.setSpecialKeys(true);
        QVERIFY(filter.isInputManagerActive());
        platform::MacKeyEvent tab;
        tab.type = platform::MacKeyEvent::KeyDown;
        tab.keyCode = 48;
        tab.characters = QStringLiteral("\t");
        QVERIFY(filter.processMacEvent(tab));
        QCOMPARE(receiver.received, 0);
        filter.hidKeyboardCallback(7, 43, true);  // the capture delivers it
        filter.hidKeyboardCallback(7, 43, false);
        filter.hidKeyboardCallback(7, 4, true);   // A without Command: not captured
        QCOMPARE(keysOf(sent), (QList<SentKey> {{true, 0xFF09}, {false, 0xFF09}}));
        // Fn toggles the Function bit.
        platform::MacKeyEvent fn;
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
        filter.setFullScreen(true);
        QCOMPARE(platform::HidKeyboard::presentationOptions(), 0x40Au);
    }
};

KV_TEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
