#pragma once

#include "foundation/common/Initializer.h"
#include "foundation/common/Singleton.h"
#include "foundation/settings/ConfigurationBase.h"

#include <QString>
#include <QVariant>

namespace settings {

class CfgNode;
class ProxySettings;
class XmppSettings;
class VistrelSettings;
class DunmereSettings;
class AuditLoggerSettings;
class PrintSettings;

// Process-wide typed access to the settings store. Every group write writes
// the group, synchronises the store and only then emits the group's one
// change bit. Each group's accessor pair is defined beside its record.
class Configuration : public ConfigurationBase, public common::Initializer
{
    Q_OBJECT

public:
    static Configuration* instance();

    void initialize();
    void shutdown() override;

    bool getProxy(ProxySettings& settings) const;
    void setProxy(const ProxySettings& settings);
    bool getXmpp(XmppSettings& settings) const;
    void setXmpp(const XmppSettings& settings);
    bool getVistrel(VistrelSettings& settings) const;
    void setVistrel(const VistrelSettings& settings);
    bool getDunmere(DunmereSettings& settings) const;
    void setDunmere(const DunmereSettings& settings);
    bool getAuditLogger(AuditLoggerSettings& settings) const;
    void setAuditLogger(const AuditLoggerSettings& settings);
    bool getPrintSettings(PrintSettings& settings) const;
    void setPrintSettings(const PrintSettings& settings);

    // The stored download server address ("Environment/DownloadUrl"); empty
    // when the environment's own applies.
    QString getDownloadUrl() const;

    QString getXmppResource() const;
    void setXmppResource(const QString& resource);
    // The stored console-observer node ("Network/Xmpp/ObserverNode"); empty
    // when none is stored, so the built-in one applies.
    QString getXmppObserverNode() const;

    bool getForceLumov() const;
    bool getForceWebRtc() const;
    bool forceSoftwareRendering() const;
    bool disableHardwareGl() const;
    bool disableAngleGl() const;

    // The interface language id; the system scope's value when the user
    // scope holds none, else an invalid value.
    QVariant getAppLangId() const;
    void setAppLangId(QVariant id);

private:
    friend class RMM::Singleton<Configuration>;
    Configuration() = default;

    bool readGroup(CfgNode& group) const;
    void writeGroup(const CfgNode& group, quint64 event);
    bool debugSwitch(const QString& key) const;
    QString readXmppText(const QString& key) const;
};

} // namespace settings
