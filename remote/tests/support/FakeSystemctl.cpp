/*
 * Lays out the folder the fake runs from and reads back what it left there. The two share nothing
 * but the files, so each read opens them afresh and table() shows the state changes that the fake
 * has saved.
 */
#include "remote/tests/support/FakeSystemctl.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace testsupport {

namespace {

// The names the fake looks for beside the path it was started as.
const QString kLink = QStringLiteral("systemctl");
const QString kUnits = QStringLiteral("units.json");
const QString kCalls = QStringLiteral("calls.jsonl");

} // namespace

FakeSystemctl::FakeSystemctl(const QJsonObject& table)
{
    // The target is checked first because a link can be made to a file that does not exist. This
    // comes before setTable(), which can only clear the flag: a later successful write does not
    // make the object valid again.
    m_valid = m_dir.isValid() && QFile::exists(binary()) && QFile::link(binary(), program());
    setTable(table);
}

QString FakeSystemctl::binary()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kv_fake_systemctl");
}

QString FakeSystemctl::program() const
{
    return m_dir.filePath(kLink);
}

void FakeSystemctl::setTable(const QJsonObject& table)
{
    QFile file(m_dir.filePath(kUnits));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(table).toJson()) < 0)
        m_valid = false;
}

QJsonObject FakeSystemctl::table() const
{
    QFile file(m_dir.filePath(kUnits));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QList<QJsonObject> FakeSystemctl::records() const
{
    QList<QJsonObject> records;
    QFile file(m_dir.filePath(kCalls));
    // The record file appears with the first call, so until then the list is empty.
    if (!file.open(QIODevice::ReadOnly))
        return records;
    // Every record ends in a newline, so two calls split into three pieces, the last one empty.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            records.append(QJsonDocument::fromJson(line).object());
    }
    return records;
}

// The fake records its arguments without the program name, so running "systemctl stop a" gives
// ["stop", "a"].
QList<QStringList> FakeSystemctl::calls() const
{
    QList<QStringList> calls;
    for (const QJsonObject& record : records()) {
        QStringList arguments;
        for (const QJsonValue& argument : record.value(QStringLiteral("args")).toArray())
            arguments.append(argument.toString());
        calls.append(arguments);
    }
    return calls;
}

} // namespace testsupport
