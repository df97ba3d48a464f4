#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// kv_fake_systemctl set up in a temporary folder: a link "systemctl" to it,
// with its unit table and call record beside the link, where the fake finds
// them when it is run through the link (as the systemd backend runs it,
// with a bare environment), from this process or any other.
class FakeSystemctl
{
public:
    explicit FakeSystemctl(const QJsonObject& table);

    FakeSystemctl(const FakeSystemctl&) = delete;
    FakeSystemctl& operator=(const FakeSystemctl&) = delete;

    // The link to run: a systemctl path for the backend.
    QString program() const;
    // The built fake, beside the running test.
    static QString binary();

    bool isValid() const { return m_valid; }
    void setTable(const QJsonObject& table);
    QJsonObject table() const;

    // Every call so far, in order: {"args": [...], "env": {...}, "pid": n}.
    QList<QJsonObject> records() const;
    // Their argument vectors.
    QList<QStringList> calls() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

} // namespace testsupport
