#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qml {

// The JSON file access of the build-time style compiler (kv_stylec, which
// carries no QML library): read and write one JSON file named by `name` (a
// path, "qrc:/..." or a file URL) and list the files below a folder. Failures
// are logged and answered with undefined or false. At run time the style
// loader reads the compiled sheet through QmlFile.
class StyleFileAccess : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit StyleFileAccess(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString error() const { return m_error; }

    Q_INVOKABLE QJSValue read();
    Q_INVOKABLE bool write(const QJSValue& data);
    Q_INVOKABLE QStringList getListOfFiles(const QString& dir, const QString& pattern, bool recursive) const;

    static QString localPath(const QString& name);

signals:
    void nameChanged();
    void errorChanged();

private:
    void setError(const QString& error);

    QString m_name;
    QString m_error;
};

} // namespace qml
