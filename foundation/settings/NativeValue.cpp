/*
 * Recovers numbers and switches from text, trying the number first, so "1" becomes 1 and not true.
 */
#include "foundation/settings/NativeValue.h"

namespace settings::typed {

QVariant nativeValue(const QVariant& stored)
{
    if (stored.type() != QVariant::String)
        return stored;
    const QString text = stored.toString();
    bool ok = false;
    const int number = text.toInt(&ok);
    // Text beyond the int range, such as "3000000000", fails here and stays text.
    if (ok)
        return number;
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    return stored;
}

} // namespace settings::typed
