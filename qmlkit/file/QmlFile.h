#pragma once

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace qml {

// One file at a time for QML: name as a path or URL, existence, permissions,
// size, JSON reading and writing with error texts, rename, copy, remove and
// a wildcard listing of a directory tree.
class QmlFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY nameChanged)
    Q_PROPERTY(bool exists READ exists)
    Q_PROPERTY(bool writeable READ writeable)
    Q_PROPERTY(bool readable READ readable)
    Q_PROPERTY(qlonglong size READ size)
    Q_PROPERTY(QString error READ error)

public:
    explicit QmlFile(QObject* parent = nullptr);
    explicit QmlFile(const QString& name, QObject* parent = nullptr);

    static void register_type();

    QString name() const;
    QString fileName() const;
    bool exists() const;
    bool writeable() const;
    bool readable() const;
    qlonglong size() const;
    QString error() const;

    Q_INVOKABLE QStringList getListOfFiles(QString dir, QString needleFile, bool invokeSubDir);
    Q_INVOKABLE QStringList getListOfFiles(QString dir, QString needleFile);
    Q_INVOKABLE QString relativeFilePath(QString dir);
    Q_INVOKABLE QString relativeFilePath();
    Q_INVOKABLE bool rename(QString newName);
    Q_INVOKABLE bool copy(QString newName);
    Q_INVOKABLE bool remove();
    Q_INVOKABLE bool write(QVariant data);
    Q_INVOKABLE QVariant read();

public slots:
    void setName(QString name);

signals:
    void nameChanged(QString name);
    void loaded();

private:
    static QString toPath(const QString& name);

    QFile m_file;
    QString m_error;
};

} // namespace qml
