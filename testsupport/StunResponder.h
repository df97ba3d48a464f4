#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QUdpSocket;

namespace testsupport {

// A STUN (and just enough TURN) server played by the test: a UDP socket on a
// loopback address that answers every request by script and records what it
// read. It checks message integrity itself, keyed with the long-term key
// MD5(user ":" realm ":" password) of its own credentials, and shares no code
// with the console's STUN and TURN clients.
class StunResponder : public QObject
{
    Q_OBJECT

public:
    enum class Script {
        BothAddresses,         // success with MAPPED-ADDRESS and XOR-MAPPED-ADDRESS
        XorOnly,               // success with XOR-MAPPED-ADDRESS only
        NoAddress,             // success without any address (mapped or relayed)
        ChallengeThenSuccess,  // 401 with realm and nonce; success once a request carries valid integrity
        ChallengeForever,      // 401 every time, one realm, a new nonce each time
        StaleNonceThenSuccess, // 401, then 438 with a new nonce once, then success
        StaleNonceForever,     // 401, then 438 with a new nonce every time
        Error420,              // error 420 Unknown Attribute
        Silence,               // no answer at all
        NoiseFirst,            // a datagram starting with 0x40, then the success with both addresses
        OtherPortFirst,        // a success with a wrong address from another port, then the real one
    };

    // One request as read, in arrival order (resends included).
    struct Request
    {
        QByteArray id;
        quint16 method = 0;
        QString username;
        QString realm;
        QByteArray nonce;
        bool hasIntegrity = false;
        bool integrityValid = false; // keyed with the expected key of the realm given out
        int lifetime = -1;           // -1 without a LIFETIME attribute
        quint16 clientPort = 0;
    };

    explicit StunResponder(QObject* parent = nullptr);
    ~StunResponder() override;

    // Listens on address:port (port 0: a free one).
    bool start(Script script, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    // Listens on the standard port 3478 of a random loopback address, which
    // neither parallel runs nor a service of this machine share.
    bool startOnStandardPort(Script script);
    void setCredentials(const QString& user, const QString& password);

    QHostAddress address() const;
    quint16 port() const;
    QString realm() const { return QStringLiteral("responder.test"); }
    // The relayed port of an Allocate success with addresses.
    quint16 relayedPort() const { return 40000; }
    // The wrong mapped port of OtherPortFirst.
    quint16 otherPortMappedPort() const { return 1; }
    // MD5(user ":" realm ":" password) of the responder's credentials.
    QByteArray expectedKey() const;

    QList<Request> requests() const { return m_requests; }
    // The requests with distinct transaction ids, resends left out.
    QList<Request> distinctRequests() const;

signals:
    void requestRead();

private:
    void onReadyRead();
    void answer(const QByteArray& datagram, const QHostAddress& host, quint16 port);
    QByteArray success(const Request& request, const QHostAddress& host, quint16 port, bool xor_, bool plain) const;
    QByteArray failure(const Request& request, int code, const QString& phrase, bool withRealm);
    QByteArray newNonce();

    Script m_script = Script::Silence;
    QUdpSocket* m_socket = nullptr;
    QUdpSocket* m_otherSocket = nullptr;
    QString m_user;
    QString m_password;
    QByteArray m_nonce;
    int m_staleNoncesSent = 0;
    QList<Request> m_requests;
    QHash<QByteArray, QByteArray> m_answers;
};

} // namespace testsupport
