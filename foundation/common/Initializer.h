#pragma once

#include <atomic>

namespace common {

// Base of components with an explicit end. The component's own set-up stores
// true as its last step; shutdown() stores false.
class Initializer
{
public:
    virtual ~Initializer() = default;

    virtual void shutdown() { m_initialized.exchange(false); }

    bool isInitialized() const { return m_initialized.load(); }

protected:
    void setInitialized(bool value) { m_initialized.exchange(value); }

private:
    std::atomic_bool m_initialized{false};
};

} // namespace common
