#pragma once

#include "foundation/tasks/RunnableTask.h"
#include "remote/base/Error.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace remote::filesys {

// Members of the decision that answers a deletion stopped at a failed item:
// {"action": "retry" or "skip", "remember": bool}.
namespace EraseDecisionFields {
inline const QString ACTION = QStringLiteral("action");
inline const QString RETRY = QStringLiteral("retry");
inline const QString SKIP = QStringLiteral("skip");
inline const QString REMEMBER = QStringLiteral("remember");
} // namespace EraseDecisionFields

// The outcome for one path of a multi-item deletion.
struct ItemEraseResult
{
    QString path;
    bool isDir = false;
    base::Error error;
};

struct MultipleItemsEraseRequest
{
    QString token; // names the deletion
    QStringList list; // files, and folders deleted with their contents
};

// The state or result of one multi-item deletion.
struct MultipleItemsEraseResponse
{
    QString token;
    // The item just handled; while the deletion waits for a decision, the
    // item that failed.
    ItemEraseResult current;
    base::RunnableTask::Stage progressStage = base::RunnableTask::Idle;
    // The results of the top-level paths, once the deletion has ended.
    QList<ItemEraseResult> items;
};

} // namespace remote::filesys

Q_DECLARE_METATYPE(remote::filesys::MultipleItemsEraseResponse)
