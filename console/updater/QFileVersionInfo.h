#pragma once

#include <QObject>
#include <QString>

// The version of an application bundle: its short version string, else its
// build version; empty text when the bundle has neither or is missing.
QString getVersionStringMacImpl(const QString& bundlePath);

// A bundle's path with the reading of its version.
class QFileVersionInfo : public QObject
{
    Q_OBJECT

public:
    QFileVersionInfo(QString filePath, QObject* parent = nullptr);

    QString filePath() const { return m_filePath; }
    static QString getVersionString(QString filePath);

private:
    QString m_filePath;
};
