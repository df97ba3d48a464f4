#pragma once

#include "foundation/tasks/RunnableTask.h"
#include "remote/filesys/FileSysResults.h"
#include "remote/filesys/FolderBound.h"

#include <QStringList>

namespace remote::filesys {

class MultipleItemsDeleter;

// Runs one multi-item deletion on its task thread and reports it: stage 3
// when it starts, stage 3 again naming each item that failed (the deletion
// then waits for adjust() with a decision), stage 6 when it finished (or
// could not start) and stage 7 when it was cancelled, the last two with the
// results of the top-level paths. Each report is a
// "remote::filesys::MultipleItemsEraseResponseResult". The task ends itself
// after its final report; nothing follows that report.
class MultipleItemsDeleterTask : public base::RunnableTask
{
    Q_OBJECT
public:
    MultipleItemsDeleterTask(const QStringList& paths, const QString& token,
                             const BoundFolder& bound = BoundFolder());
    ~MultipleItemsDeleterTask() override;

public slots:
    void start() override;
    // {"action": "retry" | "skip", "remember": bool}, while at stage 3.
    void adjust(QVariant value) override;
    void abort() override;

private:
    void report(Stage stage, const ItemEraseResult& current, const QList<ItemEraseResult>& items,
                const base::Error& error);
    void finish(Stage stage);
    bool hasEnded() const { return stage() == Completed || stage() == Failed; }

    QString m_token;
    // A child, so that it lives on the task's thread with it.
    MultipleItemsDeleter* m_deleter;
};

} // namespace remote::filesys
