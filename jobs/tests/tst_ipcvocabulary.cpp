/*
 * Checks the text form of IPC commands, a name and a value joined by a colon, in both directions,
 * along with the fixed strings and numbers that go into it. The parsing, formatting and connection
 * type tests are table-driven: Qt Test runs the slot once for each row that its `_data` partner
 * adds. Expected values are written as literals, so a changed constant fails here.
 */
#include "jobs/ipc/CommandParser.h"
#include "jobs/ipc/IPCArg.h"
#include "jobs/ipc/IPCCommand.h"
#include "jobs/ipc/IPCCommands.h"
#include "jobs/ipc/ViewerConnectionType.h"
#include "testsupport/TestMain.h"

class TestIpcVocabulary : public QObject
{
    Q_OBJECT
private slots:
    void parseCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Only the first colon separates, and both halves are trimmed: the name becomes START
        // while the value keeps the colon inside b:c, so JSON survives.
        QTest::newRow("value with colons") << " START : {\"a\":\"b:c\"} " << "START" << "{\"a\":\"b:c\"}";
        QTest::newRow("no colon") << "  READY " << "READY" << "";
        QTest::newRow("empty value") << "READY:" << "READY" << "";
        QTest::newRow("empty text") << "" << "" << "";
        QTest::newRow("only a colon") << ":" << "" << "";
        QTest::newRow("decimal value") << "ABOUT_TO_CLOSE:2" << "ABOUT_TO_CLOSE" << "2";
    }
    void parseCommand()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // Index 0 asks for the name and 1 for the value. The constructor below must split the same
        // text identically.
        QCOMPARE(CommandParser::parseCommand(text, 0).toString(), name);
        QCOMPARE(CommandParser::parseCommand(text, 1).toString(), value);
        const IPCCommand command(text);
        QCOMPARE(command.name(), name);
        QCOMPARE(command.value().toString(), value);
    }

    void toQString_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // An invalid QVariant still yields the trailing colon, the same text as an empty string
        // gives.
        QTest::newRow("no value") << "READY" << QVariant() << "READY:";
        QTest::newRow("empty text") << "SHOW" << QVariant(QString()) << "SHOW:";
        QTest::newRow("integer") << "CONNECTION_DIRECTION" << QVariant(3) << "CONNECTION_DIRECTION:3";
        // The bytes C3 BC are the UTF-8 encoding of U+00FC, so a byte array value must be decoded
        // as UTF-8.
        QTest::newRow("UTF-8 bytes") << "USER" << QVariant(QByteArray("J\xC3\xBCrgen")) << QStringLiteral("USER:J\u00FCrgen");
        QTest::newRow("json text") << "START" << QVariant(QStringLiteral("{\"link\":\"x\"}")) << "START:{\"link\":\"x\"}";
    }
    void toQString()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        const IPCCommand command(name, value);
        QCOMPARE(command.toQString(), text);
        QCOMPARE(command.toQByteArray(), text.toUtf8());
        // Only the name is compared after the round trip, as the text does not record whether 3
        // was an integer or a string.
        QCOMPARE(IPCCommand(command.toQString()).name(), name);
    }

    void vocabulary()
    {
        using namespace remote::ipc;
        const QStringList names{IPCCommands::START, IPCCommands::ABOUT_TO_CLOSE, IPCCommands::LUMOV_AUTH_SUCCEEDED,
                                IPCCommands::TAKEOVER_ACTION_FROM_VIEWER, IPCCommands::APPROVAL_DENY_BY_TIMEOUT};
        // List comparison depends on order, so a name added above needs its literal at the same
        // position here.
        QCOMPARE(names, (QStringList{"START", "ABOUT_TO_CLOSE", "LUMOV_AUTH_SUCCEEDED", "TAKEOVER_ACTION_FROM_VIEWER",
                                     "APPROVAL_DENY_BY_TIMEOUT"}));
        QCOMPARE(IPCArg::START_LINK, QStringLiteral("link"));
        QCOMPARE(IPCArg::TRANSFER_ERROR, QStringLiteral("error"));
        QCOMPARE(int(IPCCommands::TERMINATION_SESSION_CLOSED), 2);
    }

    void connectionTypes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "None";
        QTest::newRow("1") << 1 << "TCP";
        QTest::newRow("2") << 2 << "Direct";
        QTest::newRow("3") << 3 << "P2P";
        QTest::newRow("4") << 4 << "Relay";
    }
    void connectionTypes()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(viewerConnectionTypeName(ViewerConnectionType(value)), name);
        ViewerConnectionType type = ViewerConnectionType::None;
        QVERIFY(viewerConnectionTypeFromText(QString::number(value), type));
        QCOMPARE(int(type), value);
    }

    void connectionTypeFromBadText()
    {
        // Starting from Relay rather than None reveals a failed parse that resets its output. Text
        // "5" lies just past the highest value, 4, and "P2P" is a name where a number is required.
        ViewerConnectionType type = ViewerConnectionType::Relay;
        QVERIFY(!viewerConnectionTypeFromText(QStringLiteral("5"), type));
        QVERIFY(!viewerConnectionTypeFromText(QStringLiteral("P2P"), type));
        QCOMPARE(type, ViewerConnectionType::Relay);
        QCOMPARE(viewerConnectionTypeName(ViewerConnectionType(9)), QStringLiteral("Unknown"));
        // Lookup by name finds only registered types, so registration comes first.
        registerViewerConnectionType();
        QCOMPARE(QMetaType::type("ViewerConnectionType"), qMetaTypeId<ViewerConnectionType>());
    }
};

KV_TEST_MAIN_CORE(TestIpcVocabulary)
#include "tst_ipcvocabulary.moc"
