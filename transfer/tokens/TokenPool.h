#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <deque>
#include <future>
#include <memory>
#include <vector>

// The owner's end of one generator thread: asks for a batch of tokens and
// takes it when it is complete. Owner's thread only.
class TokenGeneratorHandle : public QObject
{
    Q_OBJECT
public:
    using QueueContainer = std::unique_ptr<std::deque<QString>>;

    explicit TokenGeneratorHandle(QObject* parent = nullptr);

    void setQueueSize(qulonglong size) { m_queueSize = size; }
    qulonglong queueSize() const { return m_queueSize; }

    void generate() { generate(m_queueSize); }
    // Drops an earlier request's promise: ask again only once it was taken.
    void generate(qulonglong count);
    // Never waits.
    bool isReady() const;
    // Waits until the batch is there.
    void wait() const;
    // The batch, exchanged into `queue` (whose old contents are dropped).
    void swap(std::deque<QString>& queue);

signals:
    void sigGenerate(qulonglong queueSize, std::promise<TokenGeneratorHandle::QueueContainer>* promise);

private:
    std::future<QueueContainer> m_future;
    std::unique_ptr<std::promise<QueueContainer>> m_promise;
    qulonglong m_queueSize = 1000;
};

// Builds batches in its own thread.
class TokenGenerator : public QObject
{
    Q_OBJECT
public slots:
    void doGenerate(qulonglong count, std::promise<TokenGeneratorHandle::QueueContainer>* promise);
};

// A stock of short random tokens kept ready by one generator thread per
// core, the capacity shared out among them, so that drawing a token never
// waits for the random source once a batch is there. The threads run from
// construction to destruction, which waits for each. Owner's thread only;
// generateToken is not for several threads at once.
class TokenPool : public QObject
{
    Q_OBJECT
public:
    // `threads` 0: one per core.
    explicit TokenPool(qulonglong capacity, QObject* parent = nullptr, int threads = 0);
    ~TokenPool() override;

    // Blocks on the oldest request while no batch is complete; empty for a
    // pool of capacity 0.
    QString generateToken() const;

    // The batch size of each generator, in construction order.
    std::vector<qulonglong> batchSizes() const { return m_shares; }
    // The generator threads, in round-robin order.
    std::vector<QThread*> threads() const;

signals:
    void generate();

private:
    struct DataItem
    {
        std::unique_ptr<QThread> thread;
        std::unique_ptr<TokenGeneratorHandle> handle;
        QPointer<TokenGenerator> generator;
    };

    qulonglong m_capacity;
    std::vector<qulonglong> m_shares;
    mutable std::deque<QString> m_tokens;
    mutable std::deque<std::unique_ptr<DataItem>> m_items; // round robin: next first
};

Q_DECLARE_METATYPE(std::promise<TokenGeneratorHandle::QueueContainer>*)
