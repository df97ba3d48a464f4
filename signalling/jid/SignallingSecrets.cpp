#include "signalling/jid/SignallingSecrets.h"

#include "foundation/settings/Secrets.h"

namespace signalling::secrets {

QString otpKeyBase64()
{
    return settings::secrets::readCiphered(KEY_XMPP_OTP_KEY, QString(), QString());
}

} // namespace signalling::secrets
