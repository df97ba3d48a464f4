/*
 * Turns the portal's JSON answer into either an error or a link with its connection type and
 * policy. read() leaves at the first check that fails, and sets NO_ERROR only at the end, once the
 * link has proved valid.
 */
#include "jobs/takeover/TakeoverLinkAnswer.h"

#include "jobs/core/LinkAnswer.h"
#include "portal/bridge/PortalAnswerKeys.h"
#include "portal/bridge/QmlResponse.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QJsonObject>

namespace jobs {

namespace {

constexpr int kStatusOk = 1;

JobError errorOfStatus(int status)
{
    switch (status) {
    case 2: return JobError::DEVICE_OFFLINE;
    case 3: return JobError::DEVICE_NOT_FOUND;
    case 4: return JobError::TAKEOVER_NOT_SUPPORTED;
    case 5: return JobError::OUT_OF_SCOPE;
    case 6: return JobError::FORBIDDEN_BY_ACCESS_SETTINGS;
    case 7: return JobError::DISABLED_BY_SERVER;
    default: return JobError::PORTAL_ERROR;
    }
}

} // namespace

TakeoverLinkAnswer TakeoverLinkAnswer::read(const qmltransport::QmlResponse& answer)
{
    TakeoverLinkAnswer read;
    // The error starts out as PORTAL_ERROR, so this return and the one for an invalid link both
    // report that.
    if (!answer.isValid())
        return read;
    const QJsonObject data = answer.data().toObject();
    // A missing or non-numeric status reads as 0, which errorOfStatus() turns into PORTAL_ERROR.
    const int status = data.value(qmltransport::keys::Status).toInt();
    if (status != kStatusOk) {
        read.error = errorOfStatus(status);
        return read;
    }
    read.link = LumovLink(linkTextOf(answer));
    if (!read.link.isValid())
        return read;
    read.connectionType = data.value(QadCommandNames::QAD_CONNECTION_TYPE_FIELD).toString();
    // A type that is not accepted gives way to the link's own kind, so connectionType is filled
    // for every valid link.
    if (!QadCommandNames::isValidTakeoverType(read.connectionType))
        read.connectionType = read.link.isSignallingLink() ? QadCommandNames::QAD_CONNECTION_TYPE_QAD
                                                           : QadCommandNames::QAD_CONNECTION_TYPE_LUMOV;
    read.policy = data.value(QadCommandNames::QAD_TAKEOVER_POLICY).toInt();
    read.error = JobError::NO_ERROR;
    return read;
}

} // namespace jobs
