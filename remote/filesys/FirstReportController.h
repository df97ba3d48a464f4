#pragma once

#include "foundation/tasks/TaskController.h"
#include "remote/filesys/FileSysResults.h"

#include <QVariant>

namespace remote::filesys {

// A task controller that hands the first report of its task (a pair of
// record and error, carried as Result) to the result callback, once; later
// reports reach callers only through the progress subscription.
template <typename Result>
class FirstReportController : public base::TaskController
{
public:
    FirstReportController(const QString& token, const QString& className, proto::ImpersonationType impersonation,
                          base::RunnableTask* task, CallbackPtr<Result> resultCb)
        : base::TaskController(token, className, impersonation, task)
        , m_resultCb(std::move(resultCb))
    {
    }

    void doProgress(remote::base::RunnableTask::Stage, QVariant progress) override
    {
        if (!m_resultCb || progress.isNull() || !progress.canConvert<Result>())
            return;
        const CallbackPtr<Result> callback = std::move(m_resultCb);
        m_resultCb.reset();
        (*callback)(progress.value<Result>());
    }

private:
    CallbackPtr<Result> m_resultCb;
};

} // namespace remote::filesys
