#pragma once

#include <QString>

namespace jobs {

// What a job does with its window: the file manager of a file-transfer job
// or the view of a device-information job. The window host owns it.
class JobWindow
{
public:
    virtual ~JobWindow() = default;

    // The relay address of file transfers; only the file manager uses it.
    virtual void setServiceUrl(const QString& url) { Q_UNUSED(url) }
    virtual void show() = 0;
    virtual void raise() = 0;
};

} // namespace jobs
