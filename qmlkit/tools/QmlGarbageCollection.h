#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

class QJSEngine;

namespace qml {

// Defers JS garbage collection to the next pass of the event loop: any number
// of requests before then end in one collection per engine.
class QmlGarbageCollection : public QObject
{
    Q_OBJECT

public:
    ~QmlGarbageCollection() override;

    static void schedule(QJSEngine& engine);
    static bool isActive();
    static bool isActive(QJSEngine& engine);

private slots:
    void onEngineDestroyed(QObject* obj);
    void isTime();

private:
    struct Entry
    {
        QJSEngine* engine = nullptr;
        bool pending = false;
    };

    QmlGarbageCollection();
    static QmlGarbageCollection* collector(bool create);
    void request(QJSEngine& engine);

    QTimer m_timer;
    std::vector<Entry> m_engines;
};

} // namespace qml
