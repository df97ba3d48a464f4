#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

namespace qml {

// Marks an object that is installed into an engine as a JS global or a
// context object.
class IQmlExtention : public QmlEngineDependant
{
public:
    using QmlEngineDependant::QmlEngineDependant;
    ~IQmlExtention() override = default;
};

} // namespace qml
