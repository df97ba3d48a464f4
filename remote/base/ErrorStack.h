#pragma once

#include "remote/base/Error.h"
#include "remote/base/IErrorStack.h"

#include <QString>

#include <typeinfo>
#include <utility>

namespace remote::base {

// Copying, moving and naming for a concrete error class T.
template <typename T>
class BaseErrorStack : public IErrorStack
{
public:
    IErrorStack* duplicate() const override { return new T(static_cast<const T&>(*this)); }
    IErrorStack* move() override { return new T(std::move(static_cast<T&>(*this))); }
    QString type() const override { return QString::fromLatin1(typeid(T).name()); }
};

// An error class that holds one Error value.
template <typename T>
class ErrorStack : public BaseErrorStack<T>
{
public:
    explicit ErrorStack(const Error& error = Error())
        : m_error(error)
    {
    }

    ErrorCode errorCode() const override { return m_error.errorCode(); }
    QString description() const override { return m_error.text(); }
    int platformErrorCode() const override { return m_error.platformErrorCode(); }

private:
    Error m_error;
};

} // namespace remote::base
