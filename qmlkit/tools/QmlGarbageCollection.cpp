/*
 * Gathers requests for JS garbage collection and carries them out later from a zero-interval
 * single-shot timer, so several requests made before it fires cost one collection per engine. One
 * shared collector, created by the first schedule(), holds an entry per engine with a pending
 * mark; entries stay after a collection and go when their engine is destroyed.
 */
#include "qmlkit/tools/QmlGarbageCollection.h"

#include <QJSEngine>

#include <algorithm>
#include <memory>

namespace qml {

namespace {

std::unique_ptr<QmlGarbageCollection> m_pGci;

} // namespace

QmlGarbageCollection::QmlGarbageCollection()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &QmlGarbageCollection::isTime);
}

QmlGarbageCollection::~QmlGarbageCollection()
{
    m_timer.stop();
    for (const Entry& entry : m_engines)
        entry.engine->collectGarbage();
    m_engines.clear();
}

QmlGarbageCollection* QmlGarbageCollection::collector(bool create)
{
    if (!m_pGci && create)
        m_pGci.reset(new QmlGarbageCollection);
    return m_pGci.get();
}

void QmlGarbageCollection::schedule(QJSEngine& engine)
{
    collector(true)->request(engine);
}

bool QmlGarbageCollection::isActive()
{
    // Asking must not create the collector; without one nothing is pending.
    QmlGarbageCollection* gc = collector(false);
    return gc && std::any_of(gc->m_engines.begin(), gc->m_engines.end(), [](const Entry& e) { return e.pending; });
}

bool QmlGarbageCollection::isActive(QJSEngine& engine)
{
    QmlGarbageCollection* gc = collector(false);
    return gc && std::any_of(gc->m_engines.begin(), gc->m_engines.end(),
                             [&engine](const Entry& e) { return e.engine == &engine && e.pending; });
}

void QmlGarbageCollection::request(QJSEngine& engine)
{
    auto found = std::find_if(m_engines.begin(), m_engines.end(), [&engine](const Entry& e) { return e.engine == &engine; });
    // The destroyed signal is connected just once per engine, as its entry outlives each
    // collection.
    if (found == m_engines.end()) {
        connect(&engine, &QObject::destroyed, this, &QmlGarbageCollection::onEngineDestroyed);
        m_engines.push_back({&engine, true});
    } else {
        found->pending = true;
    }
    if (!m_timer.isActive())
        m_timer.start();
}

void QmlGarbageCollection::isTime()
{
    for (Entry& entry : m_engines) {
        if (!entry.pending)
            continue;
        // Cleared before collecting, so a new request for this engine made meanwhile isn't lost.
        entry.pending = false;
        entry.engine->collectGarbage();
    }
}

void QmlGarbageCollection::onEngineDestroyed(QObject* obj)
{
    // Only addresses are compared here, as the engine part of the object is already gone.
    m_engines.erase(std::remove_if(m_engines.begin(), m_engines.end(),
                                   [obj](const Entry& e) { return static_cast<QObject*>(e.engine) == obj; }),
                    m_engines.end());
    if (std::none_of(m_engines.begin(), m_engines.end(), [](const Entry& e) { return e.pending; }))
        m_timer.stop();
}

} // namespace qml
