/*
 * Builds and destroys the QObject base that owns the settings store.
 */
#include "foundation/settings/ConfigurationBase.h"

namespace settings {

ConfigurationBase::ConfigurationBase(QObject* parent)
    : QObject(parent)
{
}

ConfigurationBase::~ConfigurationBase() = default;

} // namespace settings
