/*
 * Builds the offline form of a device's presence and registers the presence types with Qt's meta
 * type system.
 */
#include "signalling/presence/QadDevicePresencesInfo.h"

#include "signalling/jid/QadXmppConnectionInfo.h"

QadDevicePresencesInfo QadDevicePresencesInfo::offline(const QString& bareJid)
{
    QadDevicePresencesInfo info;
    info.id = QadXmppConnectionInfo::parseJid(bareJid).id;
    info.bareJid = bareJid;
    return info;
}

void registerPresenceMetaTypes()
{
    qRegisterMetaType<QadDevicePresencesInfo>("QadDevicePresencesInfo");
    qRegisterMetaType<HuxPresenceInfoListPtr>("HuxPresenceInfoListPtr");
    qRegisterMetaType<HuxPresenceInfoSetPtr>("HuxPresenceInfoSetPtr");
}
// Also runs the registration when the program or library is loaded; repeating it is harmless.
Q_CONSTRUCTOR_FUNCTION(registerPresenceMetaTypes)
