#pragma once

#include "foundation/common/Callback.h"

#include <QList>

#include <memory>

namespace testsupport {

// Collects what a provider's callback receives, in order. The callbacks it
// hands out keep it alive.
template <typename Result>
class ResultRecorder : public std::enable_shared_from_this<ResultRecorder<Result>>
{
public:
    static std::shared_ptr<ResultRecorder> make() { return std::make_shared<ResultRecorder>(); }

    std::shared_ptr<common::Callback<Result>> callback()
    {
        auto self = this->shared_from_this();
        return common::makeCallback<Result>([self](const Result& result) { self->results.append(result); });
    }

    int count() const { return results.size(); }
    const Result& last() const { return results.last(); }

    QList<Result> results;
};

} // namespace testsupport
