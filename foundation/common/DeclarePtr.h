#pragma once

#include <memory>

namespace common {

// Gives a class its shared and weak pointer aliases.
template <typename T>
struct DeclarePtr
{
    using _ptr = std::shared_ptr<T>;
    using _cptr = std::shared_ptr<const T>;
    using _wptr = std::weak_ptr<T>;
};

} // namespace common
