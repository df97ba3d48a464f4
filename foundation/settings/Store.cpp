#include "foundation/settings/Store.h"

#include "foundation/common/Version.h"

namespace settings {

namespace {
std::unique_ptr<QSettings> open(QSettings::Scope scope)
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, scope, common::ver::COMPANY_NAME,
                                             common::ver::PRODUCT_NAME_SHORT);
    store->setFallbacksEnabled(false);
    return store;
}
} // namespace

std::unique_ptr<QSettings> openUserStore() { return open(QSettings::UserScope); }

std::unique_ptr<QSettings> openSystemStore() { return open(QSettings::SystemScope); }

} // namespace settings
