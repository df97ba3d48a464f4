/*
 * Wraps a QFile so that QML can inspect, move, list, read and write files. write turns a map or
 * JavaScript value into JSON text, and read parses JSON back into a variant. Both leave the file
 * closed when they return. A success does not clear an earlier error text, so the outcome must be
 * taken from the return value.
 */
#include "qmlkit/file/QmlFile.h"

#include "qmlkit/file/FSTools.h"
#include "qmlkit/file/LineDescr.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QUrl>

namespace qml {

QmlFile::QmlFile(QObject* parent)
    : QObject(parent)
{
}

QmlFile::QmlFile(const QString& name, QObject* parent)
    : QObject(parent)
    , m_file(name)
{
}

void QmlFile::register_type()
{
    const int id = qmlRegisterType<QmlFile>("QmlFile", 1, 0, "QmlFile");
    qDebug() << "QmlFile registration result:" << id;
}

QString QmlFile::toPath(const QString& name)
{
    const QUrl url(name, QUrl::TolerantMode);
    return url.isLocalFile() ? url.toLocalFile() : name;
}

QString QmlFile::name() const
{
    return m_file.fileName();
}

QString QmlFile::fileName() const
{
    return QFileInfo(m_file.fileName()).fileName();
}

bool QmlFile::exists() const
{
    return m_file.exists();
}

bool QmlFile::writeable() const
{
    return m_file.permissions().testFlag(QFileDevice::WriteUser);
}

bool QmlFile::readable() const
{
    return m_file.permissions().testFlag(QFileDevice::ReadUser);
}

qlonglong QmlFile::size() const
{
    return m_file.size();
}

QString QmlFile::error() const
{
    return m_error;
}

void QmlFile::setName(QString name)
{
    const QString path = toPath(name);
    // Compares converted paths, so setting the same file once as a URL and once as a path emits
    // nothing the second time.
    if (path == m_file.fileName())
        return;
    m_file.setFileName(path);
    emit nameChanged(path);
}

QStringList QmlFile::getListOfFiles(QString dir, QString needleFile, bool invokeSubDir)
{
    QString start = QStringLiteral(".");
    if (!dir.isEmpty()) {
        start = toPath(dir);
        if (start.isEmpty()) {
            qDebug().noquote() << "[Error] Can't convert the " + QLatin1Char('"') + dir + QLatin1Char('"')
                                      + " to local path.";
            return {};
        }
    }
    QStringList result;
    QmlCpp::FSTools::listOfFiles(result, start, needleFile, invokeSubDir);
    return result;
}

QStringList QmlFile::getListOfFiles(QString dir, QString needleFile)
{
    return getListOfFiles(dir, needleFile, false);
}

QString QmlFile::relativeFilePath(QString dir)
{
    return QDir(dir).relativeFilePath(m_file.fileName());
}

QString QmlFile::relativeFilePath()
{
    // An empty directory makes QDir use the current working directory.
    return relativeFilePath(QString());
}

bool QmlFile::rename(QString newName)
{
    // QFile refuses to overwrite an existing file. On success it takes the new name itself, so
    // name() is already up to date when the signal goes out.
    if (!m_file.rename(newName))
        return false;
    emit nameChanged(newName);
    return true;
}

bool QmlFile::copy(QString newName)
{
    return m_file.copy(newName);
}

bool QmlFile::remove()
{
    return m_file.remove();
}

bool QmlFile::write(QVariant data)
{
    if (m_file.fileName().isEmpty()) {
        m_error = tr("Empty name");
        return false;
    }
    // An invalid variant has no type name; it yields an empty string here and ends in the
    // unsupported-type branch.
    const QString typeName = QString::fromLatin1(data.typeName());
    QJsonDocument document;
    if (typeName == QLatin1String("QVariantMap")) {
        document = QJsonDocument::fromVariant(data);
    } else if (typeName == QLatin1String("QJSValue")) {
        document = QJsonDocument::fromVariant(data.value<QJSValue>().toVariant());
    } else {
        m_error = tr("Unsupported type '%1'").arg(typeName);
        return false;
    }
    // A JavaScript value that is neither an object nor an array, such as the number 5, gives a
    // null document and stops here.
    if (document.isNull()) {
        m_error = tr("Cannot convert '%1' to JSON document").arg(typeName);
        return false;
    }
    // All checks on the data come before the open, because Truncate empties an existing file;
    // rejected data leaves its content untouched.
    const bool noEntries = document.isObject() ? document.object().isEmpty() : document.array().isEmpty();
    if (document.isEmpty() || noEntries) {
        m_error = tr("Empty data");
        return false;
    }
    const QByteArray bytes = document.toJson();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        m_error = tr("Cannot open file '%1' for writing: %2").arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    const qint64 written = m_file.write(bytes);
    m_file.close();
    return written == bytes.size();
}

QVariant QmlFile::read()
{
    if (m_file.fileName().isEmpty()) {
        m_error = tr("Empty name");
        return QVariant();
    }
    // QFile knows resources by a leading colon, so "qrc:/data/a.json" becomes ":/data/a.json". The
    // new name is kept and announced, which means that reading can change the name property.
    if (m_file.fileName().startsWith(QLatin1String("qrc:"))) {
        const QString resourcePath = m_file.fileName().replace(QLatin1String("qrc:"), QLatin1String(":"));
        m_file.setFileName(resourcePath);
        emit nameChanged(resourcePath);
    }
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = tr("Cannot open file '%1' for reading: %2").arg(m_file.fileName(), m_file.errorString());
        return QVariant();
    }
    const QByteArray bytes = m_file.readAll();
    m_file.close();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        LineDescr where;
        getLineNumber(bytes, parseError.offset, where);
        // The texts go in through a single arg call, so a "%1" inside the file name or the quoted
        // line is not taken for a placeholder.
        m_error = tr("Invalid JSON file '%1': '%2' at line %3 and column %4 (\"%5\")")
                      .arg(m_file.fileName(), parseError.errorString(), QString::number(where.line),
                           QString::number(where.column), where.text);
        qDebug().noquote() << m_error;
        return QVariant();
    }
    // A JSON object comes back as a QVariantMap and an array as a QVariantList.
    return document.toVariant();
}

} // namespace qml
