// The widget models of a device-information tab: widget state, the summary
// tables, the connection history with its formatters, and the tab model.

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/LocalizedStrings.h"
#include "deviceinfo/models/QmlConnectionsHistoryModel.h"
#include "deviceinfo/models/QmlDevicePreviewModel.h"
#include "deviceinfo/models/QmlDeviceSummaryModel.h"
#include "deviceinfo/models/QmlOsSummaryModel.h"
#include "deviceinfo/tabs/QmlDeviceInfoModel.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qml::device_info;

namespace {

QStringList repeated(const QString& text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(text);
    return list;
}

// Collects one entry from each row, top to bottom, so that a whole column can be compared with an
// expected list at once. This checks the order and the number of rows together with the values.
QStringList column(qml::QmlSimpleListModel* list, const QString& entry)
{
    QStringList values;
    for (int row = 0; row < list->count(); ++row)
        values.append(list->getProperty(row, entry).toString());
    return values;
}

// The order is the row order of the table, and several tests below use fixed rows from it: "Model"
// is row 6 and "Processor" is row 8. A label put in before them shifts those numbers.
const QStringList kDeviceLabels{"Custom Device Name", "Name", "Logged In User", "AD/LDAP", "Domain/Workgroup",
                                "Formfactor", "Model", "Communication Client Version", "Processor",
                                "Serial Number", "System Model", "System Manufacturer", "Ownership Type",
                                "Last Connection", "Registered", "Local Time Zone", "External IP"};
const QStringList kOsLabels{"OS", "OS Name", "OS Version", "Service Pack", "Build Version", "Reboot Time",
                            "Reboot Reason"};

// A complete record with the three known fields. The duration is itself a map, with the length in
// milliseconds under "duration" or a running session under "inSession".
QVariantMap record(const QVariant& start, const QVariant& duration, const QVariant& staff)
{
    using namespace connection_history_keys;
    return {{kSessionStarted, start}, {kSessionDuration, duration}, {kStaffConnected, staff}};
}

} // namespace

// Goes from the plain widget state to the tables and the history, and ends with the tab model that
// holds them. Most checks read the list models by row and entry, since that is what a view sees.
// Signal counts carry much of the rest: a write that changes nothing stays silent, and a model
// with notification turned off saves its changes until notify().
class TestDeviceInfoModels : public QObject
{
    Q_OBJECT

private slots:
    // --- widget state ---

    void aNewWidgetIsInitNotReadyWithoutUpdate()
    {
        QmlWidgetModel widget;
        QCOMPARE(widget.status(), QmlWidgetModel::Init);
        // The numeric value is pinned as well, so putting another state before Init would be
        // noticed.
        QCOMPARE(int(widget.status()), 0);
        QVERIFY(!widget.ready());
        QVERIFY(widget.lastUpdete().isNull());

        // The preview is a widget too and starts in the same state, with no picture and empty
        // texts.
        QmlDevicePreviewModel preview;
        QVERIFY(!preview.preview());
        QVERIFY(preview.deviceName().isEmpty());
        QVERIFY(preview.userId().isEmpty());
        QCOMPARE(preview.status(), QmlWidgetModel::Init);
    }

    void equalWritesEmitNothing()
    {
        QmlWidgetModel widget;
        QSignalSpy status(&widget, &QmlWidgetModel::statusChanged);
        QSignalSpy ready(&widget, &QmlWidgetModel::readyChanged);
        QSignalSpy update(&widget, &QmlWidgetModel::lastUpdeteChanged);
        // These writes repeat the values of a new widget, a null date included, so they are no
        // change.
        widget.setStatus(QmlWidgetModel::Init);
        widget.setReady(false);
        widget.setLastUpdate(QDateTime());
        // Counts cannot be negative, so a sum of zero means that each of them is zero.
        QCOMPARE(status.count() + ready.count() + update.count(), 0);

        const QDateTime when(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
        widget.setStatus(QmlWidgetModel::Error);
        widget.setReady(true);
        widget.setLastUpdate(when);
        // The second round writes the same three values again, and each count has to stay at 1.
        widget.setStatus(QmlWidgetModel::Error);
        widget.setReady(true);
        widget.setLastUpdate(when);
        QCOMPARE(status.count(), 1);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(update.count(), 1);
        // The property is read by its name, as QML does. Its spelling is part of the interface:
        // changing it breaks bindings that use it, while the setter is spelled differently.
        QCOMPARE(widget.property("lastUpdete").toDateTime(), when);
    }

    void heldBackChangesComeAtNotifyInOrder()
    {
        QmlWidgetModel widget;
        // Both handlers write to one list, because separate spies would give the counts but not
        // which signal came first.
        QStringList order;
        connect(&widget, &QmlWidgetModel::statusChanged, this, [&] { order << "status"; });
        connect(&widget, &QmlWidgetModel::readyChanged, this, [&] { order << "ready"; });
        widget.setNotificationEnabled(false);
        widget.setStatus(QmlWidgetModel::Active);
        widget.setReady(true);
        // The new values are already set at this point, and only their signals wait.
        QVERIFY(order.isEmpty());
        widget.notify();
        QCOMPARE(order, (QStringList{"status", "ready"}));
    }

    // --- summaries ---

    void tablesStartWithTheirRowsAllNotAvailable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("device") << "device" << kDeviceLabels;
        QTest::newRow("os") << "os" << kOsLabels;
    }

    void tablesStartWithTheirRowsAllNotAvailable()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, labels);
        // The pointer to the base class lets the same checks run on both tables, which differ in
        // their rows alone.
        std::unique_ptr<QmlSummaryModel> model;
        if (table == "device")
            model = std::make_unique<QmlDeviceSummaryModel>();
        else
            model = std::make_unique<QmlOsSummaryModel>();
        QCOMPARE(model->size(), labels.size());
        QCOMPARE(column(model->listModel(), "fieldId"), labels);
        QCOMPARE(column(model->listModel(), "value"), repeated("N/A", labels.size()));
        QCOMPARE(model->keys().size(), labels.size());
        // The keys are in the same order as the rows, so the place of a key is also its row
        // number.
        QCOMPARE(column(model->listModel(), "key"), model->keys());
        // Three entries per row, which QML reads as roles.
        QCOMPARE(model->listModel()->get(0).keys(), (QStringList{"fieldId", "key", "value"}));
    }

    void anUpdateWritesOnlyTheRowsItNames()
    {
        QmlDeviceSummaryModel model;
        QSignalSpy changed(model.listModel(), &QAbstractItemModel::dataChanged);
        model.update({{device_summary_keys::kProcessor, "8 cores"}, {"unknown", "x"}});
        // The map has two entries but one signal comes: the unknown key is ignored, and the 16
        // rows the map does not name are not written again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 8); // row 9 of the table
        QStringList expected = repeated("N/A", 17);
        expected[8] = "8 cores";
        QCOMPARE(column(model.listModel(), "value"), expected);

        changed.clear();
        // An empty map names no row, so it resets nothing and the earlier value stays in the
        // table.
        model.update({});
        QCOMPARE(changed.count(), 0);
    }

    void valuesAreFormattedOrNotAvailable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        using namespace device_summary_keys;
        QTest::newRow("invalid date") << kLastConnection << QVariant(QDateTime()) << "N/A";
        // The hour runs up to 23 and the AM or PM mark is added all the same, so 22 is not turned
        // into 10.
        QTest::newRow("a date") << kRegistered << QVariant(QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC))
                                << "2023/11/14 22:13:20 PM";
        // Month, day, hour, minute and second are each filled up to two digits.
        QTest::newRow("a morning") << kRegistered << QVariant(QDateTime(QDate(2023, 1, 2), QTime(9, 5, 7), Qt::UTC))
                                   << "2023/01/02 09:05:07 AM";
        // A plain number is taken as milliseconds since 1970 in UTC. 86400000 is exactly one day,
        // so this is the start of 2 January, with midnight written as 00.
        QTest::newRow("milliseconds") << kLastConnection << QVariant(qint64(86400000)) << "1970/01/02 00:00:00 AM";
        // The time zone is not a date field, so its number is shown as it is and not turned into a
        // time.
        QTest::newRow("a number as text") << kLocalTimeZone << QVariant(120) << "120";
        // An empty text is a value and is shown as empty, while the null text in the next row
        // means that there is none and gives "N/A".
        QTest::newRow("an empty text stays") << kModel << QVariant(QString("")) << "";
        QTest::newRow("a null text") << kModel << QVariant(QString()) << "N/A";
        // A list has no form as a single text, so it is shown like a missing value.
        QTest::newRow("a list") << kModel << QVariant(QVariantList{1, 2}) << "N/A";
        QTest::newRow("markup is text") << kDeviceName << QVariant("<img src=x>") << "<img src=x>";
    }

    void valuesAreFormattedOrNotAvailable()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QmlDeviceSummaryModel model;
        model.update({{key, value}});
        const int row = model._findKey(key);
        // _findKey gives -1 for an unknown key, so the row is checked before it is used to read
        // the table.
        QVERIFY(row >= 0);
        QCOMPARE(model.listModel()->getProperty(row, "value").toString(), shown);
    }

    void removedKeysComeBackAtTheEnd()
    {
        QmlDeviceSummaryModel model;
        // The whole row is copied before it is removed, because setKey needs its entries to put it
        // back.
        const QVariantMap row = model.listModel()->get(6);
        QCOMPARE(model._findKey("model"), 6);
        QVERIFY(model.removeKey("model"));
        // Removing the key a second time finds nothing and says so, without touching another row.
        QVERIFY(!model.removeKey("model"));
        QCOMPARE(model.size(), 16);
        QCOMPARE(model._findKey("model"), -1);
        // Processor moves up from row 8 to row 7, so the lookup has to follow the removal.
        QCOMPARE(model._findKey("processor"), 7);
        // The result is the row that was written. 16 rows were left, so the returning key lands at
        // the end as row 16 and not at its old place 6.
        QCOMPARE(model.setKey("model", row), 16);
        QCOMPARE(model.keys().last(), QString("model"));
        // A known key keeps its place.
        QCOMPARE(model.setKey("processor", QVariantMap{{"key", "processor"}}), 7);
        QCOMPARE(model.size(), 17);
    }

    void clearThenDefaultsRebuildsTheTable()
    {
        QmlDeviceSummaryModel model;
        model.update({{device_summary_keys::kProcessor, "8 cores"}});
        model.clear();
        QCOMPARE(model.size(), 0);
        QVERIFY(model.keys().isEmpty());
        // clear() takes the rows away as well, so the defaults have to be built anew. The
        // processor set before must not return with them.
        model.setByDefault();
        QCOMPARE(column(model.listModel(), "fieldId"), kDeviceLabels);
        QCOMPARE(column(model.listModel(), "value"), repeated("N/A", 17));
    }

    // --- history ---

    void recordsBecomeGroupsOfRows()
    {
        QmlConnectionsHistoryModel history;
        // 3723000 ms are 3600000 for one hour, 120000 for two minutes and 3000 for three seconds,
        // hence "01:02:03". The start of 0 is a real time, the beginning of 1970.
        const QVariantMap full = record(0, QVariantMap{{"duration", 3723000}}, "anna");
        // append gives the number of the new record. One record takes up three rows, and they are
        // tied together by that number as text in "groupKey".
        QCOMPARE(history.append(full), 0);
        QCOMPARE(history.listModel()->count(), 3);
        QCOMPARE(column(history.listModel(), "groupKey"), (QStringList{"0", "0", "0"}));
        QCOMPARE(column(history.listModel(), "fieldId"),
                 (QStringList{"Session Started", "Session Duration", "Staff Member"}));
        QCOMPARE(column(history.listModel(), "value"), (QStringList{"1970/01/01 00:00:00 AM", "01:02:03", "anna"}));
        QCOMPARE(history.listModel()->get(0).keys(), (QStringList{"fieldId", "groupKey", "key", "value"}));

        // A record may lack fields: one known field is enough to get the next number.
        QCOMPARE(history.append(QVariantMap{{connection_history_keys::kStaffConnected, "bo"}}), 1);
        // Without a known field there is nothing to show, so -1 comes back and no number is used
        // up. size() counts records, not rows: the two records here have four rows.
        QCOMPARE(history.append(QVariantMap{}), -1);
        QCOMPARE(history.append(QVariantMap{{"other", 1}}), -1);
        QCOMPARE(history.size(), 2);

        QmlConnectionsHistoryModel list;
        // For a list the result is how many records were added, not the last number. The 5 in the
        // middle is not a map and is skipped without stopping the rest.
        QCOMPARE(list.append(QVariantList{full, 5, full}), 2);
        QCOMPARE(list.size(), 2);
    }

    void removeRenumbersTheLaterRecords()
    {
        QmlConnectionsHistoryModel history;
        for (const char* staff : {"a", "b", "c"})
            history.append(QVariantMap{{connection_history_keys::kStaffConnected, staff}});
        QSignalSpy changed(history.listModel(), &QAbstractItemModel::dataChanged);
        // The records b and c had the numbers 1 and 2 and must become 0 and 1, or later calls by
        // number would reach the wrong rows.
        history.remove(0);
        QCOMPARE(history.size(), 2);
        QCOMPARE(column(history.listModel(), "groupKey"), (QStringList{"0", "1"}));
        QCOMPARE(column(history.listModel(), "value"), (QStringList{"b", "c"}));
        // The rows that stay are renumbered in place, and a view learns of their new numbers
        // through dataChanged.
        QVERIFY(changed.count() > 0);
        // There is no record 5, so nothing is removed.
        history.remove(5);
        QCOMPARE(history.size(), 2);

        // A field is addressed by record number and key, after the renumbering. Record 1 is now
        // the former c, and record 0 must stay as it was.
        QVERIFY(history.setProperty(1, connection_history_keys::kStaffConnected, "x"));
        QCOMPARE(history.getProperty(1, connection_history_keys::kStaffConnected).toString(), QString("x"));
        QCOMPARE(history.getProperty(0, connection_history_keys::kStaffConnected).toString(), QString("b"));
        // An unknown record gives a null value when read and false when written.
        QVERIFY(history.getProperty(7, connection_history_keys::kStaffConnected).isNull());
        QVERIFY(!history.setProperty(7, connection_history_keys::kStaffConnected, "y"));

        history.clear();
        // Clearing also starts the numbering again at 0.
        QCOMPARE(history.append(QVariantMap{{connection_history_keys::kStaffConnected, "d"}}), 0);
    }

    void sessionDurations_data()
    {
        QTest::addColumn<QVariant>("duration");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an hour and more") << QVariant(QVariantMap{{"duration", 3723000}}) << "01:02:03";
        // 90000000 ms are 25 hours. The hours run on past 24, so a long session is not shown as a
        // short one.
        QTest::newRow("a day and more") << QVariant(QVariantMap{{"duration", qint64(90000000)}}) << "25:00:00";
        // A duration may also come as a date-time, whose distance from the start of 1970 is the
        // length: 61000 ms are one minute and one second.
        QTest::newRow("as a date-time")
            << QVariant(QVariantMap{{"duration", QDateTime::fromMSecsSinceEpoch(61000, Qt::UTC)}}) << "00:01:01";
        QTest::newRow("not in session, no duration") << QVariant(QVariantMap{{"inSession", false}}) << "N/A";
        QTest::newRow("negative") << QVariant(QVariantMap{{"duration", -5}}) << "N/A";
        // A bare number is refused, since the length is expected inside a map.
        QTest::newRow("not a map") << QVariant(5) << "N/A";
    }

    void sessionDurations()
    {
        QFETCH(QVariant, duration);
        QFETCH(QString, shown);
        QmlConnectionsHistoryModel history;
        // The key is known, so the record is accepted even when its value cannot be shown. The row
        // then holds "N/A".
        QCOMPARE(history.append(QVariantMap{{connection_history_keys::kSessionDuration, duration}}), 0);
        QCOMPARE(history.listModel()->getProperty(0, "value").toString(), shown);
    }

    void aRunningSessionShowsTheInProgressPage()
    {
        // The running state wins over the duration of 5 in the same map. The answer is a small
        // HTML page in place of a time.
        const QString page =
            QmlConnectionsHistoryModel::_sessionDurationMaper(QVariantMap{{"inSession", true}, {"duration", 5}})
                .toString();
        // The color is a placeholder that this function leaves in the text. Start and end are
        // compared separately, so the rest of the style is left open.
        QVERIFY(page.startsWith("<!DOCTYPE html><html><head><style>        p    {color: '$(error_color)';"));
        QVERIFY(page.endsWith("</style></head><body><p>In Progress</p></body></html>"));
    }

    void dateTimes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("shown");
        // Zero is a valid time here. The portal adapter treats its own zero as no time before a
        // value gets this far.
        QTest::newRow("zero") << QVariant(0) << QVariant("1970/01/01 00:00:00 AM");
        // Text that cannot be read as a number counts as 0 and so shows the start of 1970.
        QTest::newRow("text that is no number") << QVariant("soon") << QVariant("1970/01/01 00:00:00 AM");
        QTest::newRow("afternoon") << QVariant(qint64(13) * 3600000) << QVariant("1970/01/01 13:00:00 PM");
        // A list and an empty value give a null result, not the text "N/A", so the expected column
        // holds QVariant and not QString.
        QTest::newRow("a list") << QVariant(QVariantList{1}) << QVariant();
        QTest::newRow("nothing") << QVariant() << QVariant();
    }

    void dateTimes()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, shown);
        QCOMPARE(LocalizedStrings::dateTime(value), shown);
    }

    // --- the tab model ---

    void theTabModelHoldsItsWidgetsAndNotifiesOnChange()
    {
        QmlDeviceInfoModel tab;
        QVERIFY(tab.deviceSummary() && tab.osSummary() && tab.connectionsHistory() && tab.performanceMetrics()
                && tab.devicePreview());
        // The two getters differ in form only: one gives the smart pointer, the other the bare
        // pointer to the same object.
        QCOMPARE(tab.getDeviceSummary().get(), tab.deviceSummary());
        QCOMPARE(tab.osIconType(), QmlDeviceInfoModel::Windows);
        QVERIFY(!tab.active());

        QSignalSpy title(&tab, &QmlDeviceInfoModel::titleChanged);
        QSignalSpy icon(&tab, &QmlDeviceInfoModel::osIconTypeChanged);
        QSignalSpy active(&tab, &QmlDeviceInfoModel::activeChanged);
        // A null title and the Windows icon are what a new tab has, so these writes are no change.
        tab.setTitle(QString());
        tab.setOsIconType(QmlDeviceInfoModel::Windows);
        QCOMPARE(title.count() + icon.count(), 0);

        // Held back, title and icon wait; activation goes at once, once.
        tab.setNotificationEnabled(false);
        tab.setTitle("dev");
        tab.setOsIconType(QmlDeviceInfoModel::MacOS);
        tab.setActive(true);
        tab.setActive(true);
        QCOMPARE(title.count() + icon.count(), 0);
        // The active state ignores the hold, and the second call with the same value adds no
        // signal. The signal carries the new state as its argument.
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.first().first().toBool(), true);
        tab.notify();
        QCOMPARE(title.count(), 1);
        QCOMPARE(icon.count(), 1);
    }

    // Each widget model can be replaced: the same object, or none, changes
    // nothing; another one is held and announced, held back like the rest.
    void aWidgetModelIsReplacedByAnotherObjectOnly()
    {
        QmlDeviceInfoModel tab;
        QSignalSpy metrics(&tab, &QmlDeviceInfoModel::performanceMetricsChanged);
        const auto before = tab.getPerformanceMetrics();
        // Neither the same model nor an empty pointer is a replacement. The tab keeps the model it
        // has, so performanceMetrics() does not become null this way.
        tab.setPerformanceMetrics(before);
        tab.setPerformanceMetrics({});
        QCOMPARE(metrics.count(), 0);
        QCOMPARE(tab.performanceMetrics(), before.get());

        QmlDeviceInfoModel::Ptr<QmlPerformanceMetricsModel> other(new QmlPerformanceMetricsModel);
        tab.setPerformanceMetrics(other);
        QCOMPARE(metrics.count(), 1);
        QCOMPARE(tab.performanceMetrics(), other.get());
        QCOMPARE(tab.getPerformanceMetrics().get(), other.get());

        QSignalSpy device(&tab, &QmlDeviceInfoModel::deviceSummaryChanged);
        QSignalSpy os(&tab, &QmlDeviceInfoModel::osSummaryChanged);
        QSignalSpy history(&tab, &QmlDeviceInfoModel::connectionsHistoryChanged);
        QSignalSpy preview(&tab, &QmlDeviceInfoModel::devicePreviewChanged);
        // The other four models are replaced with notification turned off, to check the hold on
        // each of their signals.
        tab.setNotificationEnabled(false);
        QmlDeviceInfoModel::Ptr<QmlDeviceSummaryModel> newDevice(new QmlDeviceSummaryModel);
        QmlDeviceInfoModel::Ptr<QmlOsSummaryModel> newOs(new QmlOsSummaryModel);
        QmlDeviceInfoModel::Ptr<QmlConnectionsHistoryModel> newHistory(new QmlConnectionsHistoryModel);
        QmlDeviceInfoModel::Ptr<QmlDevicePreviewModel> newPreview(new QmlDevicePreviewModel);
        tab.setDeviceSummary(newDevice);
        tab.setOsSummary(newOs);
        tab.setConnectionsHistory(newHistory);
        tab.setDevicePreview(newPreview);
        QCOMPARE(device.count() + os.count() + history.count() + preview.count(), 0);
        // The getters already give the new models while the signals wait, so code that reads the
        // tab directly is ahead of a view that is bound to it.
        QCOMPARE(tab.deviceSummary(), newDevice.get());
        QCOMPARE(tab.osSummary(), newOs.get());
        QCOMPARE(tab.connectionsHistory(), newHistory.get());
        QCOMPARE(tab.devicePreview(), newPreview.get());
        // Each held change is announced exactly once.
        tab.notify();
        QCOMPARE(device.count(), 1);
        QCOMPARE(os.count(), 1);
        QCOMPARE(history.count(), 1);
        QCOMPARE(preview.count(), 1);
    }

    // --- the device preview ---

    void thePreviewTakesAPictureANameAndAUser()
    {
        QmlDevicePreviewModel preview;
        QSignalSpy picture(&preview, &QmlDevicePreviewModel::previewChanged);
        QSignalSpy name(&preview, &QmlDevicePreviewModel::deviceNameChanged);
        QSignalSpy user(&preview, &QmlDevicePreviewModel::userIdChanged);
        // An empty picture and null texts equal the values of a new preview and so stay silent.
        preview.setPreview({});
        preview.setDeviceName(QString());
        preview.setUserId(QString());
        QCOMPARE(picture.count() + name.count() + user.count(), 0);

        const qml::QmlQImageModel::sptr image = qml::QmlQImageModel::create();
        // Each value is written twice, and the second write must not add to the counts of 1
        // checked below.
        preview.setPreview(image);
        preview.setPreview(image);
        preview.setDeviceName("Front desk");
        preview.setDeviceName("Front desk");
        preview.setUserId("jane");
        preview.setUserId("jane");
        QCOMPARE(picture.count(), 1);
        QCOMPARE(name.count(), 1);
        QCOMPARE(user.count(), 1);
        QCOMPARE(preview.preview(), image.get());
        QCOMPARE(preview.getPreview().get(), image.get());
        QCOMPARE(preview.property("deviceName").toString(), QString("Front desk"));
        QCOMPARE(preview.property("userId").toString(), QString("jane"));

        // Taking the picture away is a change of its own, so the count goes from 1 to 2. Here an
        // empty pointer is accepted, unlike in the widget setters of the tab model, which ignore
        // it.
        preview.setPreview({});
        QCOMPARE(picture.count(), 2);
        QVERIFY(!preview.preview());
    }
};

// The .moc file is included after the class because the class with Q_OBJECT is defined in this
// source file and not in a header.
KV_TEST_MAIN_CORE(TestDeviceInfoModels)
#include "tst_deviceinfo_models.moc"
