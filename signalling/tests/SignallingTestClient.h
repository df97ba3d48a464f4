/*
 * Connects a signalling client to the test server and captures what it sends. pointFor() describes
 * the account, connectBase() connects with it and waits, and SentStanzas collects the logged
 * outgoing text, which elements() parses on demand.
 */
#pragma once

#include "signalling/client/QadXmppClientBase.h"
#include "testsupport/ProsodyServer.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QStringList>

namespace signallingtest {

// In milliseconds, and an upper limit: a wait on a signal ends as soon as the signal arrives.
inline const int kWaitMs = 10000;

// A connection point for an account "<id>.acme" of the test server.
inline QadXmppClientPointInfo pointFor(const testsupport::ProsodyServer& server, const QString& id,
                                       const QString& password, const QString& resource = QStringLiteral("console"))
{
    QadXmppClientPointInfo point;
    point.id = id;
    point.company = QStringLiteral("acme");
    point.domain = server.domain();
    point.host = server.host();
    point.port = server.port();
    point.password = password;
    point.resource = resource;
    point.clientType = XmppClientConsoleObserver;
    point.tlsMode = 1;  // the test server speaks plain c2s
    return point;
}

// The suffix must stay the same as the company set in pointFor(), so that "observer" means
// "observer.acme" in both.
inline QString accountOf(const QString& id)
{
    return id + QStringLiteral(".acme");
}

inline bool connectBase(QadXmppClientBase& base, const QadXmppClientPointInfo& point)
{
    // The spy exists before the connection attempt, so no signal is missed. wait() only notices
    // signals that arrive while it runs, hence the isConnected() check for a connection made
    // earlier.
    QSignalSpy up(&base, &QadXmppClientBase::xmppConnected);
    base.connectToServer(point);
    return up.wait(kWaitMs) || base.isConnected();
}

// The stanzas a client writes, as QXmpp logs them.
class SentStanzas : public QObject
{
public:
    explicit SentStanzas(QXmppClient* client)
    {
        connect(client, &QXmppClient::logMessage, this, [this](QXmppLogger::MessageType type, const QString& text) {
            if (type == QXmppLogger::SentMessage)
                texts.append(text);
        });
    }

    // Sent stanzas whose root is `tag`, each checked by `accept`.
    template <class Accept>
    QList<QDomElement> elements(const QString& tag, Accept accept)
    {
        QList<QDomElement> found;
        for (const QString& text : qAsConst(texts)) {
            auto document = std::make_shared<QDomDocument>();
            // Logged text that is not a complete XML document, such as a lone opening stream tag,
            // is skipped.
            if (!document->setContent(text, true))
                continue;
            const QDomElement root = document->documentElement();
            if (root.tagName() == tag && accept(root)) {
                // Keeping the document for the life of this object keeps the tree around the
                // returned element intact. Each call parses all texts again and adds its matches
                // here.
                m_documents.append(document);
                found.append(root);
            }
        }
        return found;
    }

    QStringList texts;

private:
    QList<std::shared_ptr<QDomDocument>> m_documents;
};

} // namespace signallingtest
