/*
 * Sets up and reads back the logs of a test run: the switches go into the user store, and the
 * files found by prefix in the log folder are split into lines.
 */
#include "foundation/tests/LogFiles.h"

#include "foundation/common/Version.h"
#include "foundation/settings/Store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace testlogs {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The text "a\nb\n" splits into "a", "b" and an empty tail, which is dropped, so an empty file
    // gives no lines.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void setLogSwitches(bool enabled, const QVariant& level)
{
    auto store = settings::openUserStore();
    store->setValue(QStringLiteral("Debug/Enabled"), enabled);
    // Without a valid level, a value left by an earlier call is removed.
    if (level.isValid())
        store->setValue(QStringLiteral("Debug/Level"), level);
    else
        store->remove(QStringLiteral("Debug/Level"));
}

QString logsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + common::ver::COMPANY_NAME + QLatin1Char('/') + common::ver::PRODUCT_NAME_SHORT;
}

QStringList logFiles(const QString& prefix)
{
    QStringList paths;
    const QDir dir(logsFolder());
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*")}, QDir::Files, QDir::Name))
        paths << dir.absoluteFilePath(name);
    return paths;
}

} // namespace testlogs
