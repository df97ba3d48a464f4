#pragma once

#include <QObject>

#include <memory>

// Owns a QObject that may be the sender of the signal being handled when its
// owner lets it go: it is cut off at once and deleted on a later turn of the
// event loop, so the emission it is in never returns into a freed object.
struct DeleteLater
{
    void operator()(QObject* object) const
    {
        object->disconnect();
        object->deleteLater();
    }
};

template <typename T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;
