#pragma once

#include "console/app/ConsoleJobHost.h"
#include "console/updater/CUpdater.h"
#include "foundation/app/QtSingleApplication.h"
#include "widgets/about/VersionInfo.h"

#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <memory>

class AssistantVesk;
class AssistantWindow;
class EncryptedSettings;
class QMenuBar;

namespace app {
class PrintSpooler;
class UserAccount;
}
namespace OpenGL {
class BlacklistOverrider;
}
namespace telemetry {
class NetworkLogSender;
}

// The console's application object: one instance per user, the owner of
// every long-lived service, which init builds once and in a fixed order:
// menu bar, telemetry, ciphered settings, account, print spooler, job
// coordinator, main window controller, updater. It is its own application-wide event filter: a close
// request of the program (to the application object or the main window)
// asks for consent while jobs run, and a consented one shuts the services
// down, telemetry last. A restart is "P_EXIT_CODE" 100 and a normal end; a
// refused one is kept for the next consented end.
// GUI thread only.
class SingleApplication : public SharedTools::QtSingleApplication
{
    Q_OBJECT

public:
    static const char* const P_EXIT_CODE;
    static constexpr int RESTART_EXIT_CODE = 100;
    // Between the version checks while a user is signed in; the first one
    // waits the shorter time after each login.
    static constexpr int FIRST_VERSION_CHECK_MS = 30000;
    static constexpr int VERSION_CHECK_MS = 18000000;

    SingleApplication(const QString& id, int& argc, char** argv);
    ~SingleApplication() override;

    // Whether the text begins with one of the link schemes, in any case: a
    // later start that keeps such a text says why it was not handed over.
    static bool isSessionLink(const QString& text);
    // Whether a second start hands the text to the running instance: only a
    // viewer link exactly as typed ("lumov://" in this case, nothing before
    // it); the running instance takes nothing else from a later start either.
    static bool isHandOffLink(const QString& text);

    // Hands the link of a second start to the running instance through the
    // system's URL opener, or without a link asks it to bring its window to
    // the front: 0 when it did or when the link is not one to hand over, 1
    // when the running instance did not answer.
    int activate(const QString& link);
    // Builds the services and keeps the start-up link for the device list;
    // false when the main window's QML shell did not load (the services and
    // wiring exist all the same).
    bool init(const QString& link);

    const app::VersionInfo& versionInfo() const { return m_versionInfo; }
    QWindow* getMainWindow() const;
    void showErrorMessage(const QString& text);
    void showBalloonMessage();

    // Asks for consent while jobs run; true at once without jobs.
    bool canClose();
    // Stops every service, in order, once.
    void shutdown();

    // --- the services, for the facade; null before init ---
    AssistantVesk* assistant() const;
    app::UserAccount* account() const;
    app::PrintSpooler* printSpooler() const;
    AssistantWindow* mainWindowController() const;
    CUpdater* updater() const;
    EncryptedSettings* encryptedSettings() const;
    telemetry::NetworkLogSender* telemetrySender() const { return m_telemetrySender.get(); }
    QTimer& versionTimer() { return m_versionTimer; }
    bool isCloseConfirmed() const { return m_closeConfirmed; }

public slots:
    void initialize();
    // Every link of the running instance: the window comes to the front and
    // the link waits in the main window until a user is signed in and the
    // device list is there; then it is opened. Dropped before the services
    // exist.
    void openLumovLinkDelayed(QString url, QString deviceToken);
    // A valid link starts the takeover of the device it names, nothing else;
    // an invalid one is reported to the user and to the log collector.
    void openRemoteLink(QString link);
    void checkVersions();
    void onRestartApplication();
    void onCloseApplication();
    void onSetSettingsValue(QString key, QVariant value);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A later instance's link is taken, and acknowledged, when it is one to
    // hand over and the services are there; it then arrives as a URL-open
    // event, as the system's URL opener delivers it. The activation message
    // brings the main window back.
    bool takeMessage(const QString& message) override;

private slots:
    void onVersionInfoUpdate(QString installedVersion, QString newVersion, QString url,
                             CUpdater::VersionMajorityLevel majorityLevel);

private:
    void openLink(const QString& link);
    void telemetryInit();
    void telemetryShutdown();
    void telemetrySendStatistics();
    void applyTelemetryProxy();
    void onVersionTimeout();
    // A close request of the program itself: the application object or the
    // main window.
    bool isProgramClose(QObject* watched) const;
    // What a termination signal does: a consented end without the question.
    void endOnSignal();

    QPointer<AssistantVesk> m_assistant;
    QPointer<app::UserAccount> m_account;
    QPointer<app::PrintSpooler> m_printSpooler;
    QPointer<AssistantWindow> m_window;
    QPointer<EncryptedSettings> m_encryptedSettings;
    std::shared_ptr<telemetry::NetworkLogSender> m_telemetrySender;
    QJsonArray m_openGLFeatures;
    std::unique_ptr<OpenGL::BlacklistOverrider> m_openGLOverride;
    app::VersionInfo m_versionInfo;
    QTimer m_versionTimer;
    QPointer<CUpdater> m_updater;
    int m_applicationState = 0;
    bool m_closeConfirmed = false;

    ConsoleJobHost m_jobHost;
    // Gone before the application it belongs to.
    std::unique_ptr<QMenuBar> m_menuBar;
    bool m_asking = false;
    bool m_shutDown = false;
};
