// Portal server events: the "server_event" messages the company observers
// pass on (only those from the service address) become calls of the QML
// communication service, which reloads what changed, JID updates of the
// observed devices and the bridge's client-settings notice.

#include "console/window/AssistantWindow.h"

#include "portal/bridge/JsTransport.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QDebug>
#include <QJsonDocument>
#include <QQmlApplicationEngine>

namespace {

// Keys of a notification.
const QString KEY_GROUPS = QStringLiteral("groups");
const QString KEY_USERS = QStringLiteral("users");
const QString KEY_GROUP_LINKS = QStringLiteral("group_links");
const QString KEY_JIDS = QStringLiteral("jids");
const QString KEY_JID = QStringLiteral("jid");
const QString KEY_TOKEN = QStringLiteral("token");
const QString KEY_CLIENT_SETTINGS_CHANGES = QStringLiteral("clientSettingsChanges");

// Keys whose presence hands the whole notification to a QML function, in
// this order.
struct WholeEvent
{
    QLatin1String key;
    const char* function;
};
// The function name is stored beside its key because it cannot be derived from it: "deviceChanges"
// leads to "eventDevicesChanges".
const WholeEvent WHOLE_EVENTS[] = {
    {QLatin1String("groupsChanges"), "eventGroupsChanges"},
    {QLatin1String("companiesChanges"), "eventCompaniesChanges"},
    {QLatin1String("accessScopeChanges"), "eventAccessScopeChanges"},
    {QLatin1String("deviceGroupsLinksChanges"), "eventDeviceGroupsLinksChanges"},
    {QLatin1String("userRolesChanges"), "eventUserRolesChanges"},
    {QLatin1String("deviceChanges"), "eventDevicesChanges"},
};

// Functions of the QML communication service and the keys of their argument.
const char* const FN_GROUPS = "updateGroupsInfoByIds";
const char* const FN_USERS = "updateUsersInfoByUsers";
const char* const FN_GROUP_LINKS = "updateGroupLinksInfoByIds";
const char* const FN_DEVICES = "updateDevicesInfoByTokens";
// Same text as a notification key in WHOLE_EVENTS, but here it names a QML function.
const char* const FN_INSERTED_OR_REMOVED = "groupsChanges";
const char* const ARG_IDS = "ids";
const char* const ARG_TOKENS = "tokens";

QStringList decimalTexts(const QList<int>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (int id : ids)
        texts.append(QString::number(id, 10));
    return texts;
}

// Each element of an array, or the value itself; an array in an array is
// one element.
template <class Take>
void forValueOrElements(const QJsonValue& value, Take take)
{
    // A lone value is handled like a one-element array, so 5 and [5] give the same ids.
    if (!value.isArray()) {
        take(value);
        return;
    }
    const QJsonArray array = value.toArray();
    for (const QJsonValue& element : array)
        take(element);
}

} // namespace

// Appends to what the list already holds. Items that are not numbers are skipped without notice:
// [3, "4", [5]] adds only 3.
void valToIntList(const QJsonValue& value, QList<int>& list)
{
    forValueOrElements(value, [&list](const QJsonValue& item) {
        if (item.isDouble())
            list.append(item.toInt());
    });
}

void valToStrList(const QJsonValue& value, QStringList& list)
{
    forValueOrElements(value, [&list](const QJsonValue& item) {
        if (item.isString())
            list.append(item.toString());
    });
}

void AssistantWindow::onQadMessage(QadMessage msg)
{
    if (msg.command() != QadCommandIq::CMD_SERVER_EVENT)
        return;
    // The notification is the message's own body text.
    const QJsonDocument document = QJsonDocument::fromJson(msg.QXmppMessage::body().toUtf8());
    // A body that is not a JSON object gives an empty object here, and then no event is raised.
    processServerNotification(document.object());
}

// The keys are tested independently, so one notification can raise several events, in the order of
// the blocks below.
void AssistantWindow::processServerNotification(const QJsonObject& json)
{
    qDebug().noquote() << QStringLiteral("processServerNotification: ") +
                              QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));

    if (json.contains(KEY_GROUPS)) {
        QList<int> ids;
        valToIntList(json.value(KEY_GROUPS), ids);
        if (!ids.isEmpty())
            onChangeGroupsEvent(ids);
    }

    if (json.contains(KEY_USERS)) {
        const QJsonValue users = json.value(KEY_USERS);
        // Unlike the groups, a single user outside an array is refused. The warning prints {} for
        // a value that is not an object, since toObject() then yields an empty one.
        if (users.isArray())
            onChangeUsersEvent(users.toArray());
        else
            qWarning().noquote() << QStringLiteral("invalid 'users' data: ") +
                                        QString::fromUtf8(QJsonDocument(users.toObject()).toJson(QJsonDocument::Compact));
    }

    if (json.contains(KEY_GROUP_LINKS)) {
        QList<int> ids;
        valToIntList(json.value(KEY_GROUP_LINKS), ids);
        if (!ids.isEmpty())
            onChangeGroupLinksEvent(ids);
    }

    const QJsonValue jids = json.value(KEY_JIDS);
    if (jids.isArray()) {
        QList<QJsonObject> objects;
        const QJsonArray entries = jids.toArray();
        for (const QJsonValue& entry : entries) {
            const QJsonObject object = entry.toObject();
            // Both keys must be present, whatever their values; an entry without them is dropped
            // and the rest still go on.
            if (entry.isObject() && object.contains(KEY_JID) && object.contains(KEY_TOKEN))
                objects.append(object);
        }
        // Called even if no entry passed the test, unlike the id lists, so the receiver must
        // accept an empty list.
        onChangeJidsEvent(objects);
    }

    // QML gets the full notification, not just the value of the matched key, and gets it once for
    // each key that matches.
    for (const WholeEvent& event : WHOLE_EVENTS) {
        if (json.contains(event.key))
            sendJsonToJs(json, event.function);
    }

    // The key's presence alone counts; its value is not read.
    if (json.contains(KEY_CLIENT_SETTINGS_CHANGES) && m_transport)
        emit m_transport->clientSettingsChanged();
}

// --- calls of the QML communication service ---

void AssistantWindow::sendJsonToJs(const QJsonObject& json, const char* method)
{
    // Without an engine or a service the event is dropped, not kept for later.
    if (!m_engine)
        return;
    QObject* service = getQmlCommunicationService();
    if (!service)
        return;
    // The function is looked up by name at run time, so a renamed one fails here and not at
    // compile time. Untyped parameters of QML functions are exposed as QVariant, hence the
    // wrapping. AutoConnection calls directly if the service lives in the current thread and
    // queues the call otherwise.
    QMetaObject::invokeMethod(service, method, Qt::AutoConnection, Q_ARG(QVariant, QVariant(json)));
}

// Packs the texts as the one member of an object: groups 7 and 12 arrive as {"ids":["7","12"]}.
void AssistantWindow::sendListToJs(const QStringList& list, const char* method, const char* key)
{
    sendJsonToJs(QJsonObject{{QLatin1String(key), QJsonArray::fromStringList(list)}}, method);
}

void AssistantWindow::onChangeGroupsEvent(QList<int> ids)
{
    qDebug("onGroupsChangedEvent");
    sendListToJs(decimalTexts(ids), FN_GROUPS, ARG_IDS);
}

void AssistantWindow::onChangeUsersEvent(QJsonArray usersData)
{
    qDebug("onChangeUsersEvent");
    // Wrapped again under "users", so other keys of the notification do not reach this function.
    sendJsonToJs(QJsonObject{{KEY_USERS, usersData}}, FN_USERS);
}

void AssistantWindow::onChangeGroupLinksEvent(QList<int> ids)
{
    qDebug("onChangeGroupLinksEvent");
    sendListToJs(decimalTexts(ids), FN_GROUP_LINKS, ARG_IDS);
}

void AssistantWindow::onChangeDevicesEvent(QStringList tokens)
{
    qDebug("onDevicesChangedEvent");
    sendListToJs(tokens, FN_DEVICES, ARG_TOKENS);
}

void AssistantWindow::onDevicesWereInsertedOrRemoved()
{
    sendJsonToJs(QJsonObject(), FN_INSERTED_OR_REMOVED);
}
