#pragma once

#include <memory>

namespace QmlCpp {

// Owns at most one heap object of T; deletes it at program exit.
template <typename T>
class Singleton
{
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    T* get() const { return m_object.get(); }
    bool isEmpty() const { return !m_object; }
    void reset(T* object = nullptr) { m_object.reset(object); }

private:
    std::unique_ptr<T> m_object;
};

} // namespace QmlCpp
