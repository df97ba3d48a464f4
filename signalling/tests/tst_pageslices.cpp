// Every device of a page keeps its own portal object, however oddly the page
// is written: the objects cut out of the body match a full JSON parse of the
// same body, device by device.

#include "signalling/devices/DeviceJsonParser.h"
#include "signalling/devices/DevicePage.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// The portal objects of a body as a full parse sees them, in page order.
QList<QByteArray> parsedObjects(const QByteArray& body)
{
    QList<QByteArray> objects;
    const QJsonArray data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray();
    for (const QJsonValue& value : data)
        objects.append(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return objects;
}

} // namespace

class TestPageSlices : public QObject
{
    Q_OBJECT

private slots:
    void devicesKeepTheirOwnObjects_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("devices");

        const QByteArray a = R"({"mdm_token":"A","name":"alpha","id":1})";
        const QByteArray b = R"({"mdm_token":"B","name":"bravo","id":2})";
        const QByteArray c = R"({"mdm_token":"C","name":"charlie","id":3})";
        const QByteArray d = R"({"mdm_token":"D","name":"delta","id":4})";

        QTest::newRow("ordinary") << "{\"data\":[" + a + "," + b + "],\"pagination\":{\"itemCount\":2}}" << 2;
        QTest::newRow("spaced and broken over lines")
            << "\xEF\xBB\xBF \r\n{ \"data\" :\t[ " + a + " ,\n " + b + " ] ,\"info\" : [ \"A\" ] }\n" << 2;
        // The last member of a name counts; an escaped name is the same name.
        QTest::newRow("escaped key after the list") << "{\"data\":[" + a + "],\"dat\\u0061\":[" + b + "]}" << 1;
        QTest::newRow("escaped key before the list") << "{\"dat\\u0061\":[" + b + "],\"data\":[" + a + "]}" << 1;
        QTest::newRow("escaped first letter after the list")
            << "{\"data\":[" + a + "," + b + "],\"\\u0064ata\":[" + c + "," + d + "]}" << 2;
        QTest::newRow("escaped solidus in another key") << "{\"x\\/y\":1,\"data\":[" + a + "]}" << 1;
        QTest::newRow("key with a NUL") << "{\"data\":[" + a + "],\"da\\u0000ta\":[" + b + "]}" << 1;
        QTest::newRow("two lists of one size") << "{\"data\":[" + a + "," + b + "],\"data\":[" + c + "," + d + "]}"
                                               << 2;
        QTest::newRow("two lists of two sizes") << "{\"data\":[" + a + "],\"data\":[" + c + "," + d + "]}" << 2;
        QTest::newRow("list then null") << "{\"data\":[" + a + "],\"data\":null}" << 0;
        QTest::newRow("null then list") << "{\"data\":null,\"data\":[" + a + "]}" << 1;
        QTest::newRow("list then object") << "{\"data\":[" + a + "],\"data\":{\"0\":" + b + "}}" << 0;
        QTest::newRow("nested data lists")
            << "{\"info\":{\"data\":[" + c + "]},\"data\":[" + a + ",{\"mdm_token\":\"B\",\"data\":[" + d
                   + "]}],\"more\":[{\"data\":[" + c + "]}]}"
            << 2;
        QTest::newRow("strings with quotes, brackets and backslashes")
            << QByteArray("{\"data\":[{\"mdm_token\":\"A\",\"name\":\"a \\\"]},{\\\" \\\\\",\"x\":\"[{\"},"
                          "{\"mdm_token\":\"B\\\\\",\"name\":\"\\\\\\\"}]\"}],\"note\":\"\\\"data\\\":[{}]\"}")
            << 2;
        QTest::newRow("NUL and surrogates")
            << QByteArray("{\"data\":[{\"mdm_token\":\"A\",\"name\":\"nul \\u0000 end\"},"
                          "{\"mdm_token\":\"B\",\"name\":\"\\ud83d\\ude00 \\ud800 \\udc00\",\"friendly_name\":\"é ✓\"}]}")
            << 2;
        // Qt orders an object's members by how it holds each name, and a
        // name written with escapes is held otherwise than the same name
        // written out: a lone surrogate beside a pair sorts differently once
        // the pair is written out. The kept object is the parse's, not a
        // parse of its written form.
        const QByteArray surrogateKeys = R"({"mdm_token":"S","r":[{"":"","\ud83d\ude00":"","":"","\udc00":""}]})";
        QTest::newRow("surrogate keys, body cut") << "{\"data\":[" + surrogateKeys + "," + b + "]}" << 2;
        QTest::newRow("surrogate keys, body parsed")
            << "{\"\\a\":[],\"data\":[" + surrogateKeys + "," + b + "]}" << 2;
        QTest::newRow("duplicate keys inside a device")
            << "{\"data\":[{\"mdm_token\":\"A\",\"name\":\"first\",\"name\":\"second\"}," + b + "]}" << 2;
        QTest::newRow("elements that are no objects") << "{\"data\":[1,null,\"x\",[" + a + "]," + b + "]}" << 5;
        QTest::newRow("empty list") << QByteArray(R"({"data":[]})") << 0;
        QTest::newRow("truncated in a device") << "{\"data\":[" + a + ",{\"mdm_token\":\"B\"" << 0;
        QTest::newRow("truncated after the list") << "{\"data\":[" + a + "," + b + "]" << 0;
        QTest::newRow("truncated in a string") << QByteArray("{\"data\":[{\"mdm_token\":\"A\\") << 0;
        QTest::newRow("garbage after the object") << "{\"data\":[" + a + "]} {\"data\":[" + b + "]}" << 0;
    }

    void devicesKeepTheirOwnObjects()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, devices);
        const QList<QByteArray> expected = parsedObjects(body);
        QCOMPARE(expected.size(), devices);

        const std::vector<DeviceInfo> read = DevicePage::devicesOf(body, DeviceJsonParser::utf8ToQJsonObject(body));
        QCOMPARE(int(read.size()), devices);
        for (int i = 0; i < devices; ++i)
            QCOMPARE(read[size_t(i)].portalJson.text(), expected[i]);
    }

    // A device read on its own (a change event's) keeps its parsed object too.
    void aDeviceReadAloneKeepsItsObject()
    {
        const QByteArray object = R"({"mdm_token":"S","r":{"":"","\ud83d\ude00":"","":"","\udc00":""}})";
        const QJsonObject parsed = QJsonDocument::fromJson(object).object();
        QCOMPARE(DeviceJsonParser::parseDeviceInfo(parsed).portalJson.text(),
                 QJsonDocument(parsed).toJson(QJsonDocument::Compact));
    }
};

KV_TEST_MAIN_CORE(TestPageSlices)
#include "tst_pageslices.moc"
