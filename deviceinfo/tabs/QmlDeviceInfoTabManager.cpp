/*
 * Keeps the table of tab models and drives one window from it. Adding a tab stores the model
 * first, then either loads the window or shows the existing one and announces the tab. Removing
 * takes the model out, tells it, and closes the window once the table is empty. Native removals
 * are reported with qmlTabRemoved and those begun in the window with onTabRemoved. Tab switches in
 * the window set the models' active flags.
 */
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtDebug>

namespace qml::device_info {

QmlDeviceInfoTabManager::Ptr QmlDeviceInfoTabManager::m_manager;

QmlDeviceInfoTabManager::QmlDeviceInfoTabManager(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
    , m_title(tr("Device Details"))
{
    // The window emits this signal on the manager itself, so the manager listens to its own signal
    // to move the active flag.
    connect(this, &QmlDeviceInfoTabManager::currentTabSwitched, this, &QmlDeviceInfoTabManager::onCurrentTabSwitched);
}

QmlDeviceInfoTabManager::~QmlDeviceInfoTabManager() = default;

void QmlDeviceInfoTabManager::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

// --- tabs ---

void QmlDeviceInfoTabManager::addTab(const QString& tabId, const ModelPtr& model)
{
    if (!model || tabId.isEmpty())
        return;
    // Stored before the window is made, because the window's first announcement is read from this
    // table.
    m_tabs[tabId] = model;
    if (!m_window) {
        // The window announces the stored tabs itself once it is wired.
        createWindow();
        return;
    }
    m_window->show();
    emit qmlTabAdded(tabId, model.get());
}

void QmlDeviceInfoTabManager::addTab(quint64 jobId, const ModelPtr& model)
{
    addTab(QString::number(jobId), model);
}

bool QmlDeviceInfoTabManager::dropTab(const QString& tabId)
{
    const auto found = m_tabs.find(tabId);
    if (found == m_tabs.end())
        return false;
    // Out of the table before its listeners run: a listener that removes
    // the tab again finds nothing.
    const ModelPtr model = found->second;
    // The local copy still refers to the model after the erase, so the emit below has an object to
    // work on.
    m_tabs.erase(found);
    emit model->removed();
    return true;
}

bool QmlDeviceInfoTabManager::endTab(const QString& tabId)
{
    if (!dropTab(tabId))
        return false;
    // If closing makes the window call qmlWindowClose, the table is already empty and its loop
    // does nothing.
    if (m_tabs.empty() && m_window)
        m_window->close();
    return true;
}

void QmlDeviceInfoTabManager::removeTab(const QString& tabId)
{
    if (endTab(tabId))
        emit qmlTabRemoved(tabId);
}

void QmlDeviceInfoTabManager::removeTab(quint64 jobId)
{
    removeTab(QString::number(jobId));
}

QmlDeviceInfoTabManager::ModelPtr QmlDeviceInfoTabManager::getTab(const QString& tabId) const
{
    const auto found = m_tabs.find(tabId);
    return found != m_tabs.end() ? found->second : ModelPtr();
}

QStringList QmlDeviceInfoTabManager::tabIds() const
{
    QStringList ids;
    for (const auto& tab : m_tabs)
        ids.append(tab.first);
    return ids;
}

// --- the window ---

void QmlDeviceInfoTabManager::createWindow()
{
    // While a load runs the window pointer is still null; the live connection is what stops a
    // second load.
    if (m_window || m_loadConnection)
        return;
    auto* engine = qobject_cast<QQmlApplicationEngine*>(getEngine());
    if (!engine) {
        qCritical() << "Can't create Device Info window. Can't get an application engine refference.";
        return;
    }
    // Connected before load(), which emits objectCreated before it returns.
    m_loadConnection =
        connect(engine, &QQmlApplicationEngine::objectCreated, this, &QmlDeviceInfoTabManager::onWindowLoaded);
    // A compiled-in document: the window is made (and announces the tabs)
    // within this call; the engine owns it.
    engine->load(kWindowUrl);
}

void QmlDeviceInfoTabManager::destroyWindow()
{
    if (m_window)
        m_window->close();
}

void QmlDeviceInfoTabManager::onWindowLoaded(QObject* object, const QUrl& url)
{
    // The engine emits objectCreated for its other documents too, so the url picks out this one.
    if (url != kWindowUrl || !m_loadConnection)
        return;
    // Disconnecting also makes the connection test false, so createWindow can try again after a
    // failed load.
    disconnect(m_loadConnection);
    if (!object) {
        qCritical() << "Can't load Device Info Window QML";
        return;
    }
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        qCritical() << "Can't cast loaded QML object to QQuickWindow";
        return;
    }
    m_window = window;
    m_window->show();
}

// --- from QML ---

void QmlDeviceInfoTabManager::qmlWindowIsLoaded()
{
    // A copy: a listener may change the table.
    const auto tabs = m_tabs;
    for (const auto& [id, model] : tabs)
        emit qmlTabAdded(id, model.get());
}

void QmlDeviceInfoTabManager::qmlTabWasRemoved(const QString& tabId)
{
    if (endTab(tabId))
        emit onTabRemoved(tabId);
}

void QmlDeviceInfoTabManager::qmlWindowClose()
{
    while (!m_tabs.empty()) {
        // Copied, because dropTab erases the entry that holds this key and the emit still needs
        // it. Looking up the first entry on each pass allows for listeners that change the table.
        const QString id = m_tabs.begin()->first;
        dropTab(id);
        emit onTabRemoved(id);
    }
}

void QmlDeviceInfoTabManager::onCurrentTabSwitched(const QString& fromTabId, const QString& toTabId)
{
    // The old tab is switched off before the new one goes on. An unknown id, such as that of a tab
    // just removed, gives an empty pointer and its half is skipped.
    if (const ModelPtr from = getTab(fromTabId))
        from->setActive(false);
    if (const ModelPtr to = getTab(toTabId))
        to->setActive(true);
}

} // namespace qml::device_info
