/*
 * Checks how byte counts, bit counts and points in time are turned into text. Each test slot runs
 * once per row of its _data table, takes the input and expected text from that row, and compares
 * them with what the function returns. Sizes are cut down to whole units of 1024, and values that
 * hold no usable date give an empty text.
 */
#include "testsupport/TestMain.h"
#include "widgets/toolkit/UsefulUtilities.h"

#include <QDateTime>

using UsefulUtilities::dateTimeToHumanUsualView;
using UsefulUtilities::toHumanUsualView;

class TestSizeTexts : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("bits");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << false << "0 B";
        QTest::newRow("below a kilo") << qint64(1023) << false << "1023 B";
        QTest::newRow("a kilo") << qint64(1024) << false << "1 KB";
        // 1536 / 1024 is 1.5, and the fraction is dropped, not rounded.
        QTest::newRow("truncated") << qint64(1536) << false << "1 KB";
        QTest::newRow("below a mega") << qint64(1048575) << false << "1023 KB";
        QTest::newRow("a mega") << qint64(1048576) << false << "1 MB";
        QTest::newRow("a tera") << qint64(1099511627776LL) << false << "1 TB";
        QTest::newRow("negative") << qint64(-5) << false << "-5 B";
        // Negative values are never scaled, so the number stays in plain bytes whatever its size.
        QTest::newRow("negative kilos") << qint64(-2048) << false << "-2048 B";
        // The largest value is 2^63 - 1. Divided by 2^60 it falls just short of 8, so truncation
        // gives 7.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << false << "7 EB";
        // Bits are scaled by 1024 as well: 8000 / 1024 is 7.8, shown as 7. A step of 1000 would
        // give 8.
        QTest::newRow("kilobits") << qint64(8000) << true << "7 kbit";
        QTest::newRow("bits") << qint64(999) << true << "999 bit";
        QTest::newRow("gigabits") << qint64(3) * 1073741824LL << true << "3 Gbit";
    }
    void sizes()
    {
        QFETCH(qint64, value);
        QFETCH(bool, bits);
        QFETCH(QString, text);
        QCOMPARE(toHumanUsualView(value, bits), text);
    }

    void dates_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << QVariant(qint64(0)) << "1970/01/01 00:00:00";
        // The extra 999 milliseconds must be dropped and not round the time up to 05:06:08.
        QTest::newRow("int milliseconds") << QVariant(1614834367000LL + 999) << "2021/03/04 05:06:07";
        // Text made of digits is read as milliseconds since the epoch, like the number itself.
        QTest::newRow("number text") << QVariant(QStringLiteral("1614834367000")) << "2021/03/04 05:06:07";
        QTest::newRow("date-time text") << QVariant(QStringLiteral("2021-03-04T05:06:07")) << "2021/03/04 05:06:07";
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC))
                                   << "2021/03/04 05:06:07";
        QTest::newRow("empty") << QVariant() << "";
        QTest::newRow("invalid date-time") << QVariant(QDateTime()) << "";
        QTest::newRow("empty text") << QVariant(QString()) << "";
        QTest::newRow("word") << QVariant(QStringLiteral("yesterday")) << "";
        QTest::newRow("bytes") << QVariant(QByteArray("garbage")) << "";
    }
    void dates()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // Formatting in UTC keeps the expected texts independent of the machine's time zone.
        QCOMPARE(dateTimeToHumanUsualView(value, Qt::UTC), text);
    }
};

KV_TEST_MAIN_CORE(TestSizeTexts)
#include "tst_sizetexts.moc"
