/*
 * Reads portal JSON through Qt's lenient accessors: a key that is missing or has the wrong type
 * gives 0, false or an empty value instead of an error. Text is first turned into an object, then
 * parseDeviceFields() fills a DeviceInfo, handing the owner, company and sessions to their own
 * methods. The SharedStrings passed along serves the texts that repeat between records;
 * parseDeviceInfo() brings its own for a single device and attaches the JSON.
 */
#include "signalling/devices/DeviceJsonParser.h"

#include "signalling/devices/DeviceJsonKeys.h"
#include "signalling/devices/SharedStrings.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVariant>

#include <cmath>

namespace {

// Seconds since 1970 that QDateTime can hold without overflow (years 1 to 9999
// with margin); anything beyond reads like a missing time.
constexpr qint64 kMaxLogonSeconds = 253402300799LL;

// Accepts a JSON number or a text holding an integer, so 1700000000 and "1700000000" give the same
// time. Missing, unreadable and out-of-range values give 0, which is the start of 1970 and not an
// invalid time.
qint64 logonSeconds(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double seconds = value.toDouble();
        // The range is checked before rounding, because converting a double that doesn't fit into
        // qint64 is undefined.
        if (!std::isfinite(seconds) || std::fabs(seconds) > double(kMaxLogonSeconds))
            return 0;
        return qRound64(seconds);
    }
    bool ok = false;
    const qint64 seconds = value.toVariant().toLongLong(&ok);
    if (!ok || seconds > kMaxLogonSeconds || seconds < -kMaxLogonSeconds)
        return 0;
    return seconds;
}

bool isPositiveNumber(const QJsonValue& value)
{
    return value.toDouble() > 0;
}

} // namespace

QJsonObject DeviceJsonParser::strToQJsonObject(const QString& text)
{
    return utf8ToQJsonObject(text.toUtf8());
}

QJsonObject DeviceJsonParser::utf8ToQJsonObject(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Broken text and a valid array both end as an empty object, which callers can't tell from a
    // real {}.
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << "Invalid JSON...\n";
        return {};
    }
    if (!document.isObject()) {
        qDebug().noquote() << "Document is not an object";
        return {};
    }
    return document.object();
}

DeviceInfo DeviceJsonParser::parseDeviceInfo(const QJsonObject& device)
{
    SharedStrings strings;
    DeviceInfo info = parseDeviceFields(device, strings);
    info.portalJson = PortalJson::of(QJsonDocument(device).toJson(QJsonDocument::Compact));
    return info;
}

DeviceInfo DeviceJsonParser::parseDeviceFields(const QJsonObject& device, SharedStrings& strings)
{
    using namespace devicejson;
    DeviceInfo info;

    // A missing number becomes 0 and replaces the -1 that a new DeviceInfo starts with; this holds
    // for id and idOwner and, further down, for ownerId and companyId.
    info.id = device.value(Id).toInt();
    info.idOwner = device.value(IdOwner).toInt();
    info.name = device.value(Name).toString();
    info.osType = device.value(OsType).toInt();
    info.mdmToken = device.value(MdmToken).toString();
    info.lockType = device.value(LockType).toInt();

    // With tools 1, Takeover and RemoteFile are enabled; with 2, only enabledQad and
    // isSupportNewHuxTakeover are set; with 3, all four. RemoteDeviceInfo keeps enabled false, as
    // no bit is read for it.
    const int tools = device.value(Tools).toInt();
    if (auto takeover = std::dynamic_pointer_cast<DeviceInfo::TakeoverToolInfo>(
            info.toolInfos.value(RemoteToolType::Takeover))) {
        takeover->enabled = (tools & ToolTakeoverBit) != 0;
        takeover->enabledQad = (tools & ToolQadTakeoverBit) != 0;
        takeover->isSupportNewHuxTakeover = (tools & ToolQadTakeoverBit) != 0;
    }
    // The portal has no bit of its own for file transfer: a device it allows
    // remote control of is also open to the file manager. Without this the
    // row's file-transfer button could never show.
    info.toolInfos.value(RemoteToolType::RemoteFile)->enabled = (tools & ToolTakeoverBit) != 0;

    info.friendlyName = device.value(FriendlyName).toString();
    info.agentVersion = strings.shared(device.value(AgentVersion).toString());
    info.jid = device.value(LoginOnXmpp).toString();

    const OwnerInfo owner = parseOwnerInfo(device.value(Owner).toObject());
    info.ownerId = owner.id;
    info.ownerUsername = strings.shared(owner.username);
    info.ownerEmail = strings.shared(owner.email);

    const CompanyInfo company = parseCompanyInfo(device.value(Company).toObject());
    info.companyId = company.id;
    info.companyName = strings.shared(company.name);
    info.companySubdomain = strings.shared(company.subdomain);
    info.companyEmail = strings.shared(company.email);

    // A non-empty session list decides alone: even if it names nobody, logged_in_user is not
    // consulted. Without sessions, that text counts only while current_engaged_user is true.
    const QJsonArray sessions = device.value(Sessions).toArray();
    const QString loggedInUser = device.value(LoggedInUser).toString();
    const bool engaged = device.value(CurrentEngagedUser).toBool();
    if (!sessions.isEmpty())
        parseSessionsInfo(sessions, info.sessions, info.loggedInUser, strings);
    else if (!loggedInUser.isEmpty() && engaged)
        info.loggedInUser = strings.shared(loggedInUser);

    info.httpOnline = isPositiveNumber(device.value(HttpOnline));
    info.xmppOnline = isPositiveNumber(device.value(XmppOnline));

    // The parser never derives run-time state.
    info.xmppStatus = XmppStatusNone;
    return info;
}

DeviceJsonParser::OwnerInfo DeviceJsonParser::parseOwnerInfo(const QJsonObject& owner)
{
    OwnerInfo info;
    info.id = owner.value(devicejson::Id).toInt();
    info.username = owner.value(devicejson::Username).toString();
    info.email = owner.value(devicejson::Email).toString();
    return info;
}

DeviceJsonParser::CompanyInfo DeviceJsonParser::parseCompanyInfo(const QJsonObject& company)
{
    CompanyInfo info;
    info.id = company.value(devicejson::Id).toInt();
    info.name = company.value(devicejson::Name).toString();
    info.email = company.value(devicejson::Email).toString();
    info.subdomain = company.value(devicejson::Subdomain).toString();
    return info;
}

void DeviceJsonParser::parseSessionsInfo(const QJsonArray& sessions, std::vector<SessionInfo>& out,
                                         QString& loggedInUser)
{
    SharedStrings strings;
    parseSessionsInfo(sessions, out, loggedInUser, strings);
}

void DeviceJsonParser::parseSessionsInfo(const QJsonArray& sessions, std::vector<SessionInfo>& out,
                                         QString& loggedInUser, SharedStrings& strings)
{
    // Clearing first lets a caller pass a vector that was used before.
    out.clear();
    out.reserve(size_t(sessions.size()));

    QString consoleUser;
    QString activeUser;
    for (const QJsonValue& value : sessions) {
        // An element that is not an object is read as an empty one and still adds a session with
        // an empty name, so out gets as many entries as the array.
        const QJsonObject object = value.toObject();
        SessionInfo session;
        session.userName = strings.shared(object.value(devicejson::UserName).toString());
        session.isActive = object.value(devicejson::IsActive).toBool();
        session.isConsole = object.value(devicejson::IsConsole).toBool();
        session.logonTime = QDateTime::fromSecsSinceEpoch(logonSeconds(object.value(devicejson::LogonTime)),
                                                          Qt::LocalTime);
        if (session.isConsole)
            consoleUser = session.userName;
        if (session.isActive)
            activeUser = session.userName;
        out.push_back(std::move(session));
    }

    // A console user wins over an active one, and the last of each kind counts: ann active and bob
    // on the console gives bob. With neither, an earlier value is cleared instead of left in
    // place.
    if (!consoleUser.isEmpty())
        loggedInUser = consoleUser;
    else if (!activeUser.isEmpty())
        loggedInUser = activeUser;
    else
        loggedInUser.clear();
}

QStringList DeviceJsonParser::parseDeviceGroup(const QString& text)
{
    // Invalid text leads to an empty list; a token that isn't a string stays in as an empty text.
    const QJsonArray tokens = strToQJsonObject(text).value(devicejson::Tokens).toArray();
    QStringList result;
    result.reserve(tokens.size());
    for (const QJsonValue& token : tokens)
        result.append(token.toString());
    return result;
}
