#pragma once

#include "deviceinfo/tabs/QmlDeviceInfoModel.h"
#include "qmlkit/core/IQmlExtention.h"
#include "qmlkit/core/QmlSmartPointer.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <map>


namespace qml::device_info {

// The one device-information window of the console and its tabs, bound to
// the application's QML engine and reached from the window's QML as
// "qmlInfoTabManager". The window is loaded with the first tab and kept
// (hidden) once closed; it shows again with the next tab. Tabs are kept by
// id (the decimal job id) in text order, so "10" comes before "9"; QML
// learns of them only once it called qmlWindowIsLoaded. A tab that leaves
// the window, whoever removed it, gets its model's `removed` first.
// GUI thread only.
class QmlDeviceInfoTabManager : public qml::IQmlExtention
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    using ModelPtr = qml::QmlSmartPointer<QmlDeviceInfoModel>;
    using Ptr = qml::QmlSmartPointer<QmlDeviceInfoTabManager>;

    // The manager of the process; empty until installDeviceInfo made it and
    // again once its engine is gone.
    static Ptr m_manager;

    static inline const QUrl kWindowUrl{QStringLiteral("qrc:/device_info_window/DeviceInfoWindow.qml")};

    QmlDeviceInfoTabManager(QQmlEngine& engine, QObject* parent);
    ~QmlDeviceInfoTabManager() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // An empty id or model is ignored; a known id gets the new model.
    void addTab(const QString& tabId, const ModelPtr& model);
    void addTab(quint64 jobId, const ModelPtr& model);
    // The native removal: the window is closed with its last tab.
    void removeTab(const QString& tabId);
    void removeTab(quint64 jobId);
    ModelPtr getTab(const QString& tabId) const;
    QStringList tabIds() const;

    QQuickWindow* window() const { return m_window; }
    // Loads the window unless it is there or on its way.
    void createWindow();
    // Closes the window, which ends its tabs; it is kept for the next tab.
    void destroyWindow();

    // --- from the window's QML ---
    // The tab view is wired: every stored tab is announced.
    Q_INVOKABLE void qmlWindowIsLoaded();
    // The user closed a tab in the window.
    Q_INVOKABLE void qmlTabWasRemoved(const QString& tabId);
    // The window is closing and its tab view is already empty.
    Q_INVOKABLE void qmlWindowClose();

signals:
    void qmlTabAdded(QString tabId, qml::device_info::QmlDeviceInfoModel* tabDataModel);
    void qmlTabRemoved(QString tabId);
    void onTabRemoved(QString tabId);
    // Emitted by the window when its current tab changes.
    void currentTabSwitched(QString fromTabId, QString toTabId);
    void titleChanged();

protected slots:
    void onWindowLoaded(QObject* object, const QUrl& url);
    void onCurrentTabSwitched(const QString& fromTabId, const QString& toTabId);

private:
    // Takes the tab out of the table and tells its model; false for an
    // unknown id.
    bool dropTab(const QString& tabId);
    // dropTab, and the window closes with the last tab.
    bool endTab(const QString& tabId);

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_loadConnection;
    std::map<QString, ModelPtr> m_tabs;
    QString m_title;
};

} // namespace qml::device_info
