/*
 * Consumes the start of a file device in steps before a resumed upload. start() checks the device
 * and narrows its read limit, then preroll() reads one chunk and queues itself until the offset is
 * reached, a read fails or an abort is seen.
 */
#include "remote/filesys/transfer/PrerollHelper.h"

#include <QTimer>

namespace remote::filesys {

namespace {

const char* yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

PrerollHelper::PrerollHelper(FileHashFile* device, qint64 offset, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_left(offset)
    , m_offset(offset)
{
}

bool PrerollHelper::start()
{
    const bool open = m_device && m_device->isOpen();
    // `open` is tested before the size and position, so a null device is not dereferenced.
    if (m_aborted || !open || m_offset == 0 || m_device->size() < m_offset || m_device->pos() != 0) {
        qDebug("failed to preroll: aborted %s, open %s, offset %lld, size %lld, position %lld", yesNo(m_aborted),
               yesNo(open), m_offset, open ? m_device->size() : -1, open ? m_device->pos() : -1);
        return false;
    }
    m_savedLimit = m_device->readLimit();
    m_device->setReadLimit(m_offset);
    m_buffer.resize(m_chunkSize);
    // The first step runs inside start(): an offset of 10000 finishes before start() returns, so
    // signals must be connected earlier.
    preroll();
    return true;
}

void PrerollHelper::preroll()
{
    if (m_aborted) {
        emit cancelled();
        return;
    }
    // An offset of 40000 is read as 16384, 16384 and 7232 bytes.
    const qint64 wanted = std::min<qint64>(m_chunkSize, m_left);
    const qint64 got = m_device->read(m_buffer.data(), wanted);
    // A file that shrank after its size was taken ends the preroll too.
    if (got <= 0) {
        emit failed();
        return;
    }
    m_left -= got;
    if (m_left == 0) {
        m_device->setReadLimit(m_savedLimit);
        m_device->setReportedSize(m_savedLimit - m_offset);
        emit finished();
        return;
    }
    QTimer::singleShot(0, this, &PrerollHelper::preroll);
}

} // namespace remote::filesys
