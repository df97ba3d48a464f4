/*
 * Keeps the proxy values as static properties and ties each to a key, through which the base model
 * loads, compares, checks and stores it. A setter stores and announces a new value, then passes it
 * to onValueChanged(), which updates the modified flag against the origin. The validators run
 * later, from validate(), and look at the mode and the authentication switch of that moment. The
 * base model walks the dynamic keys only, hence the overrides at the end.
 */
#include "deviceinfo/settings/QmlProxySettingsModel.h"

#include "deviceinfo/settings/SettingsModule.h"

#include <QtDebug>

namespace qml::settings {

// Apart from SectionKey, each key equals the name of its Q_PROPERTY, since the base model reaches
// the value by that name. A key that did not match would become a separate dynamic entry on load.
const QString QmlProxySettingsModel::SectionKey = QStringLiteral("proxySettingsSection");
const QString QmlProxySettingsModel::ProxyModeKey = QStringLiteral("proxyMode");
const QString QmlProxySettingsModel::UseAuthenticationKey = QStringLiteral("useAuthentication");
const QString QmlProxySettingsModel::FallbackKey = QStringLiteral("fallback");
const QString QmlProxySettingsModel::HostKey = QStringLiteral("host");
const QString QmlProxySettingsModel::PortKey = QStringLiteral("port");
const QString QmlProxySettingsModel::UserKey = QStringLiteral("user");
const QString QmlProxySettingsModel::PasswordKey = QStringLiteral("password");

namespace {

// The keys in the order they are written, refreshed and reset.
const QString* const STATIC_KEYS[] = {
    &QmlProxySettingsModel::HostKey,      &QmlProxySettingsModel::PortKey,
    &QmlProxySettingsModel::UserKey,      &QmlProxySettingsModel::PasswordKey,
    &QmlProxySettingsModel::ProxyModeKey, &QmlProxySettingsModel::UseAuthenticationKey,
    &QmlProxySettingsModel::FallbackKey,
};

} // namespace

QmlProxySettingsModel::QmlProxySettingsModel(QObject* parent)
    : QmlSettingsModel(this, parent)
{
    // Without a reader or writer of its own, this model travels in its parent's map under this
    // name.
    setObjectName(SectionKey);
    trackProperty(ProxyModeKey);
    trackProperty(HostKey, [this](const QString& key, const QVariant& value) {
        return checkedInLocalMode(key, !value.toString().isEmpty());
    });
    // The value is the text from port(): no port gives "", which toUInt() turns into 0, so local
    // mode refuses it.
    trackProperty(PortKey, [this](const QString& key, const QVariant& value) {
        const uint port = value.toUInt();
        return checkedInLocalMode(key, port >= 1 && port <= 65535);
    });
    // Switching the mode or authentication does not run this again; the error flag follows at the
    // next validate().
    trackProperty(UserKey, [this](const QString& key, const QVariant& value) {
        return checkedInLocalMode(key, !m_useAuthentication || !value.toString().isEmpty());
    });
    trackProperty(PasswordKey);
    trackProperty(UseAuthenticationKey);
    trackProperty(FallbackKey);
}

void QmlProxySettingsModel::register_type() { registerSettingsType<QmlProxySettingsModel>("QmlProxySettingsModel"); }

// Any edit of the password counts as a change, even one that types the
// loaded text again.
void QmlProxySettingsModel::trackProperty(const QString& key, Validator validator)
{
    // Loaded "abc", typed "abcd", then "abc": a host is unmodified again, the password stays
    // modified until its flag is cleared.
    addIsModifiedFlagForProperty(key, key == PasswordKey ? SetIfAnyChanges : SetIfDiffersFromOrigin);
    addErrorFlagForProperty(key);
    if (validator)
        setPropertyValidator(key, std::move(validator));
}

bool QmlProxySettingsModel::checkedInLocalMode(const QString& key, bool valid) const
{
    qDebug().noquote() << "Validator for property" << key << "was called";
    return m_proxyMode != UseLocal || valid;
}

// ---------------------------------------------------------------------------
// Values
// ---------------------------------------------------------------------------

// A setter's common steps: nothing for an equal value, else store, announce
// and track the edit.
template <typename T>
void QmlProxySettingsModel::assign(T& field, const T& value, void (QmlProxySettingsModel::*changed)(),
                                   const QString& key)
{
    if (value == field)
        return;
    // Stored before the signal, so that handlers read the new value; the modified flag follows
    // after them.
    field = value;
    emit(this->*changed)();
    onValueChanged(key, value);
}

void QmlProxySettingsModel::setHost(const QString& host)
{
    assign(m_host, host, &QmlProxySettingsModel::hostChanged, HostKey);
}

QString QmlProxySettingsModel::port() const { return m_port == 0 ? QString() : QString::number(m_port); }

// The text is tracked as typed, so that an edit shows even where it reads
// back as no port.
void QmlProxySettingsModel::setPort(const QString& port)
{
    // Compared with "0", not with the "" that port() gives. With no port loaded, typing "abc"
    // leaves m_port at 0 and sets the modified flag; clearing the field must then get past this
    // test, so that "" is tracked and the flag goes away.
    if (port == QString::number(m_port))
        return;
    bool ok = false;
    const ushort number = port.toUShort(&ok);
    m_port = ok ? number : 0;
    emit portChanged();
    onValueChanged(PortKey, port);
}

void QmlProxySettingsModel::setUser(const QString& user)
{
    assign(m_user, user, &QmlProxySettingsModel::userChanged, UserKey);
}

void QmlProxySettingsModel::setPassword(const QString& password)
{
    assign(m_password, password, &QmlProxySettingsModel::passwordChanged, PasswordKey);
}

void QmlProxySettingsModel::setProxyMode(ProxyMode mode)
{
    if (mode == m_proxyMode)
        return;
    m_proxyMode = mode;
    emit proxyModeChanged();
    onValueChanged(ProxyModeKey, int(mode));
}

void QmlProxySettingsModel::setUseAuthentication(bool use)
{
    assign(m_useAuthentication, use, &QmlProxySettingsModel::useAuthenticationChanged, UseAuthenticationKey);
}

void QmlProxySettingsModel::setFallback(bool fallback)
{
    assign(m_fallback, fallback, &QmlProxySettingsModel::fallbackChanged, FallbackKey);
}

// ---------------------------------------------------------------------------
// Storing
// ---------------------------------------------------------------------------

bool QmlProxySettingsModel::doWrite(QVariantMap& data)
{
    // The values are stored whatever the mode, so a local host survives a switch to the system
    // proxy.
    data[ProxyModeKey] = int(m_proxyMode);
    data[HostKey] = m_host;
    // Stored as a number although the property is text; on load the property system hands
    // setPort() "8080" for 8080.
    data[PortKey] = uint(m_port);
    data[UserKey] = m_user;
    data[PasswordKey] = m_password;
    data[UseAuthenticationKey] = m_useAuthentication;
    data[FallbackKey] = m_fallback;
    return QmlSettingsModel::doWrite(data);
}

void QmlProxySettingsModel::updateStaticPropertiesOrigins()
{
    for (const QString* key : STATIC_KEYS)
        updatePropertyOrigin(*key);
}

void QmlProxySettingsModel::resetStaticProperties()
{
    for (const QString* key : STATIC_KEYS)
        resetProperty(*key);
}

} // namespace qml::settings
