// Feeds arbitrary text to the device list as a full load, a merge and a
// device-group filter, with presence and session changes in between; every
// device keeps the portal object that a full parse of the text gives it.

#include "signalling/devices/DeviceJsonParser.h"
#include "signalling/devices/DevicePage.h"
#include "signalling/devices/FilterProxyModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void quietLog(QtMsgType, const QMessageLogContext&, const QString&) {}

// Two readings of one body must agree: the "data" array of the parsed answer and the devices that
// DevicePage builds. A missing or non-array "data" reads as an empty array, so devicesOf() must
// then return no device.
void checkPortalObjects(const QByteArray& body)
{
    const QJsonObject answer = DeviceJsonParser::utf8ToQJsonObject(body);
    const QJsonArray data = answer.value(QStringLiteral("data")).toArray();
    const std::vector<DeviceInfo> devices = DevicePage::devicesOf(body, answer);
    if (devices.size() != size_t(data.size()))
        std::abort();
    for (int i = 0; i < data.size(); ++i) {
        // An element that is no object turns into an empty one here, so for [5] the device must
        // carry the text {}.
        if (devices[size_t(i)].portalJson.text() != QJsonDocument(data[i].toObject()).toJson(QJsonDocument::Compact))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fz_devicelist";
    static char* argv[] = {name, nullptr};
    // Built on the first input and kept for the later ones. QCoreApplication goes on using argc
    // and argv, so they are static as well.
    static QCoreApplication* app = [] {
        qInstallMessageHandler(quietLog);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app)

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    checkPortalObjects(text.toUtf8());
    DevicesListModel model;
    FilterProxyModel proxy(model);
    model.setListData(text);
    proxy.sort();
    const QStringList tokens = model.getTokensList();
    for (int i = 0; i < tokens.size(); ++i) {
        model.setDeviceXmppStatus(tokens[i], XmppStatus(i % 2));
        // Remainders by 4 and 5 pair up differently for 20 tokens in a row: token 7 gets presence
        // 1 above and the arguments 3 and 2 here.
        model.updateSessionStatus(tokens[i], i % 4, i % 5);
    }
    emit proxy.modelChanged();
    model.updateListData(text);
    proxy.setDeviceGroupFilter(text);
    proxy.setNameFilter(text.left(3));
    proxy.setFilterMode(1);
    model.updateListData(text);
    for (int row = 0; row < proxy.rowCount(); ++row)
        proxy.data(proxy.index(row, 0), DevicesListModel::UsersSummaryRole);
    return 0;
}
