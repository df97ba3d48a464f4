/*
 * Manages a chain of errors in which each object owns its cause, and prints that chain. Copying
 * duplicates the causes through the virtual duplicate(), so their concrete types survive; moving
 * hands them over. The cached trace is never carried along.
 */
#include "remote/base/IErrorStack.h"

namespace remote::base {

IErrorStack::IErrorStack(const IErrorStack& other)
    : std::exception(other)
    , m_subError(other.m_subError ? other.m_subError->duplicate() : nullptr)
{
}

IErrorStack::IErrorStack(IErrorStack&& other) noexcept
    : std::exception(other)
    , m_subError(std::move(other.m_subError))
{
}

IErrorStack& IErrorStack::operator=(const IErrorStack& other)
{
    if (this != &other) {
        m_subError.reset(other.m_subError ? other.m_subError->duplicate() : nullptr);
        // The old trace described the former chain.
        m_trace.clear();
    }
    return *this;
}

IErrorStack& IErrorStack::operator=(IErrorStack&& other) noexcept
{
    if (this != &other) {
        m_subError = std::move(other.m_subError);
        m_trace.clear();
    }
    return *this;
}

IErrorStack::~IErrorStack() = default;

const char* IErrorStack::what() const noexcept
{
    // Rebuilt on each call, so it shows the current chain. The returned pointer holds until the
    // next what() on this object, its assignment or its destruction.
    m_trace = traceError(*this).toStdString();
    return m_trace.c_str();
}

void IErrorStack::setSubError(const IErrorStack& subError)
{
    // Copy first: the argument may be part of the chain being replaced.
    std::unique_ptr<IErrorStack> copy(subError.duplicate());
    m_subError = std::move(copy);
}

void IErrorStack::setSubError(IErrorStack&& subError)
{
    // The new cause is complete before the old chain is destroyed, as the argument may belong to
    // it.
    std::unique_ptr<IErrorStack> taken(subError.move());
    m_subError = std::move(taken);
}

IErrorStack::operator Error() const
{
    return Error(errorCode(), description(), platformErrorCode());
}

namespace {
QString traceLine(const IErrorStack& error)
{
    return QStringLiteral("Error: ") + ErrorCodeToString(error.errorCode()) + QStringLiteral(" Code: ")
        + QString::number(error.platformErrorCode()) + QStringLiteral(" Desc.: \"") + error.description()
        + QLatin1Char('"');
}
} // namespace

QString traceError(const IErrorStack& stack)
{
    QString trace = traceLine(stack);
    // Starts at the first cause, since the outermost error is already printed; a null cause equals
    // cend().
    for (auto it = ++stack.cbegin(); it != stack.cend(); ++it)
        trace += QStringLiteral("\n\twhich is cosed by error: ") + traceLine(*it);
    return trace;
}

} // namespace remote::base
