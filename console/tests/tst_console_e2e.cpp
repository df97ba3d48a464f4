// The console from the cover to a file transfer, as a user goes: the whole
// console in this process with its main window on the offscreen platform,
// the fake portal through its proxy with the test CA trusted, prosody where
// the portal's configuration points the XMPP clients, the portal's change
// events sent over prosody from the service address, and one of the 7000
// devices a fake agent that plays the host side of sessions. The file
// manager window is a stand-in of that class, registered with the window
// host. The cases run in order, each on what the one before left, and end
// with the sign-out.

#include "ConsoleTestSupport.h"
#include "SignInSupport.h"

#include "console/window/AssistantWindow.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "foundation/environment/ServiceDomains.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/core/ConnectionJob.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "jobs/data/RemoteFileJob.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/host/JobWindow.h"
#include "portal/bridge/JsTransport.h"
#include "signalling/devices/DeviceJsonKeys.h"
#include "signalling/devices/DevicesListModel.h"
#include "signalling/jid/XmppClientTypes.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/FakePortal.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestCertificates.h"
#include "widgets/base/BaseDialog.h"
#include "widgets/host/Gui.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

using consoletest::isShown;
using consoletest::textOf;
using consoletest::windowItem;
using testsupport::FakeAgent;
using testsupport::FakeHost;
using testsupport::FakePortal;
using testsupport::ProsodyServer;

// Stand-in of the file manager window, registered in place of the real one:
// the job gets a window, and the test sees what the job did with it.
class FileManagerStandIn : public BaseDialog, public jobs::JobWindow
{
    Q_OBJECT
public:
    FileManagerStandIn(const std::shared_ptr<RemoteFileJob>& job, QWidget* parent)
        : BaseDialog(parent)
        , job(job)
    {
        ++made;
        resize(200, 100);
    }
    void setServiceUrl(const QString& url) override { serviceUrl = url; }
    void show() override
    {
        ++shown;
        BaseDialog::show();
    }
    void raise() override { BaseDialog::raise(); }

    static int made;
    std::shared_ptr<RemoteFileJob> job;
    QString serviceUrl;
    int shown = 0;
};
int FileManagerStandIn::made = 0;

namespace {

const QString COMPANY_HOST = QStringLiteral("acme.test.veskportal.example");
const QString PORTAL_USER = QStringLiteral("tech@acme.example");
const QString PORTAL_PASSWORD = QStringLiteral("Tech-Pass-81");
const QString OBSERVER_PASSWORD = QStringLiteral("observer-pw-81");
// The console reads a device's token from its JID, "<token>.<company>@…",
// which the server keeps in lower case.
const QString HOST_TOKEN = QStringLiteral("host1");
const QString HOST_NAME = QStringLiteral("Host-1");
const QString HOST_USER = QStringLiteral("host1.acme");
const QString PASSWORD = QStringLiteral("pw-host");
constexpr int GENERATED = 6999;
constexpr int LOAD_MS = 180000;
constexpr int WAIT_MS = 30000;

QQuickWindow* window()
{
    return consoletest::mainWindow();
}

// The first object of the window made from a QML type of this name.
QObject* qmlObjectOfType(const QString& type)
{
    if (!window())
        return nullptr;
    const QString prefix = type + QStringLiteral("_QML");
    const auto all = window()->findChildren<QObject*>();
    for (QObject* object : all) {
        if (QString::fromLatin1(object->metaObject()->className()).startsWith(prefix))
            return object;
    }
    return nullptr;
}

QVariantList customerIds(QObject* structure)
{
    QVariant ids;
    if (!structure || !QMetaObject::invokeMethod(structure, "getCIDs", Q_RETURN_ARG(QVariant, ids)))
        return {};
    if (ids.userType() == qMetaTypeId<QJSValue>())
        return ids.value<QJSValue>().toVariant().toList();
    return ids.toList();
}

// The device list's row of a device: the delegate whose model data names
// its token.
QQuickItem* rowOf(const QString& token)
{
    QQuickItem* list = windowItem(QStringLiteral("DeviceList"));
    QList<QQuickItem*> items{list};
    for (int i = 0; i < items.size() && items.at(i); ++i) {
        QQuickItem* item = items.at(i);
        if (item->inherits("QQuickListView")) {
            const auto rows = item->property("contentItem").value<QQuickItem*>()->childItems();
            for (QQuickItem* row : rows) {
                QQmlContext* context = qmlContext(row);
                QVariant named = context ? context->contextProperty(QStringLiteral("mdm_token")) : QVariant();
                if (!named.isValid())
                    named = QQmlProperty::read(row, QStringLiteral("mdm_token"));
                if (row->isVisible() && named == token)
                    return row;
            }
            return nullptr;
        }
        items.append(item->childItems());
    }
    return nullptr;
}

// The text input of an item or of its descendants.
QQuickItem* textInputIn(QQuickItem* root)
{
    if (!root)
        return nullptr;
    if (root->inherits("QQuickTextInput"))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = textInputIn(child))
            return found;
    }
    return nullptr;
}

// Clicks into the field and types, as a user does.
void typeInto(QQuickItem* field, const QString& text)
{
    QVERIFY(field);
    field->setProperty("text", QString());
    QVERIFY(QQuickTest::qWaitForItemPolished(field));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
}

// A visible image of the row showing this source.
QQuickItem* imageIn(QQuickItem* root, const QString& source)
{
    if (!root)
        return nullptr;
    if (root->isVisible() && root->property("source").toUrl() == QUrl(source) && root->width() > 0)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = imageIn(child, source))
            return found;
    }
    return nullptr;
}

// The row's device status, as its state holder reads it from the model.
int rowStatus(QQuickItem* row)
{
    if (!row)
        return -1;
    const auto parts = row->findChildren<QObject*>();
    for (QObject* part : parts) {
        const QVariant status = part->property("deviceStatus");
        if (status.isValid())
            return status.toInt();
    }
    return -1;
}

} // namespace

class TestConsoleE2e : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    // The portal's domain: the console tells the QML side about its own
    // company's connection only there.
    ProsodyServer m_prosody{service::TEST_PORTAL};
    FakePortal m_fake;
    std::unique_ptr<FakeAgent> m_agent;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<QSignalSpy> m_xmppStatus;

    QJsonObject fixture() const
    {
        return QJsonObject{
            {"xmpp", QJsonObject{{"domain", m_prosody.domain()}, {"host", m_prosody.host()},
                                 {"port", int(m_prosody.port())}, {"tlsMode", 1}, {"password", OBSERVER_PASSWORD}}},
            {"accounts", QJsonArray{QJsonObject{{"kind", "portal"}, {"company", "acme"}, {"username", PORTAL_USER},
                                                {"password", PORTAL_PASSWORD}, {"displayName", "Tech One"},
                                                {"userId", 41}}}},
            {"companies",
             QJsonArray{QJsonObject{
                 {"id", 12},
                 {"name", "Acme"},
                 {"subdomain", "acme"},
                 {"devices", QJsonArray{QJsonObject{{"mdm_token", HOST_TOKEN}, {"name", HOST_NAME}, {"os_type", 3},
                                                    {"login_on_xmpp", m_prosody.jid(HOST_USER)}}}},
                 {"generate", QJsonObject{{"count", GENERATED}}},
             }}},
        };
    }

    static QString observerUser() { return QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QStringLiteral(".acme"); }

    QString observerJid() const
    {
        return m_prosody.jid(observerUser()) + QStringLiteral("/hux-") +
               settings::Configuration::instance()->getXmppResource();
    }

    static DevicesListModel& devices() { return app::window()->devicesModel(); }

    std::shared_ptr<RemoteDeviceInfoJob> infoJob() const
    {
        for (const auto& job : app::assistant()->executor()->jobsOf(HOST_TOKEN)) {
            if (auto found = std::dynamic_pointer_cast<RemoteDeviceInfoJob>(job))
                return found;
        }
        return nullptr;
    }

    std::shared_ptr<RemoteFileJob> fileJob() const
    {
        for (const auto& job : app::assistant()->executor()->jobsOf(HOST_TOKEN)) {
            if (auto found = std::dynamic_pointer_cast<RemoteFileJob>(job))
                return found;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ProsodyServer::isAvailable());
        QVERIFY(testsupport::TestCertificates::trustByDefault());
        QVERIFY2(m_prosody.start(), qPrintable(m_prosody.lastError()));
        QVERIFY(m_prosody.addAccount(observerUser(), OBSERVER_PASSWORD));
        QVERIFY(m_prosody.addAccount(HOST_USER, PASSWORD));
        QVERIFY(m_fake.setEnvironment(QStringLiteral("TEST")));
        QVERIFY2(m_fake.start(), qPrintable(m_fake.lastError()));
        QVERIFY(m_fake.loadFixture(fixture()));
        QCOMPARE(int(m_fake.data().devices().size()), GENERATED + 1);
        // Only the agent's device has an XMPP account: the observer would
        // subscribe to every other one first, and the session's requests
        // would wait behind thousands of subscriptions on the server.
        for (const auto& device : m_fake.data().devices()) {
            if (device.token() != HOST_TOKEN)
                m_fake.data().device(device.token())->record.insert(devicejson::LoginOnXmpp, QString());
        }
        QVERIFY2(m_fake.connectEvents(m_prosody), qPrintable(m_fake.lastError()));

        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        consoletest::useProxyAt(m_fake.proxyPort());
        // Portal events count from the fake's events account only.
        auto store = settings::openUserStore();
        store->setValue(settings::XMPP_KEY + QLatin1Char('/') + settings::XMPP_SERVICE_ADDRESS, m_fake.eventsJid());
        store->sync();

        QVERIFY(app::getApp()->init(QString()));
        QVERIFY(app::gui());
        app::gui()->registerFileManager<FileManagerStandIn>();
        m_xmppStatus = std::make_unique<QSignalSpy>(app::jsTransport().get(), &JsTransport::xmppStatusChanged);
        QVERIFY(window());
        QTRY_VERIFY_WITH_TIMEOUT(window()->isVisible() && window()->isExposed(), WAIT_MS);
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        consoletest::postTelemetrySoon();
    }

    void cleanupTestCase()
    {
        if (app::assistant())
            app::assistant()->shutdown();
        if (app::account() && app::account()->isLoggedIn())
            app::account()->logOut();
        QTest::qWait(200);
        m_host.reset();
        m_agent.reset();
    }

    void signInThroughTheCover()
    {
        QObject* cover = window()->findChild<QObject*>(QStringLiteral("DeviceListCoveringWaiter"));
        QVERIFY(cover);
        QVERIFY(cover->property("isVisible").toBool());
        consoletest::signInToPortal(COMPANY_HOST, PORTAL_USER, PORTAL_PASSWORD, false);
        consoletest::waitUntilSignedIn(WAIT_MS);
        QCOMPARE(app::account()->activeCompany(), QStringLiteral("acme"));
        QVERIFY(!isShown(QStringLiteral("LoginPage")));
    }

    void listShowsEveryDevice()
    {
        QTRY_COMPARE_WITH_TIMEOUT(textOf(QStringLiteral("DeviceListInfoPanel_Text")), QStringLiteral("7000 devices"),
                                  LOAD_MS);
        QCOMPARE(devices().rowCount(), GENERATED + 1);
        QVERIFY(isShown(QStringLiteral("DeviceList")));
    }

    // A customer added on the portal reaches the tree through the event the
    // portal sends over prosody.
    void serverEventUpdatesTheTree()
    {
        QObject* structure = qmlObjectOfType(QStringLiteral("Structure"));
        QVERIFY(structure);
        QTRY_VERIFY_WITH_TIMEOUT(structure->property("loaded").toBool(), WAIT_MS);
        QCOMPARE(customerIds(structure), QVariantList{12});
        // The company's observer takes the events; it starts with the list.
        QTRY_VERIFY_WITH_TIMEOUT(app::xmppClient()->observerKeys().contains(QStringLiteral("acme")), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!m_xmppStatus->isEmpty() && m_xmppStatus->last().at(0).toInt() == 1, WAIT_MS);

        testsupport::fakeportal::Company globex;
        globex.id = 40;
        globex.name = QStringLiteral("Globex");
        globex.subdomain = QStringLiteral("globex");
        globex.groups.append({401, QStringLiteral("Sales"), {}});
        m_fake.data().companies.append(globex);
        const int fetches = m_fake.requests(testsupport::fakeportal::Route::Tree).size();
        QVERIFY(m_fake.sendServerEvent(observerJid(), QJsonObject{{"companiesChanges", QJsonArray{40}}}));

        QTRY_COMPARE_WITH_TIMEOUT(customerIds(structure), (QVariantList{12, 40}), WAIT_MS);
        QCOMPARE(m_fake.requests(testsupport::fakeportal::Route::Tree).size(), fetches + 1);
        auto* list = structure->property("hux_tree_list").value<QAbstractItemModel*>();
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 2);
    }

    // The row's file-transfer button starts the job, which reaches the
    // device and gets its window; the row shows the session.
    void fileTransferFromARow()
    {
        QTRY_COMPARE_WITH_TIMEOUT(devices().rowCount(), GENERATED + 1, LOAD_MS);
        // The agent comes on line, takes the observer's subscription and
        // shows itself to it.
        m_agent = std::make_unique<FakeAgent>();
        QVERIFY(m_agent->connectTo(m_prosody, HOST_USER, PASSWORD, WAIT_MS, QStringLiteral("windows")));
        m_host = std::make_unique<FakeHost>(*m_agent);
        const QByteArray observer = m_prosody.jid(observerUser()).toLower().toUtf8();
        m_agent->sendRaw("<presence type=\"subscribed\" to=\"" + observer + "\"/>");
        m_agent->sendRaw("<presence to=\"" + observerJid().toUtf8() + "\"/>");
        QTRY_COMPARE_WITH_TIMEOUT(int(devices().getDeviceInfo(HOST_TOKEN)->status), int(DeviceInfoStatus::Ready),
                                  WAIT_MS);

        typeInto(textInputIn(windowItem(QStringLiteral("DeviceSearchInputBox"))), HOST_NAME);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(HOST_TOKEN), WAIT_MS);
        QQuickItem* row = rowOf(HOST_TOKEN);
        QVERIFY(QQuickTest::qWaitForItemPolished(row));
        const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseMove(window(), centre.toPoint());
        const QString active = QStringLiteral("qrc:/img/brander/file-transfer.png");
        QTRY_VERIFY_WITH_TIMEOUT(imageIn(row, active), WAIT_MS);
        QQuickItem* button = imageIn(row, active);
        // The tool row places the button once it shows.
        for (QQuickItem* up = button; up; up = up->parentItem())
            QVERIFY(QQuickTest::qWaitForItemPolished(up));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());

        QTRY_VERIFY_WITH_TIMEOUT(fileJob(), WAIT_MS);
        const auto job = fileJob();
        QTRY_COMPARE_WITH_TIMEOUT(int(job->progress()), int(ConnectionJob::PROGRESS_CONNECTED), WAIT_MS);
        QCOMPARE(job->deviceToken(), HOST_TOKEN);
        QCOMPARE(FileManagerStandIn::made, 1);
        auto* fileManager = dynamic_cast<FileManagerStandIn*>(app::gui()->getFileManager(job->id()));
        QVERIFY(fileManager);
        QCOMPARE(fileManager->job, job);
        QCOMPARE(fileManager->shown, 1);
        QVERIFY(!fileManager->serviceUrl.isEmpty());
        QVERIFY(!m_host->lastSid().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(int(devices().getDeviceInfo(HOST_TOKEN)->status), int(DeviceInfoStatus::Connected),
                                  WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(rowStatus(rowOf(HOST_TOKEN)), int(DeviceInfoStatus::Connected), WAIT_MS);
    }

    // The device's information beside its file manager, then the sign-out
    // from the menu with its question answered: the sessions end, and every
    // window of the signed-out account with them.
    void signOutEndsEveryJobWindow()
    {
        const auto files = fileJob();
        QVERIFY(files);
        QPointer<BaseDialog> fileManager = app::gui()->getFileManager(files->id());
        QVERIFY(fileManager && fileManager->isVisible());
        app::window()->onRemoteAction(HOST_TOKEN, QmlTransportTypes::RemoteDeviceInfo);
        QTRY_VERIFY_WITH_TIMEOUT(infoJob() && app::gui()->getDeviceInfo(infoJob()->id()), WAIT_MS);
        const quint64 info = infoJob()->id();
        const auto tabs = qml::device_info::QmlDeviceInfoTabManager::m_manager;
        QVERIFY(tabs);
        QTRY_VERIFY_WITH_TIMEOUT(tabs->window() && tabs->window()->isVisible(), WAIT_MS);
        QCOMPARE(tabs->tabIds(), QStringList{QString::number(info)});

        consoletest::QuestionAnswerer answerer(consoletest::QuestionAnswerer::Ok);
        consoletest::clickItem(QStringLiteral("MainPopupMenuButton_Button"));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("MainPopupMenu_Logout")), WAIT_MS);
        consoletest::clickItem(QStringLiteral("MainPopupMenu_Logout"));
        QTRY_VERIFY_WITH_TIMEOUT(!app::account()->isLoggedIn(), WAIT_MS);
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(answerer.header, QStringLiteral("You are about to log out"));
        QVERIFY(!app::assistant()->hasActiveClients());
        QVERIFY(fileManager.isNull() || !fileManager->isVisible());
        QCOMPARE(tabs->tabIds(), QStringList());
        QVERIFY(!tabs->window()->isVisible());
        QVERIFY(!app::gui()->getDeviceInfo(info));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleE2e>(argc, argv);
}

#include "tst_console_e2e.moc"
