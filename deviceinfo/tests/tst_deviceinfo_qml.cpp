// Qt Quick Test cases of the device-information window, run on a virtual X
// server: its QML documents over real tab models and the real tab manager.

#include "deviceinfo/tabs/DeviceInfoModule.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/QuickTestMain.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <map>

using namespace qml::device_info;

namespace {

// What the native side does for the window's QML: tab models stored in the
// tab manager, as the views store them, and the removals they hear of.
class NativeTabs : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The test engine is no application engine: the manager keeps the tab
    // and the window the test makes announces it.
    Q_INVOKABLE QObject* addTab(const QString& id, const QString& title)
    {
        QmlDeviceInfoTabManager::ModelPtr model(new QmlDeviceInfoModel);
        model->setTitle(title);
        connect(model.get(), &QmlDeviceInfoModel::removed, this, [this, id] { ++m_removals[id]; });
        m_models.push_back(model);
        QmlDeviceInfoTabManager::m_manager->addTab(id, model);
        return model.get();
    }

    Q_INVOKABLE int removals(const QString& id) const
    {
        const auto found = m_removals.find(id);
        return found != m_removals.end() ? found->second : 0;
    }

    Q_INVOKABLE QStringList tabIds() const { return QmlDeviceInfoTabManager::m_manager->tabIds(); }

    Q_INVOKABLE void reset()
    {
        QmlDeviceInfoTabManager::m_manager->qmlWindowClose();
        m_removals.clear();
        m_models.clear();
    }

private:
    std::vector<QmlDeviceInfoTabManager::ModelPtr> m_models;
    std::map<QString, int> m_removals;
};

} // namespace

class DeviceInfoSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qml::installComponentLibrary(*engine);
        installDeviceInfo(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("nativeTabs"), new NativeTabs(engine));
    }
};

int main(int argc, char** argv)
{
    return testsupport::quickTestMain<QGuiApplication, DeviceInfoSetup>(argc, argv, "tst_deviceinfo_qml",
                                                                         QUICK_TEST_SOURCE_DIR);
}

#include "tst_deviceinfo_qml.moc"
