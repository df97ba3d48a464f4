#pragma once

namespace qml::device_info {

// The setter of a notified property: stores a changed value and announces
// it through the owner's signal aggregator; an equal value does nothing.
template <typename Owner, typename T, typename Signal>
bool assignAndNotify(Owner* owner, T& member, const T& value, Signal signal)
{
    if (member == value)
        return false;
    member = value;
    owner->emitSignal(owner, signal);
    return true;
}

} // namespace qml::device_info
