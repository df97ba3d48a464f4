#pragma once

#include "widgets/host/GuiInterface.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class BaseDialog;
class IBaseDialog;
class QDialog;
class RemoteDeviceInfoJob;
class RemoteFileJob;

// The one place through which the console makes, finds and closes its widget
// windows. Each window is made on first request and cached under its class
// name (plus the session id of an approve dialog or the job id of a job
// window), gets the display ratio at birth and, for the About and approve
// dialogs, the application style sheet. A job window leaves the cache when it
// reports finished(int); a window leaves it when its entry is removed and is
// then deleted on the next turn of the event loop.
//
// The job windows live in folders built after this one: they register their
// class here (registerFileManager<HuxFileManagerDlg>(),
// registerDeviceInfo<HuxDeviceInfoView>()), each constructible from
// (const std::shared_ptr<Job>&, parent) and emitting finished(int).
// GUI thread only.
class Gui : public QObject, public GuiInterface
{
    Q_OBJECT
    Q_INTERFACES(GuiInterface)

public:
    using BaseDialogPtr = QSharedPointer<QObject>;

    explicit Gui(QObject* parent = nullptr);
    ~Gui() override;

    void setRatio(float ratio) override;
    float getRatio() const override;

    IRemoteConnectionDialog* getRemoteConnectionDialogInstance() override;
    bool deleteRemoteConnectionDialogInstance() override;
    bool attachRemoteConnectionDialogEventHandler(const QObject* handler, const char* method) override;

    IApproveRemoteConnectionDialog* getApproveRemoteConnectionDialogInstance(const QString& sid) override;
    bool deleteApproveRemoteConnectionDialogInstance(const QString& sid) override;
    bool deleteAllApproveRemoteConnectionDialogInstances() override;
    bool attachApproveRemoteConnectionDialogEventHandler(const QObject* handler, const char* method,
                                                         const QString& sid) override;

    IAboutDialog* getAboutDialogInstance() override;
    bool deleteAboutDialogInstance() override;
    bool attachAboutDialogEventHandler(const QObject* handler, const char* method) override;

    // The file manager window class: a BaseDialog made from the job.
    template <class Window>
    void registerFileManager()
    {
        mFileManagerClass = {&Window::staticMetaObject, [](const std::shared_ptr<RemoteFileJob>& job) {
                                 auto* window = new Window(job, nullptr);
                                 return JobWindow{window, window};
                             }};
    }
    // The device-information view class: a QObject implementing IBaseDialog.
    template <class View>
    void registerDeviceInfo()
    {
        mDeviceInfoClass = {&View::staticMetaObject, [](const std::shared_ptr<RemoteDeviceInfoJob>& job) {
                                auto* view = new View(job, nullptr);
                                return JobWindow{view, view};
                            }};
    }

    // The job's window, existing or new; null (and a log line) while no class
    // is registered.
    BaseDialog* createFileManager(const std::shared_ptr<RemoteFileJob>& job, quint64 jobId);
    BaseDialog* getFileManager(quint64 jobId) const;
    // Closes the cached window with result 1; false when none is cached.
    bool closeFileManager(quint64 jobId);
    IBaseDialog* createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>& job, quint64 jobId);
    IBaseDialog* getDeviceInfo(quint64 jobId) const;
    // Closes the cached view with done(0); false when none is cached.
    bool closeDeviceInfo(quint64 jobId);
    // Closes every cached file manager and device-information view as the
    // two calls above do.
    void closeJobWindows();

    static QString getApproveDialogClassName(const QString& sid);
    // Empty while no class is registered.
    QString getFileManagerClassName(quint64 jobId) const;
    QString getDeviceInfoClassName(quint64 jobId) const;

    // Reads ":/styles/appStyleSheet.qss" at most once in the host's life.
    void assignStyleSheet(QDialog* dialog);
    // Installs ":/translations/WexoGuiTranslations_<locale>" when there is one.
    static void assignTranslations();

private:
    struct JobWindow
    {
        QObject* object = nullptr;
        IBaseDialog* window = nullptr;
    };
    template <class Job>
    struct JobWindowClass
    {
        const QMetaObject* metaObject = nullptr;
        std::function<JobWindow(const std::shared_ptr<Job>&)> make;
    };

    // The cached window of class T under key, or a new one made without parent.
    template <class T>
    T* getInstance(const QString& key);
    template <class T>
    T* getInstanceWithoutDefaultStylesheet(const QString& key);
    template <class T>
    T* instance(const QString& key, bool withStyleSheet);
    template <class T>
    bool attachInstanceEventHandler(const QObject* handler, const char* method, const QString& key);

    static QString jobWindowKey(const QMetaObject* metaObject, quint64 jobId);
    // The job ids of the cached windows of a class.
    QList<quint64> cachedJobIds(const QMetaObject* metaObject) const;
    JobWindow cachedJobWindow(const QMetaObject* metaObject, quint64 jobId) const;
    JobWindow createJobWindow(const QMetaObject* metaObject, quint64 jobId, const std::function<JobWindow()>& make);
    void insert(const QString& key, QObject* window);

    std::unique_ptr<QString> mStyleSheet;
    QHash<QString, BaseDialogPtr> mCache;
    float mRatio = 1.0f;
    JobWindowClass<RemoteFileJob> mFileManagerClass;
    JobWindowClass<RemoteDeviceInfoJob> mDeviceInfoClass;
};
