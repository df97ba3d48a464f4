/*
 * Turns text into a JSON object in two checks; out is written only after both pass, so a failed
 * call leaves the caller's object unchanged.
 */
#include "remote/base/JsonObject.h"

#include <QDebug>
#include <QJsonDocument>

namespace remote::base {

bool toJsonObject(const QString& text, QJsonObject& out)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull()) {
        qDebug("Invalid JSON...\n");
        return false;
    }
    if (!document.isObject()) {
        qDebug("Document is not an object");
        return false;
    }
    out = document.object();
    return true;
}

} // namespace remote::base
