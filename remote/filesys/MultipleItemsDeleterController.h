#pragma once

#include "remote/filesys/FirstReportController.h"
#include "remote/filesys/FolderBound.h"

#include <memory>

namespace remote::filesys {

class MultipleItemsDeleterTask;

// Runs a MultipleItemsDeleterTask on a thread of its own and hands the task's
// first report to the result callback, once. Later reports reach callers
// through the progress subscription.
class MultipleItemsDeleterController : public FirstReportController<MultipleItemsEraseResponseResult>
{
public:
    // `bound`: the folder the items are reached from (MultipleItemsDeleter.h).
    static std::shared_ptr<MultipleItemsDeleterController> runDeletion(const MultipleItemsEraseRequest& request,
                                                                       proto::ImpersonationType impersonation,
                                                                       MultipleItemsEraseCallback resultCb,
                                                                       const BoundFolder& bound = BoundFolder());
    // The class name under which deletion tasks are counted.
    static QString taskClassName();

    MultipleItemsDeleterController(const QString& token, MultipleItemsDeleterTask* task,
                                   proto::ImpersonationType impersonation, MultipleItemsEraseCallback resultCb);
};

} // namespace remote::filesys
