#pragma once

#include <QtGlobal>

namespace ui {

using NotificationId = quint64;
using ActionId = quint64;

} // namespace ui
