#pragma once

#include "remote/base/Error.h"

#include <QString>

#include <exception>
#include <iterator>
#include <memory>
#include <string>

namespace remote::base {

// Base of errors that wrap the error that caused them. It is the one error
// type that is an exception object; it turns into an Error on demand and a
// whole chain into one readable trace.
class IErrorStack : public std::exception
{
public:
    template <typename Stack>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Stack;
        using difference_type = std::ptrdiff_t;
        using pointer = Stack*;
        using reference = Stack&;

        explicit Iterator(Stack* current = nullptr) : m_current(current) {}
        reference operator*() const { return *m_current; }
        pointer operator->() const { return m_current; }
        Iterator& operator++()
        {
            m_current = m_current->m_subError.get();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_current == other.m_current; }
        bool operator!=(const Iterator& other) const { return m_current != other.m_current; }

    private:
        Stack* m_current;
    };
    using forward_iterator = Iterator<IErrorStack>;
    using const_forward_iterator = Iterator<const IErrorStack>;

    IErrorStack() = default;
    IErrorStack(const IErrorStack& other);
    IErrorStack(IErrorStack&& other) noexcept;
    IErrorStack& operator=(const IErrorStack& other);
    IErrorStack& operator=(IErrorStack&& other) noexcept;
    ~IErrorStack() override;

    const char* what() const noexcept override;
    virtual int platformErrorCode() const = 0;
    virtual ErrorCode errorCode() const = 0;
    virtual QString description() const = 0;
    // New heap copies owned by the caller: duplicate() copies the whole chain,
    // move() takes this object's contents over.
    virtual IErrorStack* duplicate() const = 0;
    virtual IErrorStack* move() = 0;
    virtual QString type() const = 0;

    bool hasSubError() const { return m_subError != nullptr; }
    const IErrorStack* subError() const { return m_subError.get(); }
    void setSubError(const IErrorStack& subError);
    void setSubError(IErrorStack&& subError);

    operator Error() const;

    forward_iterator begin() { return forward_iterator(this); }
    forward_iterator end() { return forward_iterator(); }
    const_forward_iterator begin() const { return cbegin(); }
    const_forward_iterator end() const { return cend(); }
    const_forward_iterator cbegin() const { return const_forward_iterator(this); }
    const_forward_iterator cend() const { return const_forward_iterator(); }

private:
    std::unique_ptr<IErrorStack> m_subError;
    mutable std::string m_trace;
};

// One line per error of the chain, the outermost first.
QString traceError(const IErrorStack& stack);

} // namespace remote::base
