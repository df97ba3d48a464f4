/*
 * Builds a deletion task from a request and pairs it with the controller that runs it. The
 * request's token goes to both, so the task's reports carry the one the controller was made with.
 */
#include "remote/filesys/MultipleItemsDeleterController.h"

#include "remote/filesys/MultipleItemsDeleterTask.h"

namespace remote::filesys {

std::shared_ptr<MultipleItemsDeleterController> MultipleItemsDeleterController::runDeletion(
    const MultipleItemsEraseRequest& request, proto::ImpersonationType impersonation,
    MultipleItemsEraseCallback resultCb, const BoundFolder& bound)
{
    auto* task = new MultipleItemsDeleterTask(request.list, request.token, bound);
    return std::make_shared<MultipleItemsDeleterController>(request.token, task, impersonation, std::move(resultCb));
}

QString MultipleItemsDeleterController::taskClassName()
{
    // Read from the meta-object, so it includes the namespaces:
    // "remote::filesys::MultipleItemsDeleterTask".
    return QString::fromLatin1(MultipleItemsDeleterTask::staticMetaObject.className());
}

// taskClassName() is static, so it can be called here before the base class is constructed.
MultipleItemsDeleterController::MultipleItemsDeleterController(const QString& token, MultipleItemsDeleterTask* task,
                                                               proto::ImpersonationType impersonation,
                                                               MultipleItemsEraseCallback resultCb)
    : FirstReportController(token, taskClassName(), impersonation, task, std::move(resultCb))
{
}

} // namespace remote::filesys
