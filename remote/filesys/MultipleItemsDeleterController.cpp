#include "remote/filesys/MultipleItemsDeleterController.h"

#include "remote/filesys/MultipleItemsDeleterTask.h"

namespace remote::filesys {

std::shared_ptr<MultipleItemsDeleterController> MultipleItemsDeleterController::runDeletion(
    const MultipleItemsEraseRequest& request, proto::ImpersonationType impersonation,
    MultipleItemsEraseCallback resultCb)
{
    auto* task = new MultipleItemsDeleterTask(request.list, request.token);
    return std::make_shared<MultipleItemsDeleterController>(request.token, task, impersonation, std::move(resultCb));
}

QString MultipleItemsDeleterController::taskClassName()
{
    return QString::fromLatin1(MultipleItemsDeleterTask::staticMetaObject.className());
}

MultipleItemsDeleterController::MultipleItemsDeleterController(const QString& token, MultipleItemsDeleterTask* task,
                                                               proto::ImpersonationType impersonation,
                                                               MultipleItemsEraseCallback resultCb)
    : base::TaskController(token, taskClassName(), impersonation, task)
    , m_resultCb(std::move(resultCb))
{
}

void MultipleItemsDeleterController::doProgress(base::RunnableTask::Stage, QVariant progress)
{
    if (!m_resultCb || progress.isNull() || !progress.canConvert<MultipleItemsEraseResponseResult>())
        return;
    const MultipleItemsEraseCallback callback = std::move(m_resultCb);
    m_resultCb.reset();
    (*callback)(progress.value<MultipleItemsEraseResponseResult>());
}

} // namespace remote::filesys
