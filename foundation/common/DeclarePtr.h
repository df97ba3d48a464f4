#pragma once

#include <memory>

namespace common {

// Gives a class its shared and weak pointer aliases: T::_ptr, T::_cptr,
// T::_wptr and T::_cwptr.
template <typename T>
class DeclarePtr
{
public:
    using _ptr = std::shared_ptr<T>;
    using _cptr = std::shared_ptr<const T>;
    using _wptr = std::weak_ptr<T>;
    using _cwptr = std::weak_ptr<const T>;
};

} // namespace common
