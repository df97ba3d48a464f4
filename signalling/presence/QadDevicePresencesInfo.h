#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_set>

// What is known of one device's presence: which kinds of client of that
// device are available (an OR of XmppClientTypes, 0 meaning offline) and the
// operating system its agent reported, and the resources that name an
// available agent, in resource order (none while no agent is). Equal and
// hashed by bare JID.
struct QadDevicePresencesInfo
{
    QString id;
    QString bareJid;
    int osType = 0;
    int clientTypes = 0;
    QStringList agentResources;

    // The offline form of a JID: id parsed from it, no client, no system.
    static QadDevicePresencesInfo offline(const QString& bareJid);

    bool operator==(const QadDevicePresencesInfo& other) const { return bareJid == other.bareJid; }
    bool operator!=(const QadDevicePresencesInfo& other) const { return !(*this == other); }
};

inline uint qHash(const QadDevicePresencesInfo& info, uint seed = 0)
{
    return qHash(info.bareJid, seed);
}

struct QadDevicePresencesInfoHash
{
    size_t operator()(const QadDevicePresencesInfo& info) const { return qHash(info.bareJid, 0); }
};

using HuxPresenceInfoList = QList<QadDevicePresencesInfo>;
using HuxPresenceInfoListPtr = std::shared_ptr<HuxPresenceInfoList>;
using HuxPresenceInfoSet = std::unordered_set<QadDevicePresencesInfo, QadDevicePresencesInfoHash>;
using HuxPresenceInfoSetPtr = std::shared_ptr<HuxPresenceInfoSet>;

// Registers the info and its list and set pointers as meta types (idempotent).
void registerPresenceMetaTypes();

Q_DECLARE_METATYPE(QadDevicePresencesInfo)
Q_DECLARE_METATYPE(HuxPresenceInfoListPtr)
Q_DECLARE_METATYPE(HuxPresenceInfoSetPtr)
