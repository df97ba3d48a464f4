/*
 * Turns a stored variant into text, with a default for missing or empty values.
 */
#include "foundation/settings/CfgNode.h"

namespace settings {

QString getStringValue(const QVariant& value, const QString& defaultValue)
{
    const QString text = value.toString();
    return text.isEmpty() ? defaultValue : text;
}

} // namespace settings
