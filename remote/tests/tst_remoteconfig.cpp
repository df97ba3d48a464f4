/*
 * Checks how a set of remote contents is read from XML, written back, intersected with another set
 * and asked for rights. The set acts as a map from content type to content, and a content's
 * description maps each right to a list of protocol, transport and version items. readContents()
 * and write() are opposite directions over parseXml() and toXml(), so they can be chained for
 * round trips. The tests share no state and do not depend on their order.
 */
#include "remote/proto/RemoteConfig.h"
#include "testsupport/TestMain.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

using namespace remote::proto;
using Item = ContentDescription::DescriptionItem;

namespace {

// Parses bare content elements by giving them the single root that XML requires. A false result
// from parseXml() only prints a warning and the set is still returned, so tests judge what was
// kept, not the return value.
RemoteConfig readContents(const QString& contents)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<remote xmlns=\"urn:xmpp:remote:1\">") + contents + QStringLiteral("</remote>"), true);
    RemoteConfig config;
    // The message handler is process-wide, so the old one is put back right after parsing.
    // Messages logged while parsing are swallowed; the warning below comes after the restore and
    // stays visible.
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool ok = config.parseXml(document.documentElement().elementsByTagName(QStringLiteral("content")));
    qInstallMessageHandler(previous);
    if (!ok)
        qWarning("content set reading reported failure");
    return config;
}

QString write(const RemoteConfig& config)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    config.toXml(&writer);
    return xml;
}

RemoteContent content(ContentType type, ContentDescription description, const QString& creator = QString(),
                      const QJsonObject& payload = {})
{
    RemoteContent result(type, creator, payload);
    result.description = std::move(description);
    return result;
}

} // namespace

class TestRemoteConfig : public QObject
{
    Q_OBJECT

private slots:
    void firstOfTwoDuplicatesIsKept()
    {
        // Both elements map to REMOTE_FILE. The second is dropped whole: its creator does not win
        // and its upload right is not merged into the first.
        const RemoteConfig config = readContents(QStringLiteral(
            "<content creator=\"first\" name=\"remote-file\"><description xmlns=\"scheme\"><list/></description></content>"
            "<content creator=\"second\" name=\"remote-file\"><description><upload/></description></content>"));
        QCOMPARE(config.size(), 1);
        QCOMPARE(config.value(REMOTE_FILE).creator, QStringLiteral("first"));
        QCOMPARE(config.value(REMOTE_FILE).description.items.keys(), QList<DescriptionType>{DESCRIPTION_LIST});

        const RemoteConfig built{RemoteContent(REMOTE_INFO, QStringLiteral("a")), RemoteContent(REMOTE_INFO, QStringLiteral("b"))};
        QCOMPARE(built.value(REMOTE_INFO).creator, QStringLiteral("a"));
    }

    void unreadableContentsAreSkipped_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("no name") << QStringLiteral("<content><description><list/></description></content>");
        QTest::newRow("unknown name") << QStringLiteral("<content name=\"remote-tv\"><description><list/></description></content>");
        QTest::newRow("name case") << QStringLiteral("<content name=\"Remote-File\"><description><list/></description></content>");
        QTest::newRow("no description") << QStringLiteral("<content name=\"remote-file\"/>");
        QTest::newRow("empty description") << QStringLiteral("<content name=\"remote-file\"><description/></content>");
        QTest::newRow("only unknown rights") << QStringLiteral("<content name=\"remote-file\"><description><see/><touch/></description></content>");
        // The right is readable here, but a payload that is not valid JSON discards the whole
        // content instead of leaving it with an empty payload.
        QTest::newRow("bad payload") << QStringLiteral("<content name=\"remote-file\"><description><list/></description><payload>{oops</payload></content>");
    }

    void unreadableContentsAreSkipped()
    {
        QFETCH(QString, xml);
        // A good content follows the bad one, so the test also fails if reading stops at the first
        // problem.
        const RemoteConfig config = readContents(xml + QStringLiteral(
            "<content name=\"remote-info\"><description><list/></description></content>"));
        QCOMPARE(config.keys(), QList<ContentType>{REMOTE_INFO});
    }

    void descriptionItemsAndPayloadAreRead()
    {
        // Unknown parts are treated at two levels. The unknown element wave is left out, while a
        // known right with an unreadable attribute is kept and the attribute falls back: smtp
        // gives PROTO_NONE and version x gives 0. The two download elements are not adjacent, yet
        // they end up in one list in document order.
        const RemoteConfig config = readContents(QStringLiteral(
            "<content name=\"remote-file\"><description xmlns=\"scheme\">"
            "<list/><download proto=\"lumov\" transport=\"http\" version=\"1\"/><wave/>"
            "<download proto=\"smtp\" transport=\"ice\" version=\"x\"/><kill proto=\"qad\"/></description>"
            "<payload>{}</payload></content>"
            "<content name=\"remote-shell\"><description><print transport=\"webrtc\" version=\"7\"/></description>"
            "<payload>{\"rows\":40}</payload></content>"));
        QCOMPARE(config.size(), 2);
        const RemoteContent& files = config.value(REMOTE_FILE);
        QCOMPARE(files.type, REMOTE_FILE);
        QCOMPARE(files.description.xmlns, QStringLiteral("scheme"));
        // An element without attributes counts as one default item, which is not the same as a
        // right with an empty list.
        QCOMPARE(files.description.items.value(DESCRIPTION_LIST), (QList<Item>{Item{}}));
        QCOMPARE(files.description.items.value(DESCRIPTION_DOWNLOAD),
                 (QList<Item>{{PROTO_LUMOV, TRANSPORT_HTTP, 1}, {PROTO_NONE, TRANSPORT_ICE, 0}}));
        QCOMPARE(files.description.items.value(DESCRIPTION_KILL), (QList<Item>{{PROTO_QAD, TRANSPORT_NONE, 0}}));
        QVERIFY(files.payload.isEmpty());
        QCOMPARE(config.value(REMOTE_SHELL).payload, (QJsonObject{{"rows", 40}}));
        QCOMPARE(config.value(REMOTE_SHELL).description.items.value(DESCRIPTION_PRINT),
                 (QList<Item>{{PROTO_NONE, TRANSPORT_WEBRTC, 7}}));
    }

    void writtenSetReadsBack()
    {
        // Shell is given before file and upload before list, the reverse of the expected output,
        // so the check shows that writing does not follow insertion order.
        const RemoteConfig config{
            content(REMOTE_SHELL, {{DESCRIPTION_CONTROL, {{PROTO_QAD, TRANSPORT_XMPP, 2}}}}, QStringLiteral("me"),
                    QJsonObject{{"term", "xterm"}}),
            content(REMOTE_FILE, {{DESCRIPTION_UPLOAD, {{}, {PROTO_LUMOV, TRANSPORT_HTTP, 1}}},
                                  {DESCRIPTION_LIST, {{}}}}),
        };
        const QString xml = write(config);
        // A protocol or transport of NONE, an empty creator and an empty payload are left out,
        // while the version is written even when it is 0. The comparison stops at the start of the
        // shell content; the rest is covered by reading it back.
        QVERIFY(xml.startsWith(QStringLiteral("<content name=\"remote-file\"><description xmlns=\"scheme\"><list version=\"0\"/>"
                                              "<upload version=\"0\"/><upload proto=\"lumov\" transport=\"http\" version=\"1\"/>"
                                              "</description></content><content creator=\"me\" name=\"remote-shell\">")));
        const RemoteConfig back = readContents(xml);
        QCOMPARE(back.keys(), config.keys());
        for (ContentType type : config.keys()) {
            QCOMPARE(back.value(type).description.items, config.value(type).description.items);
            QCOMPARE(back.value(type).creator, config.value(type).creator);
            QCOMPARE(back.value(type).payload, config.value(type).payload);
        }
    }

    void rightWithoutItemsIsLostOnTheWire()
    {
        // A right is written as one element per item, so an empty list leaves nothing to read. The
        // reader skips a content without rights, and a set of one entry comes back empty.
        const RemoteConfig config{content(REMOTE_FILE, {{DESCRIPTION_LIST, {}}})};
        QVERIFY(readContents(write(config)).isEmpty());
    }

    void addDescKeepsTheFirstList()
    {
        ContentDescription description{{DESCRIPTION_LIST, {{PROTO_LUMOV, TRANSPORT_HTTP, 1}}}};
        // The list right exists already, so the empty list passed in does not clear its one item.
        // Upload is new and is added even without items.
        description.addDesc({{DESCRIPTION_LIST, {}}, {DESCRIPTION_UPLOAD, {}}});
        QCOMPARE(description.items.value(DESCRIPTION_LIST).size(), 1);
        QVERIFY(description.items.contains(DESCRIPTION_UPLOAD));
        QCOMPARE(description.xmlns, QStringLiteral("scheme"));
    }

    void intersectWithDifferentItemsIsEmpty()
    {
        // Version 1 does not meet version 2 although protocol and transport agree, and the default
        // item in theirs is no wildcard. Without a common item the right goes, and without a right
        // the content goes too.
        const RemoteConfig mine{content(REMOTE_FILE, {{DESCRIPTION_DOWNLOAD, {{PROTO_LUMOV, TRANSPORT_HTTP, 1}}}})};
        const RemoteConfig theirs{content(REMOTE_FILE, {{DESCRIPTION_DOWNLOAD, {{PROTO_LUMOV, TRANSPORT_HTTP, 2}, {}}}})};
        QVERIFY(mine.intersect(theirs, false, false).isEmpty());
        QVERIFY(mine.intersect(theirs, true, true).isEmpty());
    }

    void intersectKeepsCommonRightsAndItems()
    {
        // Info and process exist on one side only and vanish. Shell has control on both sides but
        // with empty lists, so no item is common and it vanishes too. For file, theirs lacks
        // upload, list shares the default item, and of the downloads only QAD over XMPP at version
        // 1 is on both sides.
        const RemoteConfig mine{
            content(REMOTE_FILE, {{DESCRIPTION_LIST, {{}}}, {DESCRIPTION_UPLOAD, {{PROTO_LUMOV, TRANSPORT_HTTP, 1}}},
                                  {DESCRIPTION_DOWNLOAD, {{PROTO_LUMOV, TRANSPORT_HTTP, 1}, {PROTO_QAD, TRANSPORT_XMPP, 1}}}},
                    QStringLiteral("console"), QJsonObject{{"mine", 1}}),
            content(REMOTE_INFO, {{DESCRIPTION_LIST, {{}}}}),
            content(REMOTE_SHELL, {{DESCRIPTION_CONTROL, {}}}),
        };
        const RemoteConfig theirs{
            content(REMOTE_FILE, {{DESCRIPTION_LIST, {{}}}, {DESCRIPTION_DOWNLOAD, {{PROTO_QAD, TRANSPORT_XMPP, 1}, {}}}},
                    QStringLiteral("agent"), QJsonObject{{"theirs", 2}}),
            content(REMOTE_SHELL, {{DESCRIPTION_CONTROL, {}}}),
            content(REMOTE_PROCESS, {{DESCRIPTION_LIST, {{}}}}),
        };

        const RemoteConfig plain = mine.intersect(theirs, false, false);
        QCOMPARE(plain.keys(), QList<ContentType>{REMOTE_FILE});
        const RemoteContent& files = plain.value(REMOTE_FILE);
        QCOMPARE(files.type, REMOTE); // only the key names the type
        QVERIFY(files.creator.isEmpty() && files.payload.isEmpty());
        QCOMPARE(files.description.items.keys(), (QList<DescriptionType>{DESCRIPTION_LIST, DESCRIPTION_DOWNLOAD}));
        QCOMPARE(files.description.items.value(DESCRIPTION_DOWNLOAD), (QList<Item>{{PROTO_QAD, TRANSPORT_XMPP, 1}}));

        // A true second argument also fills in type, creator and payload. The third picks their
        // source: false takes them from the object called, true from the argument. The rights stay
        // the same.
        const RemoteContent fromMine = mine.intersect(theirs, true, false).value(REMOTE_FILE);
        QCOMPARE(fromMine.type, REMOTE_FILE);
        QCOMPARE(fromMine.creator, QStringLiteral("console"));
        QCOMPARE(fromMine.payload, (QJsonObject{{"mine", 1}}));
        const RemoteContent fromTheirs = mine.intersect(theirs, true, true).value(REMOTE_FILE);
        QCOMPARE(fromTheirs.creator, QStringLiteral("agent"));
        QCOMPARE(fromTheirs.payload, (QJsonObject{{"theirs", 2}}));
        QCOMPARE(fromTheirs.description.items, files.description.items);
    }

    void testContentChecksRightsAndItems_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("rights"); // right, then proto/transport/version triples; -1 ends a right
        QTest::addColumn<bool>("granted");
        QTest::newRow("type missing") << int(REMOTE_SHELL) << QList<int>{} << false;
        QTest::newRow("nothing required, no rights") << int(REMOTE_TAKEOVER) << QList<int>{} << true;
        QTest::newRow("right present") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_LIST, -1} << true;
        QTest::newRow("right missing") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_PRINT, -1} << false;
        QTest::newRow("item present") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_DOWNLOAD, 1, 2, 1, -1} << true;
        QTest::newRow("item missing") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_DOWNLOAD, 1, 2, 2, -1} << false;
        QTest::newRow("one of two items missing") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_DOWNLOAD, 1, 2, 1, 0, 0, 0, -1} << false;
        // Upload is held with an empty list. Requiring an item of it fails, while requiring just
        // the right succeeds, unlike intersect(), which drops a right that is empty on both sides.
        QTest::newRow("item required, right empty") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_UPLOAD, 0, 0, 0, -1} << false;
        QTest::newRow("empty right, right empty") << int(REMOTE_FILE) << QList<int>{DESCRIPTION_UPLOAD, -1} << true;
    }

    void testContentChecksRightsAndItems()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, rights);
        QFETCH(bool, granted);
        const RemoteConfig config{
            content(REMOTE_FILE, {{DESCRIPTION_LIST, {{}}}, {DESCRIPTION_DOWNLOAD, {{PROTO_LUMOV, TRANSPORT_HTTP, 1}}},
                                  {DESCRIPTION_UPLOAD, {}}}),
            RemoteContent(REMOTE_TAKEOVER),
        };
        ContentDescription required;
        // Decodes the flat row. For download, 1, 2, 1, -1 the right is at index 0, the triple at 1
        // to 3 and the end mark at 4, and i leaves as 5, the size. The inner loop has no bounds
        // check, so each right needs its closing -1.
        for (int i = 0; i < rights.size();) {
            // Indexing creates the entry at once, so a right followed directly by -1 is still
            // required, with an empty list.
            ContentDescription::Items& items = required.items[static_cast<DescriptionType>(rights[i++])];
            while (rights[i] != -1) {
                items.append({static_cast<ProtoType>(rights[i]), static_cast<TransportType>(rights[i + 1]), rights[i + 2]});
                i += 3;
            }
            ++i;
        }
        QCOMPARE(config.testContent(static_cast<ContentType>(type), required), granted);
    }
};

KV_TEST_MAIN_CORE(TestRemoteConfig)
#include "tst_remoteconfig.moc"
