#include "filemanager/controller/FeatureAvailability.h"
#include "testsupport/TestMain.h"

#include <QTest>

using namespace remote::proto;
using Items = ContentDescription::Items;
using F = FeatureAvailability;

Q_DECLARE_METATYPE(remote::proto::RemoteConfig)

namespace {

Items versions(std::initializer_list<int> list)
{
    Items items;
    for (int version : list)
        items.append({PROTO_NONE, TRANSPORT_NONE, version});
    return items;
}

RemoteConfig fileContent(const Items& upload, const Items& download, const Items& control,
                         ContentType type = REMOTE_FILE)
{
    RemoteContent content(type);
    content.description = ContentDescription(
        {{DESCRIPTION_UPLOAD, upload}, {DESCRIPTION_DOWNLOAD, download}, {DESCRIPTION_CONTROL, control}});
    return RemoteConfig({content});
}

} // namespace

class TestFeatureAvailability : public QObject
{
    Q_OBJECT
private slots:
    void features_data();
    void features();
    void nothingBeforeInit();
};

void TestFeatureAvailability::features_data()
{
    QTest::addColumn<RemoteConfig>("config");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("everything") << fileContent(versions({1, 2}), versions({1, 2, 3, 4}), versions({2, 3}))
                                << QList<int>{F::Download,       F::Upload,   F::DownloadFolders,
                                              F::UploadFolders,  F::FileOperations,
                                              F::MultipleItemsDeletion, F::KeepBoth, F::PauseTransfers};
    QTest::newRow("upload 1 alone") << fileContent(versions({1}), {}, {}) << QList<int>{F::Download};
    QTest::newRow("control 3 alone") << fileContent({}, {}, versions({3})) << QList<int>{F::MultipleItemsDeletion};
    QTest::newRow("download 4 alone") << fileContent({}, versions({4}), {})
                                      << QList<int>{F::Upload, F::PauseTransfers};
    QTest::newRow("empty lists") << fileContent({}, {}, {}) << QList<int>{};
    QTest::newRow("other content") << fileContent(versions({1, 2}), versions({2}), versions({2}), REMOTE_INFO)
                                   << QList<int>{};
}

void TestFeatureAvailability::features()
{
    QFETCH(RemoteConfig, config);
    QFETCH(QList<int>, expected);
    FeatureAvailability features;
    features.init(config);
    // The transfer pane asks through its own interface and must see the same answers.
    const TransferFeatureSet& pane = features;
    for (int feature = -1; feature <= 8; ++feature) {
        QVERIFY2(features.check(feature) == expected.contains(feature), qPrintable(QString::number(feature)));
        QCOMPARE(pane.check(feature), features.check(feature));
    }
}

void TestFeatureAvailability::nothingBeforeInit()
{
    FeatureAvailability features;
    for (int feature = F::Download; feature <= F::PauseTransfers; ++feature)
        QVERIFY(!features.check(feature));
}

KV_TEST_MAIN(TestFeatureAvailability)
#include "tst_featureavailability.moc"
