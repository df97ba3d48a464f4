#pragma once

#include "remote/base/Error.h"

#include <type_traits>
#include <utility>

namespace remote::base {

// The pair of a record and its error in which every operation result travels.
template <typename T>
std::pair<std::decay_t<T>, Error> make_result(T&& record, const Error& error = Error())
{
    return {std::forward<T>(record), error};
}

} // namespace remote::base
