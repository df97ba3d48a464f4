#pragma once

namespace remote::qad {

// The first session of a map, in key order, that satisfies `match`; null
// when none does.
template <typename Map, typename Match>
typename Map::mapped_type firstSessionWhere(const Map& sessions, Match match)
{
    for (const auto& session : sessions) {
        if (match(*session))
            return session;
    }
    return nullptr;
}

} // namespace remote::qad
