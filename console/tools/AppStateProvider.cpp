/*
 * Combines the states of several parts of the program into one level and signals its changes. Each
 * State owns its Data through a shared pointer, while the provider lists the Data only weakly and
 * the Data points weakly back to its provider, so neither keeps the other alive. A change to a
 * bound State runs reevaluate(), which finds the highest state and emits sig_onStateChanged if the
 * level passes its test. Bind a State first; until then its changes stay local.
 */
#include "console/tools/AppStateProvider.h"

#include <QDateTime>

#include <algorithm>

using Data = AppStateProvider::State::Data;

// --- state data ---

void Data::stamp()
{
    changeTime = QDateTime::currentMSecsSinceEpoch();
}

bool Data::hasNessPriorityThan(const Data& other) const { return priority < other.priority; }
bool Data::hasPriorityEqualTo(const Data& other) const { return priority == other.priority; }
bool Data::hasEarlierChangeTimeThan(const Data& other) const { return changeTime < other.changeTime; }
bool Data::operator>(const Data& other) const { return state > other.state; }
bool Data::hasNessStateThan(const Data&) const { return state > 0; }
bool Data::hasAnyTroubles(const Data&) const { return state > 0; }

// --- state ---

namespace {
// The copy gets its own Data and a fresh change time. Its provider is left unset, so copying a
// bound state gives an unbound one.
std::shared_ptr<Data> copyOf(const Data& source)
{
    auto data = std::make_shared<Data>();
    data->priority = source.priority;
    data->state = source.state;
    data->description = source.description;
    data->blame = source.blame;
    data->stamp();
    return data;
}
} // namespace

AppStateProvider::State::State(AppState state, int priority, const QString& blame)
    : m_data(std::make_shared<Data>())
{
    m_data->state = state;
    m_data->priority = priority;
    m_data->blame = blame;
    m_data->stamp();
}

AppStateProvider::State::State(const State& other)
    : m_data(copyOf(*other.m_data))
{
}

AppStateProvider::State& AppStateProvider::State::operator=(const State& other)
{
    if (this != &other) {
        // Has to come before m_data is replaced, because unbind finds the provider's entry by the
        // old Data pointer.
        leaveProvider();
        m_data = copyOf(*other.m_data);
    }
    return *this;
}

// The Data object itself stays the same, so the provider's weak entry remains valid and the
// binding moves along. The source is left without data, which the setters and getters check for.
AppStateProvider::State::State(State&& other) noexcept
    : m_data(std::move(other.m_data))
{
}

AppStateProvider::State& AppStateProvider::State::operator=(State&& other) noexcept
{
    if (this != &other) {
        leaveProvider();
        m_data = std::move(other.m_data);
    }
    return *this;
}

AppStateProvider::State::~State()
{
    // Takes the state out of the provider, which is then evaluated again, so destroying a State
    // can emit the signal.
    leaveProvider();
}

void AppStateProvider::State::leaveProvider()
{
    if (!m_data)
        return;
    if (const std::shared_ptr<AppStateProvider> provider = m_data->provider.lock())
        AppStateProvider::unbind(*this, provider);
}

void AppStateProvider::State::reevaluateProvider() const
{
    if (const std::shared_ptr<AppStateProvider> provider = m_data->provider.lock())
        provider->reevaluate();
}

// An unchanged state returns at once and leaves description and change time as they were;
// setDescription changes the text alone.
void AppStateProvider::State::setState(AppState state, const QString& description)
{
    if (!m_data || m_data->state == state)
        return;
    m_data->state = state;
    m_data->description = description;
    m_data->stamp();
    reevaluateProvider();
}

AppStateProvider::State& AppStateProvider::State::operator=(AppState state)
{
    setState(state, QString());
    return *this;
}

AppStateProvider::State& AppStateProvider::State::operator=(const StateHelper& helper)
{
    setState(helper.state, helper.description);
    return *this;
}

void AppStateProvider::State::setDescription(const QString& description)
{
    if (!m_data || m_data->description == description)
        return;
    m_data->description = description;
    m_data->stamp();
    reevaluateProvider();
}

// The change time is not renewed, so the order by age in reevaluate() stays the same.
void AppStateProvider::State::setPriority(int priority)
{
    if (!m_data)
        return;
    m_data->priority = priority;
    reevaluateProvider();
}

AppStateProvider::AppState AppStateProvider::State::getState() const { return m_data ? m_data->state : 0; }
int AppStateProvider::State::getPriority() const { return m_data ? m_data->priority : 0; }
QString AppStateProvider::State::getDescription() const { return m_data ? m_data->description : QString(); }

// --- provider ---

AppStateProvider::AppStateProvider()
{
    // Queued connections look an argument type up by the name written in the signal, hence the
    // short name.
    qRegisterMetaType<AppStateProvider::AppState>("AppState");
}

// Returns false for a missing provider, a moved-from state or a state already in this list, so no
// state is counted twice.
bool AppStateProvider::bind(State& state, const std::shared_ptr<AppStateProvider>& provider)
{
    if (!provider || !state.m_data)
        return false;
    const std::shared_ptr<Data>& data = state.m_data;
    for (const std::weak_ptr<Data>& entry : provider->m_states) {
        if (entry.lock() == data)
            return false;
    }
    // A state belongs to one provider at a time.
    const std::shared_ptr<AppStateProvider> previous = data->provider.lock();
    if (previous && previous != provider)
        unbind(state, previous);
    // Set before reevaluate() runs, so the link back is complete when slots react to the signal.
    data->provider = provider;
    if (provider->m_states.isEmpty())
        provider->m_current = data;
    provider->m_states.append(data);
    provider->reevaluate();
    return true;
}

// The entry is matched by Data pointer, not by content, so two states with equal values stay
// distinct. Returns false if the state is not in this provider's list.
bool AppStateProvider::unbind(State& state, const std::shared_ptr<AppStateProvider>& provider)
{
    if (!provider || !state.m_data)
        return false;
    const std::shared_ptr<Data>& data = state.m_data;
    for (int i = 0; i < provider->m_states.size(); ++i) {
        if (provider->m_states.at(i).lock() == data) {
            provider->m_states.removeAt(i);
            data->provider.reset();
            provider->reevaluate();
            return true;
        }
    }
    return false;
}

QString AppStateProvider::getDescription() const
{
    const std::shared_ptr<Data> current = m_current.lock();
    return current ? current->description : QString();
}

QString AppStateProvider::getBlame() const
{
    const std::shared_ptr<Data> current = m_current.lock();
    return current ? current->blame : QString();
}

void AppStateProvider::updateSate() {}

void AppStateProvider::reevaluate()
{
    // Expired entries go first, so each lock() below yields a real pointer for the sort to
    // dereference.
    m_states.erase(std::remove_if(m_states.begin(), m_states.end(),
                                  [](const std::weak_ptr<Data>& entry) { return entry.expired(); }),
                   m_states.end());
    QList<std::shared_ptr<Data>> byTime;
    for (const std::weak_ptr<Data>& entry : m_states)
        byTime.append(entry.lock());
    // Oldest change first; entries stamped in the same millisecond keep the order in which they
    // were bound.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto& a, const auto& b) { return a->hasEarlierChangeTimeThan(*b); });
    std::shared_ptr<Data> worst;
    for (const std::shared_ptr<Data>& data : byTime) {
        // Only a strictly higher state replaces the candidate, so the earliest change wins a tie.
        // With state 1 at time 50 and state 3 at times 100 and 200, the 3 from time 100 is chosen.
        if (!worst || *data > *worst)
            worst = data;
    }
    const AppState level = worst ? worst->state : 0;
    // Level 0 always passes, even if it was 0 before. With m_state at 2, level 3 passes too, while
    // 1 or 2 ends here and leaves m_state and m_current unchanged.
    if (level != 0 && level <= m_state)
        return;
    // Both members are set before the signal, so a slot that calls getDescription() or getBlame()
    // gets the new values.
    m_state = level;
    m_current = worst;
    emit sig_onStateChanged(level, worst ? worst->description : QString());
}
