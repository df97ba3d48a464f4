#pragma once

#include <QObject>

#include <memory>

// Deleter of owning pointers to objects that may be released from inside one
// of their own signals: the object goes through the event loop instead of
// being deleted at once.
struct QObjectQadDeleteLater
{
    void operator()(QObject* object) const
    {
        if (object)
            object->deleteLater();
    }
};

template <class T>
using QadDeleteLaterPtr = std::unique_ptr<T, QObjectQadDeleteLater>;
