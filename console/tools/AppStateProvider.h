#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// Reduces the states of several components to one application state: the
// worst level among the bound states (0 is no trouble, higher is worse),
// the earliest changed winning a tie. The provider announces a level that
// is worse than the current one, and level 0 whenever all are at 0; a level
// that improves but stays above 0 is not announced. Used on the GUI thread;
// providers are held in shared pointers, states are values that a component
// owns and that unbind themselves when they go.
class AppStateProvider : public QObject
{
    Q_OBJECT

public:
    using AppState = int;

    struct StateHelper
    {
        AppState state = 0;
        QString description;
    };

    class State
    {
    public:
        struct Data
        {
            int priority = 0;
            AppState state = 0;
            QString description;
            QString blame;
            qint64 changeTime = 0; // milliseconds since the epoch, UTC
            std::weak_ptr<AppStateProvider> provider;

            void stamp();
            bool hasNessPriorityThan(const Data& other) const;
            bool hasPriorityEqualTo(const Data& other) const;
            bool hasEarlierChangeTimeThan(const Data& other) const;
            bool operator>(const Data& other) const;
            // Both answer whether this state is above 0.
            bool hasNessStateThan(const Data& other) const;
            bool hasAnyTroubles(const Data& other) const;
        };

        State(AppState state, int priority, const QString& blame);
        // Copies take the values, not the provider, and a new change time.
        State(const State& other);
        State& operator=(const State& other);
        State(State&& other) noexcept;
        State& operator=(State&& other) noexcept;
        ~State();

        void setState(AppState state, const QString& description);
        State& operator=(AppState state);
        State& operator=(const StateHelper& helper);
        void setDescription(const QString& description);
        void setPriority(int priority);

        AppState getState() const;
        int getPriority() const;
        QString getDescription() const;
        operator AppState() const { return getState(); }
        // Compare the levels only.
        bool operator==(const State& other) const { return getState() == other.getState(); }
        bool operator==(AppState state) const { return getState() == state; }

    private:
        friend class AppStateProvider;
        void reevaluateProvider() const;
        void leaveProvider();

        std::shared_ptr<Data> m_data;
    };

    AppStateProvider();

    static bool bind(State& state, const std::shared_ptr<AppStateProvider>& provider);
    static bool unbind(State& state, const std::shared_ptr<AppStateProvider>& provider);

    AppState getState() const { return m_state; }
    QString getDescription() const;
    QString getBlame() const;
    void updateSate();

signals:
    void sig_onStateChanged(AppState state, QString description);

private:
    void reevaluate();

    QList<std::weak_ptr<State::Data>> m_states;
    AppState m_state = 0;
    std::weak_ptr<State::Data> m_current;
};
