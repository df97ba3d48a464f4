/*
 * Pins the names and numbers that the protocol tables give to content types, data kinds,
 * descriptions, errors, actions and reasons. Lookups run in both directions, from text to value
 * with keyToValue and from value to text with keyFromValue or nameOf, and the misses are checked
 * along with the hits. The data-driven tests pass enum values as plain int columns and cast them
 * back, so the numbers themselves are part of what is tested. A renamed, moved, added or dropped
 * entry therefore shows up here as a failure.
 */
#include "remote/proto/ProtocolTables.h"
#include "remote/proto/RemoteMessage.h"
#include "remote/proto/SessionErrors.h"
#include "testsupport/TestMain.h"

using namespace remote::proto;
using remote::base::keyFromValue;
using remote::base::keyToValue;

class TestVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void lookupsAreExactAndCaseSensitive()
    {
        // Starts at a value other than the expected one, so the comparison shows that the lookup
        // really wrote its result.
        ContentType type = REMOTE_SHELL;
        QVERIFY(keyToValue(QStringLiteral("remote-file"), ContentTypes, type));
        QCOMPARE(type, REMOTE_FILE);
        // A different case or a trailing space is a miss; the lookup neither folds nor trims its
        // input.
        QVERIFY(!keyToValue(QStringLiteral("Remote-File"), ContentTypes, type));
        QVERIFY(!keyToValue(QStringLiteral("remote-file "), ContentTypes, type));
        QCOMPARE(type, REMOTE_FILE); // untouched by a miss

        QLatin1String name("unchanged");
        // No entry has the value 9, so the lookup fails and must leave `name` as it was. A caller
        // may therefore preset a default before the lookup.
        QVERIFY(!keyFromValue(static_cast<ContentType>(9), ContentTypes, name));
        QCOMPARE(name, QLatin1String("unchanged"));
    }

    // Kinds 1 to 5 have two names each, kinds 0 and 6 have one, which makes the 12 entries counted
    // for MessageDataTypes below. Kind 1, for example, is written as "file-transfer", while
    // "remote-file" is still understood when read.
    void dataKindsWriteTheirFirstNameAndReadBoth_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("alsoRead");
        QTest::newRow("none") << 0 << "" << "";
        QTest::newRow("file") << 1 << "file-transfer" << "remote-file";
        QTest::newRow("process") << 2 << "process-view" << "remote-process";
        QTest::newRow("syslog") << 3 << "syslog-view" << "remote-syslog";
        QTest::newRow("info") << 4 << "system-info" << "remote-info";
        QTest::newRow("service") << 5 << "service-view" << "remote-service";
        QTest::newRow("shell") << 6 << "remote-shell" << "remote-shell";
    }

    // Goes from the value to the written name and then from the other name back to the same value.
    // Swapping the two entries of a kind would change what is written and fail the first half.
    void dataKindsWriteTheirFirstNameAndReadBoth()
    {
        QFETCH(int, value);
        QFETCH(QString, written);
        QFETCH(QString, alsoRead);
        QLatin1String name;
        QVERIFY(keyFromValue(static_cast<MessageDataType>(value), MessageDataTypes, name));
        QCOMPARE(QString(name), written);
        MessageDataType read = DATA_REMOTE_SHELL;
        QVERIFY(keyToValue(alsoRead, MessageDataTypes, read));
        QCOMPARE(int(read), value);
    }

    void descriptionTypesListKillBeforeControl()
    {
        QCOMPARE(nameOf(DESCRIPTION_KILL, DescriptionTypes), QStringLiteral("kill"));
        QCOMPARE(nameOf(DESCRIPTION_CONTROL, DescriptionTypes), QStringLiteral("control"));
        // The position is checked, not just the name: "kill" has to stay at index 3.
        QCOMPARE(DescriptionTypes[3].value, DESCRIPTION_KILL);
        // std::size counts the entries at compile time, so an entry added or dropped fails here
        // even if no lookup test mentions it. QCOMPARE wants the same type on both sides, hence
        // the size_t.
        QCOMPARE(std::size(DescriptionTypes), size_t(6));
        QCOMPARE(std::size(ActionsTypes), size_t(8));
        QCOMPARE(std::size(Reasons), size_t(9));
        QCOMPARE(std::size(SessionErrors), size_t(17));
        QCOMPARE(std::size(MessageDataTypes), size_t(12));
        QCOMPARE(std::size(ContentTypes), size_t(9));
    }

    // An error's number comes from its place in the list, counted from 0: "signaling-error" stands
    // eighth and so must be 7. A new row has to go where its enum value belongs, or all rows after
    // it are compared with the wrong error.
    void sessionErrorsHaveThreeNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("log");
        // In nearly all rows the JSON name is the protocol name with underscores for dashes.
        // "session-rejected-timeout" breaks this, its JSON name being
        // "session_rejected_by_timeout", so one name can't be derived from the other.
        const char* rows[][3] = {
            {"ok", "ok", "OK"},
            {"peer-is-offline", "peer_is_offline", "PEER_IS_OFFLINE"},
            {"session-rejected", "session_rejected", "SESSION_REJECTED"},
            {"incompatible-protocol", "incompatible_protocol", "INCOMPATIBLE_PROTOCOL"},
            {"authentication-failed", "authentication_failed", "AUTHENTICATION_FAILED"},
            {"invalid-account", "invalid_account", "INVALID_ACCOUNT"},
            {"channel-connection-error", "channel_connection_error", "CHANNEL_CONNECTION_ERROR"},
            {"signaling-error", "signaling_error", "SIGNALING_ERROR"},
            {"signaling-timeout", "signaling_timeout", "SIGNALING_TIMEOUT"},
            {"host-overload", "host_overload", "HOST_OVERLOAD"},
            {"max-session-length", "max_session_length", "MAX_SESSION_LENGTH"},
            {"host-configuration-error", "host_configuration_error", "HOST_CONFIGURATION_ERROR"},
            {"unknown-error", "unknown_error", "UNKNOWN_ERROR"},
            {"end-session", "end_session", "END_SESSION"},
            {"session-timeout", "session_timeout", "SESSION_TIMEOUT"},
            {"session-rejected-timeout", "session_rejected_by_timeout", "SESSION_REJECTED_BY_TIMEOUT"},
            {"incompatible-content", "incompatible_content", "INCOMPATIBLE_CONTENT"},
        };
        int value = 0;
        for (const auto& row : rows)
            QTest::newRow(row[2]) << value++ << row[0] << row[1] << row[2];
    }

    // Checks the way out for all three names, but the way back for the JSON name alone, since that
    // is what jsonToSessionError reads.
    void sessionErrorsHaveThreeNames()
    {
        QFETCH(int, value);
        QFETCH(QString, protocol);
        QFETCH(QString, json);
        QFETCH(QString, log);
        const auto error = static_cast<SessionError>(value);
        QCOMPARE(nameOf(error, SessionErrors), protocol);
        QCOMPARE(QString::fromLatin1(sessionErrorToJson(error)), json);
        QCOMPARE(QString::fromLatin1(sessionErrorToString(error)), log);
        QCOMPARE(int(jsonToSessionError(json)), value);
    }

    // Text that isn't a JSON name reads as UNKNOWN_ERROR. That includes the protocol spelling of
    // value 15 and the log spelling "OK", so the three sets of names must not be mixed.
    void sessionErrorConversionsOutsideTheTable()
    {
        QCOMPARE(jsonToSessionError(QStringLiteral("session-rejected-timeout")), UNKNOWN_ERROR);
        QCOMPARE(jsonToSessionError(QString()), UNKNOWN_ERROR);
        QCOMPARE(jsonToSessionError(QStringLiteral("OK")), UNKNOWN_ERROR);
        // The values just outside the range 0 to 16 are tried at both ends. QCOMPARE compares two
        // C strings by their text, not by their address.
        QCOMPARE(sessionErrorToString(static_cast<SessionError>(-1)), "?");
        QCOMPARE(sessionErrorToString(static_cast<SessionError>(17)), "?");
        QCOMPARE(sessionErrorToJson(static_cast<SessionError>(17)), "");
        QCOMPARE(sessionErrorToJson(static_cast<SessionError>(-1)), "");
    }

    // Codes up to 12 keep their number, 100 to 103 become 13 to 16, and the rest become 12,
    // UNKNOWN_ERROR. Code 13 shows why a plain cast won't do: it would give END_SESSION, which
    // belongs to code 100.
    void remotingCodesMapToSessionErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("error");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("13") << 13 << 12;
        QTest::newRow("99") << 99 << 12;
        QTest::newRow("100") << 100 << 13;
        QTest::newRow("101") << 101 << 14;
        QTest::newRow("102") << 102 << 15;
        QTest::newRow("103") << 103 << 16;
        QTest::newRow("104") << 104 << 12;
        QTest::newRow("-1") << -1 << 12;
    }

    void remotingCodesMapToSessionErrors()
    {
        QFETCH(int, code);
        QFETCH(int, error);
        QCOMPARE(int(remotingErrorCodeToSessionError(code)), error);
    }

    // Values without a name, such as 9 or -1, must give "?" and not reach outside the name tables.
    void logNamesOfActionsAndReasons()
    {
        QCOMPARE(RemoteMessage::actionTypeName(RemoteMessage::NONE_ACTION), "NONE_ACTION");
        QCOMPARE(RemoteMessage::actionTypeName(RemoteMessage::SESSION_DATA), "SESSION_DATA");
        QCOMPARE(RemoteMessage::actionTypeName(RemoteMessage::TRANSPORT_INFO), "TRANSPORT_INFO");
        QCOMPARE(RemoteMessage::actionTypeName(static_cast<RemoteMessage::ActionType>(9)), "?");
        QCOMPARE(RemoteMessage::actionTypeName(static_cast<RemoteMessage::ActionType>(-1)), "?");
        QCOMPARE(RemoteMessage::reasonName(RemoteMessage::UNKNOWN_REASON), "UNKNOWN_REASON");
        QCOMPARE(RemoteMessage::reasonName(RemoteMessage::INCOMPATIBLE_PARAMETERS), "INCOMPATIBLE_PARAMETERS");
        QCOMPARE(RemoteMessage::reasonName(static_cast<RemoteMessage::Reason>(9)), "?");
    }
};

KV_TEST_MAIN_CORE(TestVocabulary)
#include "tst_vocabulary.moc"
