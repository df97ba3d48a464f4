/*
 * Calls a signal at once while notification is enabled, and otherwise packs it with its arguments
 * into a function for later. m_index finds the number under which a pair waits and m_queue runs
 * the calls in number order. If A, B and A again are emitted, they get 0, 1 and 2; entry 0 is
 * erased, so B runs before A.
 */
#pragma once

#include <QObject>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace qml {

// Base of models whose properties change in bursts. While notification is
// disabled, each (object, signal) pair waits once, at the position of its
// latest emission and with that emission's arguments; enabling replays them.
class QmlSignalAgregator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool notificationEnabled READ notificationEnabled WRITE setNotificationEnabled NOTIFY notificationEnabledChanged)

public:
    struct SignalDescriptor
    {
        const QObject* object = nullptr;
        std::string signal; // bytes of the member-function pointer

        bool operator<(const SignalDescriptor& other) const
        {
            return std::tie(object, signal) < std::tie(other.object, other.signal);
        }
    };

    explicit QmlSignalAgregator(QObject* parent = nullptr);
    ~QmlSignalAgregator() override;

    bool notificationEnabled() const;
    void setNotificationEnabled(bool enabled);

    template <typename T, typename Signal, typename... Args>
    void emitSignal(T* object, Signal signal, Args&&... args)
    {
        if (m_notificationEnabled) {
            (object->*signal)(std::forward<Args>(args)...);
            return;
        }
        SignalDescriptor descriptor{object, signalIdentity(signal)};
        // The arguments are stored as decayed copies, since references to the caller's values may
        // be dead by the replay. The object is held as a plain pointer and must still exist then.
        auto call = [object, signal, bound = std::make_tuple(std::decay_t<Args>(std::forward<Args>(args))...)]() {
            std::apply([object, signal](const auto&... values) { (object->*signal)(values...); }, bound);
        };
        enqueue(descriptor, std::move(call));
    }

public slots:
    void notify();

signals:
    void notificationEnabledChanged();

private:
    template <typename Signal>
    static std::string signalIdentity(Signal signal)
    {
        // Pointers to member functions have no less-than operator, so their raw bytes serve as the
        // sortable part of the map key.
        std::string bytes(sizeof(Signal), '\0');
        std::memcpy(&bytes[0], &signal, sizeof(Signal));
        return bytes;
    }

    void enqueue(const SignalDescriptor& descriptor, std::function<void()> call);

    bool m_notificationEnabled = true;
    // Holds the key of the pair's call in m_queue; the two maps must change together.
    std::map<SignalDescriptor, std::uint64_t> m_index;
    std::map<std::uint64_t, std::function<void()>> m_queue;
    std::uint64_t m_nextNumber = 0;
};

} // namespace qml
