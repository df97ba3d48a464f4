#pragma once

#include <QString>

#include <functional>

// Where the relay service is: the file manager window asks its job, and the
// answer may come later, or at once inside the call, or empty (then the
// fixed address stands).
class ServiceUrlGetter
{
public:
    virtual ~ServiceUrlGetter() = default;
    virtual void getRelayUrl(const std::function<void(const QString&)>& callback) const = 0;
};
