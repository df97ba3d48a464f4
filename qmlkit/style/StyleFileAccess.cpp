/*
 * Reads and writes one JSON file for scripts, turning resource and file URLs into paths that QFile
 * opens. Reading and writing both borrow JSON.parse and JSON.stringify from the engine that holds
 * this object, so they need it to be known to a script engine. Each failure goes through setError,
 * and a success clears the error again.
 */
#include "qmlkit/style/StyleFileAccess.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

namespace qml {

StyleFileAccess::StyleFileAccess(QObject* parent)
    : QObject(parent)
{
}

void StyleFileAccess::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

// Logs each failure, even a repeated one, but signals only when the text differs; an empty text
// clears the error without logging.
void StyleFileAccess::setError(const QString& error)
{
    if (!error.isEmpty())
        qWarning().noquote() << error;
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

QString StyleFileAccess::localPath(const QString& name)
{
    // Dropping three characters turns "qrc:/a/b.json" into ":/a/b.json", the form QFile knows.
    if (name.startsWith(QLatin1String("qrc:/")))
        return name.mid(3);
    if (name.startsWith(QLatin1String("file:")))
        return QUrl(name).toLocalFile();
    return name;
}

QJSValue StyleFileAccess::read()
{
    QFile file(localPath(m_name));
    if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("Can't open file %1: %2").arg(m_name, file.errorString()));
        return QJSValue(QJSValue::UndefinedValue);
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError parseError{};
    // The parsed document is thrown away; this pass only supplies the error text and offset.
    QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setError(QStringLiteral("JSON error in %1 at offset %2: %3")
                     .arg(m_name)
                     .arg(parseError.offset)
                     .arg(parseError.errorString()));
        return QJSValue(QJSValue::UndefinedValue);
    }
    setError(QString());
    // Parsed by the engine itself so that keys keep their written order.
    QJSEngine* engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::UndefinedValue);
    QJSValue parse = engine->globalObject().property(QStringLiteral("JSON")).property(QStringLiteral("parse"));
    return parse.call({QJSValue(QString::fromUtf8(bytes))});
}

bool StyleFileAccess::write(const QJSValue& data)
{
    QJSEngine* engine = qjsEngine(this);
    QString text;
    // With no engine the text stays empty, which is not valid JSON, so the null check below
    // answers with false.
    if (engine) {
        QJSValue stringify = engine->globalObject().property(QStringLiteral("JSON")).property(QStringLiteral("stringify"));
        text = stringify.call({data}).toString();
    }
    // Sorted keys and indentation make the output stable between builds.
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isNull()) {
        setError(QStringLiteral("Can't convert data for %1 to JSON").arg(m_name));
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the old file whole.
    QSaveFile file(localPath(m_name));
    if (!file.open(QIODevice::WriteOnly) || file.write(doc.toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        setError(QStringLiteral("Can't write file %1: %2").arg(m_name, file.errorString()));
        return false;
    }
    setError(QString());
    return true;
}

QStringList StyleFileAccess::getListOfFiles(const QString& dir, const QString& pattern, bool recursive) const
{
    const QString root = localPath(dir);
    const QDir base(root);
    QStringList result;
    QDirIterator it(root, {pattern}, QDir::Files,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        result << base.relativeFilePath(it.next());
    // Directory order depends on the file system; sorting makes the result repeatable.
    result.sort();
    return result;
}

} // namespace qml
