/*
 * Checks which file manager features follow from the content versions that two sides have
 * negotiated. Small configurations are built by hand, given to init(), and each feature number is
 * then compared with an expected list, both directly and through the interface the transfer pane
 * uses. The remaining tests cover the state before init() and the configuration that results from
 * the console's offer and the demo host's contents.
 */
#include "filemanager/controller/FeatureAvailability.h"
#include "jobs/coordinator/RemoteClients.h"
#include "testsupport/TestMain.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QTest>

using namespace remote::proto;
using Items = ContentDescription::Items;
using F = FeatureAvailability;

// Lets a configuration be stored in a QVariant, which the data table's column and QFETCH need.
Q_DECLARE_METATYPE(remote::proto::RemoteConfig)

namespace {

// Protocol and transport stay at none, so the entries differ by version number alone.
Items versions(std::initializer_list<int> list)
{
    Items items;
    for (int version : list)
        items.append({PROTO_NONE, TRANSPORT_NONE, version});
    return items;
}

// The type can be changed so that a row can put the same descriptions under a content that isn't
// for files.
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
    void demoDeviceGrantsEveryFeature();
};

void TestFeatureAvailability::features_data()
{
    QTest::addColumn<RemoteConfig>("config");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("everything") << fileContent(versions({1, 2}), versions({1, 2, 3, 4}), versions({2, 3}))
                                << QList<int>{F::Download,       F::Upload,   F::DownloadFolders,
                                              F::UploadFolders,  F::FileOperations,
                                              F::MultipleItemsDeletion, F::KeepBoth, F::PauseTransfers};
    // Rows with a single version show which features hang on it. An upload entry yields the
    // Download feature and a download entry yields Upload: the description and the feature name
    // the direction from opposite ends.
    QTest::newRow("upload 1 alone") << fileContent(versions({1}), {}, {}) << QList<int>{F::Download};
    QTest::newRow("control 3 alone") << fileContent({}, {}, versions({3})) << QList<int>{F::MultipleItemsDeletion};
    QTest::newRow("download 4 alone") << fileContent({}, versions({4}), {})
                                      << QList<int>{F::Upload, F::PauseTransfers};
    QTest::newRow("empty lists") << fileContent({}, {}, {}) << QList<int>{};
    // These versions would grant features under REMOTE_FILE; under another content type they must
    // grant none.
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
    // Starts at -1 so that a number outside the feature list is asked as well and must get a plain
    // false.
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

// What the demo's host program grants, met with the console's own offer:
// every feature of the window, so the demo shows the whole file manager.
void TestFeatureAvailability::demoDeviceGrantsEveryFeature()
{
    // The intersection keeps what both sides have, so a version dropped from either the offer or
    // the host's contents shows up here as a lost feature.
    const RemoteConfig negotiated =
        jobs::RemoteClients::contentOffer()->intersect(*testsupport::hostpeer::consoleContents(), false, false);
    FeatureAvailability features;
    features.init(negotiated);
    for (int feature = F::Download; feature <= F::PauseTransfers; ++feature)
        QVERIFY2(features.check(feature), qPrintable(QString::number(feature)));
}

KV_TEST_MAIN(TestFeatureAvailability)
#include "tst_featureavailability.moc"
