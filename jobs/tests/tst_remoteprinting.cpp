// Remote printing of a signalling takeover over a real XMPP server: the
// activation with the printer type of the settings, the print-file requests
// (heard only from the device), and the files the device offers over an
// in-band bytestream.
#include "TakeoverWorld.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/PrintSettings.h"
#include "jobs/printing/RemotePrinting.h"
#include "jobs/takeover/QadTakeoverJob.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmppTransferManager.h>
#include <QtTest>

using jobstest::kPc7;
using jobstest::kWorldWaitMs;
using testsupport::ScriptedDevicePeer;

namespace {

const QByteArray kPdf = QByteArrayLiteral("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer\n%%EOF\n");

void storePrintSettings(const QString& type, bool keepFile)
{
    settings::PrintSettings print;
    settings::Configuration::instance()->getPrintSettings(print);
    print.printFileType = type;
    print.keepPrintFile = keepFile;
    print.defaultPrinterName = QStringLiteral("Office-2");
    settings::Configuration::instance()->setPrintSettings(print);
}

} // namespace

class TestRemotePrinting : public QObject
{
    Q_OBJECT

    jobstest::TakeoverWorld m_world;

    // A "hux" takeover the device accepted; remote printing is activated.
    std::shared_ptr<QadTakeoverJob> acceptedTakeover()
    {
        m_world.answerStartWith("ok");
        m_world.device->setCommandAnswer(
            QadCommandIq::CMD_ACTION_QAD, ScriptedDevicePeer::Answer::Result,
            R"({"session_key":"%session_key%","action":"%action%","printer_type":"%printer_type%","action_result":"ok"})");
        m_world.assistant->connectRemoteControl(kPc7, RemoteToolType::Takeover, TakeoverType::QadOnProtoQad);
        const auto job = m_world.takeoverJob<QadTakeoverJob>();
        if (!job || !QTest::qWaitFor([&] { return !activations().isEmpty(); }, kWorldWaitMs))
            return nullptr;
        return job;
    }

    QList<QJsonObject> activations() const
    {
        QList<QJsonObject> found;
        for (const auto& stanza : m_world.device->received(QadCommandIq::CMD_ACTION_QAD, "set")) {
            const QJsonObject body = ScriptedDevicePeer::bodyJson(stanza);
            if (body.value("action") == "print_activate")
                found.append(body);
        }
        return found;
    }

    // The peer asks to print task `task`; returns the console's answer.
    QJsonObject askToPrint(ScriptedDevicePeer& peer, const QString& key, const QString& task)
    {
        const int before = peer.received(QadCommandIq::CMD_ACTION_QAD, "result").size();
        m_world.sendFromDevice(QadCommandIq::CMD_ACTION_QAD,
                               {{"session_key", key}, {"action", "print_file"}, {"description", "Report"}, {"task_id", task}},
                               &peer);
        if (!QTest::qWaitFor([&] { return peer.received(QadCommandIq::CMD_ACTION_QAD, "result").size() > before; }, kWorldWaitMs))
            return {};
        return ScriptedDevicePeer::bodyJson(peer.received(QadCommandIq::CMD_ACTION_QAD, "result").last());
    }

    // The device offers `content` as "../../x.pdf" for task `task`; true
    // once the transfer ended without error.
    bool offer(const QByteArray& content, const QString& task)
    {
        QXmppTransferJob* transfer = m_world.device->offerFile(m_world.consoleJid(), content, "../../x.pdf", task);
        if (!transfer)
            return false;
        QSignalSpy finished(transfer, &QXmppTransferJob::finished);
        if (!finished.wait(kWorldWaitMs))
            return false;
        return transfer->error() == QXmppTransferJob::NoError;
    }

private slots:
    void initTestCase()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QString error;
        QVERIFY2(m_world.start(&error), qPrintable(error));
    }

    void cleanupTestCase() { m_world.stop(); }

    void init()
    {
        storePrintSettings(QStringLiteral("pdf"), false);
        m_world.setUp();
    }

    void cleanup() { m_world.tearDown(); }

    void activationCarriesThePrinterType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("no print settings") << "" << "pdf";
        QTest::newRow("pdf") << "pdf" << "pdf";
        QTest::newRow("xps") << "xps" << "xps";
    }

    void activationCarriesThePrinterType()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        storePrintSettings(stored, false);
        const auto job = acceptedTakeover();
        QVERIFY(job);
        QCOMPARE(activations().size(), 1);
        QCOMPARE(activations().first(), (QJsonObject{{"session_key", job->sessionKey()},
                                                     {"action", "print_activate"},
                                                     {"printer_type", sent}}));
    }

    void printFileIsAcceptedOnlyFromTheDevice()
    {
        const auto job = acceptedTakeover();
        QVERIFY(job);
        const QJsonObject accepted = askToPrint(*m_world.device, job->sessionKey(), "print_file_id_0");
        QCOMPARE(accepted.value("action").toString(), QStringLiteral("print_file"));
        QCOMPARE(accepted.value("task_id").toString(), QStringLiteral("print_file_id_0"));
        QCOMPARE(accepted.value("action_result").toString(), QStringLiteral("ok"));
        QCOMPARE(accepted.value("session_key").toString(), job->sessionKey());

        const QJsonObject refused = askToPrint(*m_world.stranger, job->sessionKey(), "print_file_id_0");
        QCOMPARE(refused.value("action_result").toString(), QStringLiteral("denied"));
    }

    void pdfIsStoredUnderANameOfOurOwn_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("deleted after printing") << false;
        QTest::newRow("kept") << true;
    }

    void pdfIsStoredUnderANameOfOurOwn()
    {
        QFETCH(bool, keep);
        storePrintSettings(QStringLiteral("pdf"), keep);
        const auto job = acceptedTakeover();
        QVERIFY(job);
        QCOMPARE(askToPrint(*m_world.device, job->sessionKey(), "print_file_id_0").value("action_result").toString(),
                 QStringLiteral("ok"));
        QVERIFY(offer(kPdf, "print_file_id_0"));
        QTRY_COMPARE_WITH_TIMEOUT(m_world.host->printed.size(), 1, kWorldWaitMs);

        const jobstest::RecordedPrint print = m_world.host->printed.first();
        QCOMPARE(print.format, jobs::JobHost::PrintFormat::Pdf);
        QCOMPARE(print.printer, QStringLiteral("Office-2"));
        QCOMPARE(print.jobName, QStringLiteral("Remote Printer Job"));
        QCOMPARE(print.deleteFile, !keep);
        const QFileInfo file(print.path);
        const QString folder = job->printing()->folder();
        QCOMPARE(file.absolutePath(), QFileInfo(folder).absoluteFilePath());
        QVERIFY2(QRegularExpression("^[0-9a-f-]{36}\\.pdf$").match(file.fileName()).hasMatch(),
                 qPrintable(file.fileName()));
        QCOMPARE(QFileInfo(folder).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::Permissions());
        QFile printed(print.path);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QCOMPARE(printed.readAll(), kPdf);
        // Nothing went where the offered name points.
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath("../../x.pdf")));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath("x.pdf")));
        QFile::remove(print.path);
    }

    void whatIsNoPdfIsNeitherPrintedNorKept()
    {
        const auto job = acceptedTakeover();
        QVERIFY(job);
        QCOMPARE(askToPrint(*m_world.device, job->sessionKey(), "print_file_id_0").value("action_result").toString(),
                 QStringLiteral("ok"));
        QVERIFY(offer(QByteArrayLiteral("#!/bin/sh\necho not a document\n"), "print_file_id_0"));
        QTRY_VERIFY_WITH_TIMEOUT(!job->printing()->folder().isEmpty()
                                     && QDir(job->printing()->folder()).isEmpty(QDir::Files | QDir::Hidden),
                                 kWorldWaitMs);
        QTest::qWait(200);
        QVERIFY(m_world.host->printed.isEmpty());
    }

    void offerWithoutAcceptedPrintFileIsRefused()
    {
        const auto job = acceptedTakeover();
        QVERIFY(job);
        QVERIFY(!offer(kPdf, "print_file_id_7"));
        QVERIFY(m_world.host->printed.isEmpty());
        QVERIFY(job->printing()->folder().isEmpty());
    }
};

KV_TEST_MAIN_CORE(TestRemotePrinting)
#include "tst_remoteprinting.moc"
