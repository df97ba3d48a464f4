#pragma once

#include "foundation/takeover/IceServerSource.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A session link: "<scheme>://<user>@<host>?params=<Base64>", where the
// scheme is "lumov" or "lumovc" (the viewer makes the connection) or "hux"
// or "huxc" (signalling path), and params is a Base64 query
// ("token=…&turnParams=…") with the session's token, ICE servers and
// options. The params carry secrets: log the link only as maskedText().
class LumovLink : public common::IceServerSource
{
public:
    // Which ICE servers parseIceServers keeps (bit values).
    enum ParseIceRule { ICE_STUN = 1, ICE_TURN = 2, ICE_ALL = ICE_STUN | ICE_TURN };

    LumovLink() = default;
    explicit LumovLink(const QString& text);

    // Trims and parses the text; fields the text does not carry keep their
    // values. Returns (and keeps) the validity.
    bool parse(const QString& text);

    bool isValid() const { return m_valid; }
    QString text() const { return m_text; }
    // The text with the params query masked, for logs and telemetry.
    QString maskedText() const;
    static QString maskedText(const QString& text);

    QString scheme() const { return m_scheme; }
    bool isViewerLink() const;
    bool isSignallingLink() const;
    // The authority: user and host joined by "@".
    QString address() const { return m_address; }
    // The authority up to its first dot.
    QString deviceId() const;

    QString param(const QString& key) const { return m_params.value(key); }
    QString token() const;
    QString version() const;
    QString turnParams() const;
    QString osType() const;
    QString host() const;
    QString port() const;
    QString password() const;
    QString tlsMode() const;
    QString qadToken() const;
    QString toolType() const;
    QString linkVersion() const;
    QString rbac() const;
    QString features() const;
    QString jid() const;

    // Replaces (or adds) one parameter of the params query and rebuilds the
    // link text; false for a link that is not valid.
    bool setAdditionalParam(const QString& key, const QString& value);
    // Keeps the token and writes it into the params query as "qad_token";
    // false (text unchanged, token still kept) for a link that is not valid.
    bool setQadToken(const QString& token);
    // The scheme, "://" and the address part.
    QString lumovJid() const;

    bool getIceServers(QStringList& servers) const override;
    bool getStunServers(QStringList& servers) const override;

    // Turns "stun:h:p" and "turn[s]:h:p+[user|password]" entries (comma
    // separated, optionally quoted) into URLs; false for an empty text.
    static bool parseIceServers(const QString& text, QStringList& servers, ParseIceRule rule);

private:
    using Params = QList<QPair<QString, QString>>;

    static bool decodeParams(const QString& encoded, Params& params);
    static QString encodeParams(const Params& params);
    void rebuildText(const QString& encodedParams);

    QString m_text;
    bool m_valid = false;
    QString m_scheme;
    QString m_address;
    QString m_query; // the query as in the text, without "?"
    QMap<QString, QString> m_params;
};

Q_DECLARE_METATYPE(LumovLink)
