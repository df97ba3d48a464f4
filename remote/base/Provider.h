#pragma once

#include <memory>

namespace remote::base {

// Base of the data-service contracts. A local provider does the work here; a
// remote one forwards every call to its delegate (the service's transmitter)
// while that lives.
template <typename T>
class Provider
{
public:
    enum ProviderType : int {
        LOCAL = 0,
        REMOTE = 1,
    };

    explicit Provider(ProviderType type) : m_providerType(type) {}
    virtual ~Provider() = default;

    virtual void freezeProvider() {}

    ProviderType providerType() const { return m_providerType; }
    void setDelegate(const std::shared_ptr<T>& delegate) { m_delegate = delegate; }
    std::shared_ptr<T> delegate() const { return m_delegate.lock(); }

protected:
    std::weak_ptr<T> m_delegate;
    ProviderType m_providerType;
};

} // namespace remote::base
