/*
 * Hands out unique ids from a stock that worker threads fill in advance. Each worker has a handle
 * that sends it a request by signal and gets the batch back through a promise and its future. When
 * the stock runs out, the pool swaps in a finished batch and at once orders the next from that
 * worker. The stock has no lock, so tokens must be taken from one thread at a time.
 */
#include "transfer/tokens/TokenPool.h"

#include "foundation/common/Identifiers.h"

#include <algorithm>
#include <chrono>

// ---- handle -------------------------------------------------------------------------------

TokenGeneratorHandle::TokenGeneratorHandle(QObject* parent)
    : QObject(parent)
    , m_promise(std::make_unique<std::promise<QueueContainer>>())
{
}

// Replaces the promise, to which the worker holds a raw pointer, so the previous request must be
// finished first. generateToken() calls this only after isReady().
void TokenGeneratorHandle::generate(qulonglong count)
{
    m_promise = std::make_unique<std::promise<QueueContainer>>();
    m_future = m_promise->get_future();
    emit sigGenerate(count, m_promise.get());
}

bool TokenGeneratorHandle::isReady() const
{
    // A zero wait merely polls. Before the first request and after swap() the future is invalid
    // and mustn't be waited on.
    return m_future.valid() && m_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TokenGeneratorHandle::wait() const
{
    if (m_future.valid())
        m_future.wait();
}

void TokenGeneratorHandle::swap(std::deque<QString>& queue)
{
    if (!m_future.valid())
        return;
    // get() also invalidates the future, so a second swap() leaves the queue alone.
    QueueContainer batch = m_future.get();
    if (batch)
        queue.swap(*batch);
    else
        queue.clear();
}

// ---- generator ----------------------------------------------------------------------------

void TokenGenerator::doGenerate(qulonglong count, std::promise<TokenGeneratorHandle::QueueContainer>* promise)
{
    auto batch = std::make_unique<std::deque<QString>>();
    for (qulonglong i = 0; i < count; ++i)
        batch->push_back(common::createUniqueIdShort(false));
    promise->set_value(std::move(batch));
}

// ---- pool ---------------------------------------------------------------------------------

TokenPool::TokenPool(qulonglong capacity, QObject* parent, int threads)
    : QObject(parent)
    , m_capacity(capacity)
{
    // A queued connection between threads can carry only registered types.
    qRegisterMetaType<std::promise<TokenGeneratorHandle::QueueContainer>*>();
    const int count = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    for (int k = 0; k < count; ++k) {
        auto item = std::make_unique<DataItem>();
        item->thread = std::make_unique<QThread>();
        item->handle = std::make_unique<TokenGeneratorHandle>();
        auto* generator = new TokenGenerator;
        generator->moveToThread(item->thread.get());
        item->generator = generator;
        connect(item->handle.get(), &TokenGeneratorHandle::sigGenerate, generator, &TokenGenerator::doGenerate);
        connect(item->thread.get(), &QThread::finished, generator, &QObject::deleteLater);
        item->thread->start(QThread::InheritPriority);
        m_items.push_back(std::move(item));
    }
    qulonglong rest = capacity;
    for (int k = 0; k < count; ++k) {
        // Splits without loss: 10 over 4 workers gives 2, 2, 3, 3.
        const qulonglong share = rest / qulonglong(count - k);
        rest -= share;
        m_shares.push_back(share);
        m_items[size_t(k)]->handle->setQueueSize(share);
        m_items[size_t(k)]->handle->generate(share);
    }
}

TokenPool::~TokenPool()
{
    // All threads are told to quit before any is waited for, so they end side by side. Handles go
    // last, as a running worker still writes to their promises.
    for (const auto& item : m_items)
        item->thread->quit();
    for (const auto& item : m_items) {
        item->thread->wait();
        delete item->generator.data(); // its thread has ended: no deferred delete runs any more
    }
    m_items.clear();
    m_tokens.clear();
}

std::vector<QThread*> TokenPool::threads() const
{
    std::vector<QThread*> threads;
    for (const auto& item : m_items)
        threads.push_back(item->thread.get());
    return threads;
}

QString TokenPool::generateToken() const
{
    // With no capacity every batch would be empty and the loop below would never end.
    if (m_capacity == 0 || m_items.empty())
        return QString();
    // Repeats because a worker whose share is 0 delivers an empty batch.
    while (m_tokens.empty()) {
        auto ready = std::find_if(m_items.begin(), m_items.end(),
                                  [](const std::unique_ptr<DataItem>& item) { return item->handle->isReady(); });
        if (ready == m_items.end()) {
            // The oldest request is the next to complete: wait for it
            // instead of polling.
            m_items.front()->handle->wait();
            continue;
        }
        std::unique_ptr<DataItem> item = std::move(*ready);
        m_items.erase(ready);
        item->handle->swap(m_tokens);
        item->handle->generate();
        // Goes to the back, which keeps the oldest request in front.
        m_items.push_back(std::move(item));
    }
    QString token = std::move(m_tokens.back());
    m_tokens.pop_back();
    return token;
}
