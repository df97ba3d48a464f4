#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSettings>
#include <QVariantMap>
#include <vector>

// The fixed set of settings an agent may read and change remotely, as a map
// nested by path segments ("Debug" -> {"Level": 1}, "Vistrel" -> {"Encoding"
// -> {...}}), and their import from the same nesting with each key's type.
class HuxSettings : public QObject
{
    Q_OBJECT
public:
    explicit HuxSettings(QObject* parent = nullptr);

    static const char* const kDebugPellorVerboseLevel;
    static const char* const kDebugVantricVerboseLevel;
    static const char* const kDebugWebRtcLogLevel;
    static const char* const kDebugEnabled;
    static const char* const kDebugLevel;
    static const char* const kDebugPellorForcedRestart;
    static const char* const kDebugForceLumov;
    static const char* const kEnvironmentName;
    static const char* const kNetworkPellorNatTraversal;
    static const char* const kNetworkNatTraversal;
    static const char* const kDunmereEncodingLosslessQuality;
    static const char* const kVistrelEncodingImageCompLevel;
    static const char* const kVistrelEncodingImageQualityLevel;
    static const char* const kVistrelEncodingUse256Colors;
    static const char* const kVistrelEncodingUseCopyRect;

    // The import types: "DWORD" stores an integer, "REG_SZ" a text.
    static const QString kTypeDword;
    static const QString kTypeText;

    static const std::vector<const char*> kSettingsKeys;

    static QVariantMap readSettingsAsVariantMap(const QString& organisation, const QString& application);
    static void writeSettings(const QJsonObject& settings, const QString& organisation, const QString& application);

    static void saveKeyValue(const char* key, const QString& type, QSettings& store, const QJsonObject& parent);
    static QString getLeafKey(const char* key);
    static QString getBranchKey(const char* key);
    static QJsonObject getParentObject(const QJsonObject& root, const QString& key);

    // The import type of a key of the table.
    static QString typeOf(const char* key);
};
