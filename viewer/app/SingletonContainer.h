#pragma once

#include <memory>

namespace tools {

class ISingletonContainer
{
public:
    virtual ~ISingletonContainer() = default;
    virtual void init() = 0;
};

// Holds one instance made on the first init(); GUI thread only.
template<typename T>
class SingletonContainer : public ISingletonContainer
{
public:
    void init() override
    {
        if (!instance)
            instance = std::make_shared<T>();
    }

    T* operator->()
    {
        init();
        return instance.get();
    }

    std::shared_ptr<T> instance;
};

} // namespace tools
