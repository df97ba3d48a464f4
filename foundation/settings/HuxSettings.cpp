/*
 * Exports a fixed table of settings to a nested map and imports them from nested JSON. The path of
 * a key drives both directions: its branch names the store group and the JSON object, its leaf the
 * member. Export walks the groups and gives DWORD entries their native type back; import finds the
 * parent object of each group and converts its members by the type of the key. Keys outside the
 * table are neither read nor written.
 */
#include "foundation/settings/HuxSettings.h"

#include "foundation/settings/NativeValue.h"
#include "foundation/settings/Store.h"

#include <QJsonValue>
#include <QStringList>

#include <climits>
#include <cmath>
#include <cstring>

const char* const HuxSettings::kDebugPellorVerboseLevel = "Debug/PellorVerboseLevel";
const char* const HuxSettings::kDebugVantricVerboseLevel = "Debug/VantricVerboseLevel";
const char* const HuxSettings::kDebugWebRtcLogLevel = "Debug/WebRtcLogLevel";
const char* const HuxSettings::kDebugEnabled = "Debug/Enabled";
const char* const HuxSettings::kDebugLevel = "Debug/Level";
const char* const HuxSettings::kDebugPellorForcedRestart = "Debug/PellorForcedRestart";
const char* const HuxSettings::kDebugForceLumov = "Debug/ForceLumov";
const char* const HuxSettings::kEnvironmentName = "Environment/Name";
const char* const HuxSettings::kNetworkPellorNatTraversal = "Network/PellorNatTraversal";
const char* const HuxSettings::kNetworkNatTraversal = "Network/NatTraversal";
const char* const HuxSettings::kDunmereEncodingLosslessQuality = "Dunmere/Encoding/LosslessQuality";
const char* const HuxSettings::kVistrelEncodingImageCompLevel = "Vistrel/Encoding/ImageCompLevel";
const char* const HuxSettings::kVistrelEncodingImageQualityLevel = "Vistrel/Encoding/ImageQualityLevel";
const char* const HuxSettings::kVistrelEncodingUse256Colors = "Vistrel/Encoding/Use256Colors";
const char* const HuxSettings::kVistrelEncodingUseCopyRect = "Vistrel/Encoding/UseCopyRect";

const QString HuxSettings::kTypeDword = QStringLiteral("DWORD");
const QString HuxSettings::kTypeText = QStringLiteral("REG_SZ");

// Import walks this table, export walks exportOrder(), so a new key belongs in both. It also needs
// an entry in typeOf() if it is a text, and a new group must be added to the path list in
// writeSettings().
const std::vector<const char*> HuxSettings::kSettingsKeys{
    kDebugPellorVerboseLevel,       kDebugVantricVerboseLevel,      kDebugWebRtcLogLevel,
    kDebugEnabled,                  kDebugLevel,                    kDebugPellorForcedRestart,
    kDebugForceLumov,               kEnvironmentName,               kNetworkPellorNatTraversal,
    kNetworkNatTraversal,           kDunmereEncodingLosslessQuality, kVistrelEncodingImageCompLevel,
    kVistrelEncodingImageQualityLevel, kVistrelEncodingUse256Colors, kVistrelEncodingUseCopyRect,
};

namespace {

// The path is the store group without a trailing slash, and the keys are full paths that must all
// lie directly under it.
struct Group
{
    const char* path;
    std::vector<const char*> keys;
};

const std::vector<Group>& exportOrder()
{
    static const std::vector<Group> groups{
        {"Debug",
         {HuxSettings::kDebugPellorVerboseLevel, HuxSettings::kDebugVantricVerboseLevel,
          HuxSettings::kDebugWebRtcLogLevel, HuxSettings::kDebugEnabled, HuxSettings::kDebugLevel,
          HuxSettings::kDebugPellorForcedRestart, HuxSettings::kDebugForceLumov}},
        {"Environment", {HuxSettings::kEnvironmentName}},
        {"Dunmere/Encoding", {HuxSettings::kDunmereEncodingLosslessQuality}},
        {"Network", {HuxSettings::kNetworkPellorNatTraversal, HuxSettings::kNetworkNatTraversal}},
        {"Vistrel/Encoding",
         {HuxSettings::kVistrelEncodingUse256Colors, HuxSettings::kVistrelEncodingUseCopyRect,
          HuxSettings::kVistrelEncodingImageQualityLevel, HuxSettings::kVistrelEncodingImageCompLevel}},
    };
    return groups;
}

// An unknown path yields an empty list. writeSettings() calls front() on the result, so each path
// it names must exist in exportOrder() with at least one key.
const std::vector<const char*>& keysOf(const char* path)
{
    for (const Group& group : exportOrder()) {
        if (std::strcmp(group.path, path) == 0)
            return group.keys;
    }
    static const std::vector<const char*> none;
    return none;
}

// A key the table types as DWORD is handed out as the number (or switch)
// it holds, as a typed store would.
QVariant exported(const QVariant& stored, const QString& type)
{
    return type == HuxSettings::kTypeDword ? settings::typed::nativeValue(stored) : stored;
}

} // namespace

HuxSettings::HuxSettings(QObject* parent)
    : QObject(parent)
{
}

// Compares contents, not pointers, so any equal string will do. A key not listed here counts as
// DWORD, which also decides how an import coerces it.
QString HuxSettings::typeOf(const char* key)
{
    const bool text = std::strcmp(key, kEnvironmentName) == 0 || std::strcmp(key, kVistrelEncodingUse256Colors) == 0
                      || std::strcmp(key, kVistrelEncodingUseCopyRect) == 0;
    return text ? kTypeText : kTypeDword;
}

// "Vistrel/Encoding/UseCopyRect" gives "UseCopyRect".
QString HuxSettings::getLeafKey(const char* key)
{
    return QString::fromLatin1(key).section(QLatin1Char('/'), -1);
}

// "Vistrel/Encoding/UseCopyRect" gives "Vistrel/Encoding"; a key without a slash gives an empty
// text.
QString HuxSettings::getBranchKey(const char* key)
{
    QStringList segments = QString::fromLatin1(key).split(QLatin1Char('/'));
    segments.removeLast();
    return segments.join(QLatin1Char('/'));
}

// Descends one object per segment before the leaf: "Network/NatTraversal" yields root["Network"].
// A segment that is missing or not an object gives an empty object, which writeSettings() takes as
// nothing to import.
QJsonObject HuxSettings::getParentObject(const QJsonObject& root, const QString& key)
{
    QStringList segments = key.split(QLatin1Char('/'));
    segments.removeLast();
    QJsonObject current = root;
    for (const QString& segment : qAsConst(segments)) {
        const QJsonValue next = current.value(segment);
        if (!next.isObject())
            return QJsonObject();
        current = next.toObject();
    }
    return current;
}

QVariantMap HuxSettings::readSettingsAsVariantMap(const QString& organisation, const QString& application)
{
    auto store = settings::openUserStore(organisation, application);
    QVariantMap result;
    for (const Group& group : exportOrder()) {
        const QStringList path = QString::fromLatin1(group.path).split(QLatin1Char('/'));
        // One beginGroup() per segment, so the loop after the reads must call endGroup() equally
        // often; otherwise the next group would be looked up inside this one.
        for (const QString& segment : path)
            store->beginGroup(segment);
        QVariantMap values;
        for (const char* key : group.keys) {
            const QString leaf = getLeafKey(key);
            const QVariant value = store->value(leaf);
            if (!value.isValid() || value.isNull())
                continue;
            // The pointer comparison works because exportOrder() holds this very constant. The
            // name is forced to text, so an environment called "12" is not exported as a number.
            values.insert(leaf, key == kEnvironmentName ? QVariant(value.toString()) : exported(value, typeOf(key)));
        }
        for (int i = 0; i < path.size(); ++i)
            store->endGroup();

        // Environment is exported even when it holds no value, as an empty map; other empty groups
        // are left out.
        const bool always = std::strcmp(group.path, "Environment") == 0;
        if (values.isEmpty() && !always)
            continue;
        // The insert replaces what is already under the first segment, and only the first and last
        // segments are kept. This holds as long as no two groups share a first segment and no path
        // has more than two.
        if (path.size() == 1)
            result.insert(path.first(), values);
        else
            result.insert(path.first(), QVariantMap{{path.last(), values}});
    }
    return result;
}

void HuxSettings::writeSettings(const QJsonObject& settings, const QString& organisation, const QString& application)
{
    auto store = settings::openUserStore(organisation, application);
    for (const char* path : {"Debug", "Vistrel/Encoding", "Dunmere/Encoding", "Network", "Environment"}) {
        const std::vector<const char*>& keys = keysOf(path);
        // The first key serves only to locate the parent object, which all keys of the group
        // share.
        const QJsonObject parent = getParentObject(settings, QString::fromLatin1(keys.front()));
        // A group absent from the JSON keeps its stored values.
        if (parent.isEmpty())
            continue;
        // Table order, which is not the export order for the screen viewer.
        for (const char* key : kSettingsKeys) {
            if (getBranchKey(key) == QLatin1String(path))
                saveKeyValue(key, typeOf(key), *store, parent);
        }
    }
    store->sync();
}

// Writes under the full path, so the store must have no group open. A member absent from the
// parent leaves the stored value as it is.
void HuxSettings::saveKeyValue(const char* key, const QString& type, QSettings& store, const QJsonObject& parent)
{
    const QString leaf = getLeafKey(key);
    if (!parent.contains(leaf))
        return;
    const QJsonValue member = parent.value(leaf);
    const QString fullKey = QString::fromLatin1(key);

    if (type == kTypeDword) {
        // Stays 0 for whatever is neither a switch nor a whole number in int range: 2.5,
        // 3000000000, a string or null all store 0.
        int number = 0;
        if (member.isBool()) {
            // A switch sent as true means 1.
            number = member.toBool() ? 1 : 0;
        } else if (member.isDouble()) {
            const double value = member.toDouble();
            // The range must be checked before the cast, since converting a double outside the int
            // range is undefined behaviour.
            if (std::floor(value) == value && value >= double(INT_MIN) && value <= double(INT_MAX))
                number = int(value);
        }
        store.setValue(fullKey, number);
    } else if (type == kTypeText) {
        // Members that are not strings keep their JSON type here, so a switch sent as true is
        // stored as a bool, not as 1.
        store.setValue(fullKey, member.isString() ? QVariant(member.toString()) : member.toVariant());
    } else {
        store.setValue(fullKey, member.toVariant());
    }
}
