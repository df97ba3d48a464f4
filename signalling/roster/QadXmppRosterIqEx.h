#pragma once

#include <QXmppRosterIq.h>

inline constexpr const char* ns_veskroster = "jabber:iq:veskroster";

// A roster request of the console's own namespace; its items are standard
// roster items.
class QadXmppRosterIqEx : public QXmppRosterIq
{
public:
    static bool isQadRosterIqEx(const QDomElement& element);

protected:
    void parseElementFromChild(const QDomElement& element) override;
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override;
};
