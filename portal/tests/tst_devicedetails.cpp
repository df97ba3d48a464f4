/*
 * Feeds portal answers as JSON text to DeviceDetailDataResponse and checks the record read from
 * them. The cases run from a complete answer through invalid ones to answers whose fields are
 * absent or of another kind. They keep two questions apart: status and code decide whether an
 * answer is valid, while a missing or odd field only falls back to an empty text or 0. The last
 * test covers the handing over of the record.
 */
#include "portal/bridge/QmlResponse.h"
#include "testsupport/TestMain.h"

using qmltransport::DeviceDetailData;
using qmltransport::DeviceDetailDataResponse;

namespace {

// Every field has a value of its own, so a field filled from the wrong key shows up in the
// comparison.
const char* const FULL_ANSWER = R"({"status":1,"code":1,"data":{"device_info":{
    "id":4711,"name":"WS-17","friendly_name":"Reception","logged_on_user":"anna",
    "lumo_version":"3.2.1","formfactor":"desktop","ldap_server":"ldap.acme.example",
    "time_zone":120,"ownership_type":"corporate","was_active_at":1700000100,"added_at":1600000000,
    "network":{"domain":"acme.local","external_ip":"203.0.113.7"},
    "hardware":{"model":"M-9","system_manufacturer":"Acme","system_model":"Tower 3",
                "serial_number":"SN-0042","processor":"8 cores"},
    "os":{"type":"4","name":"macOS","version":"14.2","build":"23C64","service_pack":"SP0"},
    "last_reboot":{"time":1699990000,"reason":"update"}}}})";

} // namespace

class TestDeviceDetails : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldIsMapped()
    {
        DeviceDetailDataResponse response{QString::fromUtf8(FULL_ANSWER)};
        QVERIFY(response.isValid());
        const DeviceDetailData* d = response.record();
        // A failed check returns from the test function, so the lines below never use a null
        // record.
        QVERIFY(d);
        QVERIFY(d->valid);
        QCOMPARE(d->id, 4711);
        QCOMPARE(d->name, QString("WS-17"));
        QCOMPARE(d->friendlyName, QString("Reception"));
        QCOMPARE(d->loggedOnUser, QString("anna"));
        // Some members are named differently from their keys: this one is read from
        // "lumo_version", and lastActivity and registeredAt below from "was_active_at" and
        // "added_at".
        QCOMPARE(d->agentVersion, QString("3.2.1"));
        QCOMPARE(d->formFactor, QString("desktop"));
        QCOMPARE(d->ldapServer, QString("ldap.acme.example"));
        QCOMPARE(d->timeZone, 120);
        QCOMPARE(d->ownershipType, QString("corporate"));
        // QCOMPARE wants the same type on both sides, hence the qint64 around the plain number.
        QCOMPARE(d->lastActivity, qint64(1700000100));
        QCOMPARE(d->registeredAt, qint64(1600000000));
        QCOMPARE(d->domain, QString("acme.local"));
        QCOMPARE(d->externalIp, QString("203.0.113.7"));
        QCOMPARE(d->hardwareModel, QString("M-9"));
        QCOMPARE(d->systemManufacturer, QString("Acme"));
        QCOMPARE(d->systemModel, QString("Tower 3"));
        QCOMPARE(d->serialNumber, QString("SN-0042"));
        QCOMPARE(d->processor, QString("8 cores"));
        QCOMPARE(d->osType, QString("4"));
        QCOMPARE(d->osName, QString("macOS"));
        QCOMPARE(d->osVersion, QString("14.2"));
        QCOMPARE(d->osBuild, QString("23C64"));
        QCOMPARE(d->osServicePack, QString("SP0"));
        QCOMPARE(d->lastRebootTime, qint64(1699990000));
        QCOMPARE(d->lastRebootReason, QString("update"));
    }

    void invalidAnswers_data()
    {
        QTest::addColumn<QString>("text");
        // This row and the next carry a device_info, so the record must be invalid because of the
        // status or code alone.
        QTest::newRow("status 2") << R"({"status":2,"code":1,"data":{"device_info":{"name":"x"}}})";
        QTest::newRow("code 2") << R"({"status":1,"code":2,"data":{"device_info":{"name":"x"}}})";
        QTest::newRow("empty text") << "";
        QTest::newRow("not JSON") << "<html>502 Bad Gateway</html>";
        QTest::newRow("an array") << "[1,2]";
        // Status and code must be real numbers. The device fields are more lenient: an "id" of
        // "17" is read as 17 further down.
        QTest::newRow("status as text") << R"({"status":"1","code":"1","data":{}})";
    }

    void invalidAnswers()
    {
        QFETCH(QString, text);
        DeviceDetailDataResponse response(text);
        QVERIFY(!response.isValid());
        // Even an invalid answer comes with a record; it is the record's own flag that says it
        // holds nothing.
        QVERIFY(response.record());
        QVERIFY(!response.record()->valid);
    }

    // All these answers have status 1 and code 1, so they stay valid however little data they
    // bring.
    void absentFieldsReadEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty device_info") << R"({"status":1,"code":1,"data":{"device_info":{}}})";
        QTest::newRow("no device_info") << R"({"status":1,"code":1,"data":{}})";
        QTest::newRow("no data") << R"({"status":1,"code":1})";
        // Text, array and null stand where an object is expected; each section must then read as
        // if it were absent.
        QTest::newRow("sections of the wrong kind")
            << R"({"status":1,"code":1,"data":{"device_info":{"os":"macOS","network":[1],"hardware":null}}})";
    }

    void absentFieldsReadEmpty()
    {
        QFETCH(QString, text);
        DeviceDetailDataResponse response(text);
        const DeviceDetailData* d = response.record();
        QVERIFY(d && d->valid);
        for (const QString* field : {&d->name, &d->friendlyName, &d->loggedOnUser, &d->agentVersion, &d->formFactor,
                                     &d->ldapServer, &d->ownershipType, &d->domain, &d->externalIp,
                                     &d->hardwareModel, &d->systemManufacturer, &d->systemModel, &d->serialNumber,
                                     &d->processor, &d->osType, &d->osName, &d->osVersion, &d->osBuild,
                                     &d->osServicePack, &d->lastRebootReason}) {
            QVERIFY(field->isEmpty());
            // An absent text is "" and not a null QString, a difference that isEmpty() alone does
            // not show.
            QVERIFY(!field->isNull());
        }
        QCOMPARE(d->id, 0);
        QCOMPARE(d->timeZone, 0);
        QCOMPARE(d->lastActivity, qint64(0));
        QCOMPARE(d->registeredAt, qint64(0));
        QCOMPARE(d->lastRebootTime, qint64(0));
    }

    // The portal is not strict about numbers and texts.
    void numbersAndTextsInEitherForm()
    {
        // The id "17" becomes a number and the name 42 a text. 1e300 does not fit a qint64 and
        // "soon" is no number, so both times read as 0.
        DeviceDetailDataResponse response(QString(R"({"status":1,"code":1,"data":{"device_info":{
            "id":"17","time_zone":-60,"name":42,"was_active_at":1e300,"added_at":"soon",
            "os":{"type":3}}}})"));
        const DeviceDetailData* d = response.record();
        QCOMPARE(d->id, 17);
        QCOMPARE(d->timeZone, -60);
        QCOMPARE(d->name, QString("42"));
        QCOMPARE(d->osType, QString("3"));
        QCOMPARE(d->lastActivity, qint64(0));
        QCOMPARE(d->registeredAt, qint64(0));
    }

    // Taking moves the record out, so a second take gives null. Validity depends on status and
    // code only and outlives the record.
    void takeHandsTheRecordOver()
    {
        DeviceDetailDataResponse response{QString::fromUtf8(FULL_ANSWER)};
        std::unique_ptr<DeviceDetailData> taken = response.take();
        QVERIFY(taken);
        QCOMPARE(taken->serialNumber, QString("SN-0042"));
        QVERIFY(!response.record());
        QVERIFY(!response.take());
        QVERIFY(response.isValid());
    }
};

// The Q_OBJECT class is defined in a source file, so its .moc has to be included below, after the
// class.
KV_TEST_MAIN_CORE(TestDeviceDetails)
#include "tst_devicedetails.moc"
