// Keyboard layouts end to end: under an X server, the viewer window connected
// to a libvncserver peer; setxkbmap switches the layout, xdotool presses keys
// by their hardware code, and the peer records the keysyms that arrive with
// their down flags, in order.
#include "jobs/link/LumovLink.h"
#include "testsupport/TestMain.h"
#include "testsupport/XDesktop.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/tests/KeyEventSink.h"
#include "viewer/tests/LoopbackServices.h"
#include "viewer/tests/PipeTransport.h"
#include "viewer/tests/VncPeer.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace FenViewer;

namespace {

// F9 after every case: the case is over when its release reaches the peer.
constexpr int kEndKeyCode = 75;
constexpr quint32 kEndKeysym = 0xFFC6;
// A step of the key script that takes the focus from the viewer.
const QString kBlur = QStringLiteral("blur");
// A step that waits until the viewer sent every key pressed before it: it
// presses F10 and waits for its release at the peer.
const QString kSync = QStringLiteral("sync");
constexpr int kSyncKeyCode = 76;
constexpr quint32 kSyncKeysym = 0xFFC7;
// "bind=8:c4,c4" gives the key of hardware code 8 these keysyms (hex, one a
// level); "bind=8:" takes its symbols away again.
const QString kBind = QStringLiteral("bind=");

// "+ffe1 +41 -41 -ffe1": keysyms in hex, pressed (+) or released (-).
QList<SentKey> keys(const QString& script)
{
    QList<SentKey> list;
    for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append({word.startsWith(QLatin1Char('+')), word.mid(1).toUInt(nullptr, 16)});
    return list;
}

QString describe(const QList<SentKey>& list)
{
    QStringList words;
    for (const SentKey& key : list)
        words << (key.down ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(key.keysym, 16);
    return words.join(QLatin1Char(' '));
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
        return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(SentKey)

class TstKeyboardLayouts : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<VncPeer> mPeer;
    std::unique_ptr<FenViewerWindow> mWindow;
    std::unique_ptr<QWidget> mElsewhere;

    FenViewWidget* screen() const { return mWindow->screenWidget(); }

    bool focusViewer()
    {
        mWindow->activateWindow();
        return QTest::qWaitForWindowActive(mWindow.get(), 10000)
               && QTest::qWaitFor([this] { return screen()->hasFocus(); }, 5000);
    }

    // Takes the peer's key events into `received` until the release of
    // `keysym` is among them; false when it did not come.
    bool awaitRelease(quint32 keysym, QList<SentKey>& received)
    {
        return QTest::qWaitFor(
            [&] {
                for (const PeerEvent& event : mPeer->take())
                    if (event.kind == 1)
                        received.append({event.a != 0, quint32(event.b)});
                return received.contains(SentKey {false, keysym});
            },
            15000);
    }

    // Presses the keys of the script ("keydown 50 key 38 blur keyup 50 ..."),
    // then the end key; `received` are the keys the peer got before the end
    // key, without the sync key's. False when a tool failed or the end key
    // did not arrive.
    bool type(const QString& script, QList<SentKey>& received)
    {
        mPeer->take();
        QStringList part;
        const auto press = [&] {
            const bool ok = part.isEmpty() || run(QStringLiteral("xdotool"), part);
            part.clear();
            return ok;
        };
        for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word == kBlur) {
                if (!press())
                    return false;
                mElsewhere->activateWindow();
                if (!QTest::qWaitForWindowActive(mElsewhere.get(), 10000))
                    return false;
            } else if (word == kSync) {
                if (!press() || !run(QStringLiteral("xdotool"), {"key", QString::number(kSyncKeyCode)})
                    || !awaitRelease(kSyncKeysym, received))
                    return false;
            } else if (word.startsWith(kBind)) {
                const QString binding = word.mid(kBind.size());
                QVector<quint32> levels;
                for (const QString& keysym : binding.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                    levels.append(keysym.toUInt(nullptr, 16));
                if (!press() || !testsupport::bindKey(binding.section(QLatin1Char(':'), 0, 0).toInt(), levels))
                    return false;
            } else {
                part << word;
            }
        }
        if (!press() || !focusViewer() || !run(QStringLiteral("xdotool"), {"key", QString::number(kEndKeyCode)}))
            return false;
        const bool ended = awaitRelease(kEndKeysym, received);
        received.removeAll(SentKey {true, kSyncKeysym});
        received.removeAll(SentKey {false, kSyncKeysym});
        const int end = received.indexOf(SentKey {true, kEndKeysym});
        received = received.mid(0, end);
        return ended && end >= 0;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (its own, with the xcb platform)");
        for (const char* tool : {"setxkbmap", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        testviewer::keepViewerTrafficOnLoopback();
        mPeer = std::make_unique<VncPeer>();
        mWindow = std::make_unique<FenViewerWindow>();
        const int fd = mPeer->viewerFd;
        mWindow->rfbHandler()->setTransportFactory([fd] { return new PipeTransport(fd); });
        mWindow->setData(LumovLink(QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.xmpp.example")),
                         settings::XmppOptions());
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        QTRY_VERIFY_WITH_TIMEOUT(mWindow->isRfbActive(), 20000);
        mElsewhere = std::make_unique<QWidget>();
        mElsewhere->setGeometry(600, 600, 100, 100);
        mElsewhere->show();
        QVERIFY(QTest::qWaitForWindowExposed(mElsewhere.get()));
        QVERIFY(focusViewer());
    }

    void cleanupTestCase()
    {
        if (mWindow)
            mWindow->close();
        mWindow.reset();
        mElsewhere.reset();
        mPeer.reset();
    }

    void layouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        // Dead keys composed by the toolkit's input method, or arriving as
        // keys when no input method is in the way.
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* layout, const char* variant, bool inputMethod,
                            const char* script, const char* expected) {
            QTest::newRow(name) << layout << variant << inputMethod << script << expected;
        };
        // Hardware codes: 10-19 digit row, 20 minus, 23 Tab, 24-34 top letter row, 37 Control_L,
        // 38-48 middle row, 49 left of 1, 50 Shift_L, 51 right of the middle row, 52-61 bottom row,
        // 64 Alt_L, 65 space, 66 Caps Lock, 77 Num Lock, 79 keypad 7, 87 keypad 1, 108 right Alt.
        row("us letters and Shift", "us", "", true, "key 38 keydown 50 key 38 keyup 50", "+61 -61 +ffe1 +41 -41 -ffe1");
        row("us Shift let go before the letter", "us", "", true, "keydown 50 keydown 38 keyup 50 keyup 38",
            "+ffe1 +41 -ffe1 -41");
        row("us Ctrl+c", "us", "", true, "keydown 37 key 54 keyup 37", "+ffe3 +63 -63 -ffe3");
        row("us right Alt is Alt_R", "us", "", true, "keydown 108 key 24 keyup 108", "+ffea +71 -71 -ffea");
        row("us Shift+Alt is Alt", "us", "", true, "keydown 50 key 64 keyup 50", "+ffe1 +ffe9 -ffe9 -ffe1");
        row("us Shift+Tab is Tab", "us", "", true, "keydown 50 key 23 keyup 50", "+ffe1 +ff09 -ff09 -ffe1");
        row("us Caps Lock types nothing", "us", "", true, "key 66 key 38 key 66", "+41 -41");
        row("us keypad, Num Lock off", "us", "", true, "key 79 key 87", "+ff95 -ff95 +ff9c -ff9c");
        row("us keypad, Num Lock on", "us", "", true, "key 77 key 79 key 87 key 77", "+ffb7 -ffb7 +ffb1 -ffb1");
        row("us key held while the focus leaves", "us", "", true, "keydown 50 keydown 38 blur keyup 38 keyup 50",
            "+ffe1 +41 -41 -ffe1");

        row("de letters", "de", "", true, "key 29 key 52 key 48 key 47 key 34 key 20",
            "+7a -7a +79 -79 +e4 -e4 +f6 -f6 +fc -fc +df -df");
        row("de Ctrl+z", "de", "", true, "keydown 37 key 29 keyup 37", "+ffe3 +7a -7a -ffe3");
        row("de AltGr+q", "de", "", true, "keydown 108 key 24 keyup 108", "+fe03 +40 -40 -fe03");
        row("de AltGr held while the focus leaves", "de", "", true, "keydown 108 keydown 24 blur keyup 24 keyup 108",
            "+fe03 +40 -40 -fe03");
        row("de dead key and e", "de", "", true, "key 49 key 26", "+ea -ea");
        row("de dead key and e, as keys", "de", "", false, "key 49 key 26", "+ea -ea");
        row("de dead key and space", "de", "", true, "key 49 key 65", "+5e -5e");
        row("de dead key and space, as keys", "de", "", false, "key 49 key 65", "+5e -5e");
        row("de dead key and Shift+e, as keys", "de", "", false, "key 49 keydown 50 key 26 keyup 50",
            "+ffe1 +ca -ca -ffe1");
        row("de dead key and q compose nothing", "de", "", true, "key 49 key 24", "+71 -71");
        row("de dead key and q compose nothing, as keys", "de", "", false, "key 49 key 24", "+71 -71");

        row("fr letters", "fr", "", true, "key 24 key 38 key 25 key 52 key 47",
            "+61 -61 +71 -71 +7a -7a +77 -77 +6d -6d");
        row("fr digit row", "fr", "", true, "key 10 key 11 key 16 key 18 key 19",
            "+26 -26 +e9 -e9 +e8 -e8 +e7 -e7 +e0 -e0");
        row("fr digits on Shift", "fr", "", true, "keydown 50 key 10 key 19 keyup 50", "+ffe1 +31 -31 +30 -30 -ffe1");
        row("fr AltGr+0", "fr", "", true, "keydown 108 key 19 keyup 108", "+fe03 +40 -40 -fe03");
        row("fr dead key and e", "fr", "", true, "key 34 key 26", "+ea -ea");
        row("fr dead key and e, as keys", "fr", "", false, "key 34 key 26", "+ea -ea");

        row("gb shifted digits", "gb", "", true, "keydown 50 key 11 key 12 keyup 50", "+ffe1 +22 -22 +a3 -a3 -ffe1");
        row("gb hash key", "gb", "", true, "key 51", "+23 -23");
        row("gb AltGr+4", "gb", "", true, "keydown 108 key 13 keyup 108", "+fe03 +20ac -20ac -fe03");

        row("us intl dead acute and e", "us", "intl", true, "key 48 key 26", "+e9 -e9");
        row("us intl dead acute and e, as keys", "us", "intl", false, "key 48 key 26", "+e9 -e9");
        row("us intl dead acute and space", "us", "intl", true, "key 48 key 65", "+27 -27");
        row("us intl dead acute and space, as keys", "us", "intl", false, "key 48 key 65", "+27 -27");
        row("us intl AltGr+q", "us", "intl", true, "keydown 108 key 24 keyup 108", "+fe03 +e4 -e4 -fe03");

        // Capitals that no key of the layout has. A key of the capital alone,
        // as xdotool's type binds one, types its lower case: X reads a single
        // keysym as a letter's lower and upper case. On both levels it types
        // the capital without Shift. The sync lets the viewer read the key
        // before its binding goes; xdotool reads "8" as the digit's key, "08"
        // as hardware code 8, which no key of the layouts has.
        row("us key of a capital alone", "us", "", true, "bind=8:c4 key 08 sync bind=8:", "+e4 -e4");
        row("us key of a capital on both levels", "us", "", true, "bind=8:c4,c4 key 08 sync bind=8:", "+c4 -c4");
        row("us key of a capital on both levels, as keys", "us", "", false, "bind=8:c9,c9 key 08 sync bind=8:",
            "+c9 -c9");
        // xdotool takes the binding away before the release is read.
        row("us key whose symbol went while it was held", "us", "", true,
            "bind=8:c4,c4 keydown 08 sync bind=8: keyup 08", "+c4 -c4");
        row("de Shift and the umlaut keys", "de", "", true, "keydown 50 key 47 key 48 key 34 keyup 50",
            "+ffe1 +d6 -d6 +c4 -c4 +dc -dc -ffe1");
    }
    void layouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(bool, inputMethod);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QStringList arguments {QStringLiteral("-layout"), layout};
        if (!variant.isEmpty())
            arguments << QStringLiteral("-variant") << variant;
        QVERIFY(run(QStringLiteral("setxkbmap"), arguments));
        screen()->setAttribute(Qt::WA_InputMethodEnabled, inputMethod);
        QList<SentKey> received;
        const bool typed = type(script, received);
        screen()->setAttribute(Qt::WA_InputMethodEnabled, true);
        QVERIFY2(typed, qPrintable(describe(received)));
        QCOMPARE(describe(received), describe(keys(expected)));
        QVERIFY(screen()->pressedKeySyms().isEmpty());
    }

    // The actions' key sequences do not depend on the local layout.
    void keySequences_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Ctrl+Alt+Del") << QByteArray("slotActionSendCtrlAltDel")
                                      << "+ffe3 +ffe9 +ffff -ffff -ffe9 -ffe3";
        QTest::newRow("Ctrl+Esc") << QByteArray("slotActionSendCtrlEsc") << "+ffe3 +ff1b -ff1b -ffe3";
        QTest::newRow("Win+L") << QByteArray("slotActionSendWinLock") << "+ffeb +4c -4c -ffeb";
    }
    void keySequences()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, expected);
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("fr")}));
        mPeer->take();
        QVERIFY(QMetaObject::invokeMethod(mWindow.get(), slot.constData()));
        const QList<SentKey> want = keys(expected);
        QList<SentKey> received;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const PeerEvent& event : mPeer->take())
                    if (event.kind == 1)
                        received.append({event.a != 0, quint32(event.b)});
                return received.size() >= want.size();
            }(),
            15000);
        QCOMPARE(describe(received), describe(want));
    }
};

KV_TEST_MAIN(TstKeyboardLayouts)
#include "tst_keyboardlayouts.moc"
