// Ciphered settings values are read from a file the user can edit: any
// bytes must decipher to a value or fail cleanly.
#include "foundation/crypt/SimpleCrypt.h"
#include "foundation/settings/HuxSettings.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(installed);
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    SimpleCrypt crypt(0x0123456789abcdefULL);
    crypt.decryptToByteArray(bytes);
    crypt.decryptToString(QString::fromLatin1(bytes));
    // The import keys of the host settings table parse JSON from the agent.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (const char* key : HuxSettings::kSettingsKeys)
        HuxSettings::getParentObject(object, QString::fromLatin1(key));
    return 0;
}
