/*
 * Offers a prefix test and date-time formatting to scripts under the global name "StringTools".
 * Neither call uses the engine or keeps state.
 */
#include "qmlkit/tools/QmlStringTools.h"

#include "qmlkit/install/JsGlobalInstaller.h"

#include <QDateTime>
#include <QJSValue>

namespace qml {

QmlStringTools::QmlStringTools(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlStringTools* QmlStringTools::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                      QQmlEngine::ObjectOwnership ownership)
{
    return installJsGlobal<QmlStringTools>(engine, parent, ownership, "StringTools");
}

bool QmlStringTools::startsWith(QString string, QString substring)
{
    // An empty substring is a prefix of every string, so it gives true.
    return string.startsWith(substring, Qt::CaseSensitive);
}

QString QmlStringTools::formatDateTime(QVariant dateTime, QString format)
{
    QVariant value = dateTime;
    // A JS value reaches us wrapped; a JS Date unwraps to a date-time.
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    // The test looks at the type, not the content. A string passes because strings can convert,
    // but one that holds no date, such as "abc", becomes an invalid date-time and formats to an
    // empty string.
    if (value.userType() != QMetaType::QDateTime && !value.canConvert<QDateTime>())
        return QStringLiteral("Invalid date and time");
    return value.toDateTime().toString(format);
}

} // namespace qml
