/*
 * Serves the fixed dialogs and the per-job windows from one hash, keyed by class name with a sid
 * or job id appended where there can be several. For the fixed dialogs, a getter builds what it
 * does not find, hands it the current ratio and caches it. Job windows need their class registered
 * first; a factory then builds them, and their own finished(int) signal takes the entry out.
 * Dropping an entry releases the shared pointer, whose deleter defers the deletion. Job windows
 * are therefore closed through the window itself and not by editing the hash.
 */
#include "widgets/host/Gui.h"

#include "widgets/about/AboutDialog.h"
#include "widgets/connection/ApproveRemoteConnectionDialog.h"
#include "widgets/connection/RemoteConnectionDialog.h"
#include "widgets/images/WidgetResources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QMetaMethod>
#include <QPointer>
#include <QTranslator>

namespace {
const QString kStyleSheetPath = QStringLiteral(":/styles/appStyleSheet.qss");
const QString kTranslationsPath = QStringLiteral(":/translations/WexoGuiTranslations_");

// Drops a job window's cache entry when the window reports finished(int).
// A child of the window, so it goes with it.
class JobWindowRelease : public QObject
{
    Q_OBJECT
public:
    JobWindowRelease(QObject* window, std::function<void()> release)
        : QObject(window)
        , mRelease(std::move(release))
    {
    }

public slots:
    // finished(int) is known only by name at run time, so the connection is made between two
    // QMetaMethods and needs a real slot here, not a lambda. The slot takes no argument, which
    // drops the result code.
    void release() { mRelease(); }

private:
    std::function<void()> mRelease;
};
} // namespace

Gui::Gui(QObject* parent)
    : QObject(parent)
{
    initWidgetResources();
}

// Destroying mCache only schedules the windows for deletion, so a window can outlive the host by a
// turn of the event loop.
Gui::~Gui() = default;

// --- ratio ---

void Gui::setRatio(float ratio)
{
    mRatio = ratio;
}

float Gui::getRatio() const
{
    return mRatio;
}

// --- the cache ---

void Gui::insert(const QString& key, QObject* window)
{
    // The guard keeps a window that someone else deleted from being deleted twice.
    QPointer<QObject> guard(window);
    // deleteLater() allows an entry to be dropped from inside one of the window's own signals.
    // Inserting under a taken key replaces the old pointer, so the previous window is scheduled
    // for deletion as well.
    mCache.insert(key, BaseDialogPtr(window, [guard](QObject*) {
                      if (guard)
                          guard->deleteLater();
                  }));
}

template <class T>
T* Gui::instance(const QString& key, bool withStyleSheet)
{
    // A missing key yields a null pointer, which the cast passes on as null, so "not cached" and
    // "cached as another class" both lead to a new window.
    if (T* window = qobject_cast<T*>(mCache.value(key).data()))
        return window;
    // No parent is given: the cache entry is the owner.
    T* window = new T(nullptr);
    if (withStyleSheet)
        assignStyleSheet(window);
    window->changeRatio(getRatio());
    insert(key, window);
    return window;
}

template <class T>
T* Gui::getInstance(const QString& key)
{
    return instance<T>(key, true);
}

template <class T>
T* Gui::getInstanceWithoutDefaultStylesheet(const QString& key)
{
    return instance<T>(key, false);
}

template <class T>
bool Gui::attachInstanceEventHandler(const QObject* handler, const char* method, const QString& key)
{
    // Looks up without creating, so the dialog must have been requested before a handler can be
    // attached to it.
    T* window = qobject_cast<T*>(mCache.value(key).data());
    if (!window || !handler || !method)
        return false;
    // The lookup compares plain normalised signatures. A string from the SLOT() macro carries a
    // leading digit and would not be found.
    const int index = handler->metaObject()->indexOfMethod(method);
    if (index < 0)
        return false;
    // Qt::UniqueConnection makes a repeated attach of the same method yield an invalid connection,
    // so the second call returns false while the first connection stays. Mismatched argument lists
    // give false too.
    return bool(connect(window, QMetaMethod::fromSignal(&T::dialogEvent), handler,
                        handler->metaObject()->method(index), Qt::UniqueConnection));
}

// --- remote connection dialog ---

IRemoteConnectionDialog* Gui::getRemoteConnectionDialogInstance()
{
    return getInstanceWithoutDefaultStylesheet<RemoteConnectionDialog>(
        QString::fromLatin1(RemoteConnectionDialog::staticMetaObject.className()));
}

bool Gui::deleteRemoteConnectionDialogInstance()
{
    // QHash::remove() returns the number of entries taken out, so the result tells whether a
    // dialog was cached. Pointers obtained from the getter must not be used once the deferred
    // deletion has run.
    return mCache.remove(QString::fromLatin1(RemoteConnectionDialog::staticMetaObject.className())) > 0;
}

bool Gui::attachRemoteConnectionDialogEventHandler(const QObject* handler, const char* method)
{
    return attachInstanceEventHandler<RemoteConnectionDialog>(
        handler, method, QString::fromLatin1(RemoteConnectionDialog::staticMetaObject.className()));
}

// --- approve dialogs ---

QString Gui::getApproveDialogClassName(const QString& sid)
{
    return QString::fromLatin1(ApproveRemoteConnectionDialog::staticMetaObject.className()) + sid;
}

IApproveRemoteConnectionDialog* Gui::getApproveRemoteConnectionDialogInstance(const QString& sid)
{
    auto* dialog = getInstance<ApproveRemoteConnectionDialog>(getApproveDialogClassName(sid));
    // Runs for a cached dialog as well as for a new one.
    dialog->setSid(sid);
    return dialog;
}

bool Gui::deleteApproveRemoteConnectionDialogInstance(const QString& sid)
{
    return mCache.remove(getApproveDialogClassName(sid)) > 0;
}

bool Gui::deleteAllApproveRemoteConnectionDialogInstances()
{
    // An empty sid leaves the bare class name, which every approve key starts with.
    const QString prefix = getApproveDialogClassName(QString());
    const int before = mCache.size();
    for (auto entry = mCache.begin(); entry != mCache.end();) {
        // erase() invalidates the iterator and returns the next one, so the loop advances by hand
        // in the other branch only.
        if (entry.key().startsWith(prefix))
            entry = mCache.erase(entry);
        else
            ++entry;
    }
    return mCache.size() != before;
}

bool Gui::attachApproveRemoteConnectionDialogEventHandler(const QObject* handler, const char* method,
                                                          const QString& sid)
{
    return attachInstanceEventHandler<ApproveRemoteConnectionDialog>(handler, method, getApproveDialogClassName(sid));
}

// --- About dialog ---

IAboutDialog* Gui::getAboutDialogInstance()
{
    return getInstance<AboutDialog>(QString::fromLatin1(AboutDialog::staticMetaObject.className()));
}

bool Gui::deleteAboutDialogInstance()
{
    return mCache.remove(QString::fromLatin1(AboutDialog::staticMetaObject.className())) > 0;
}

bool Gui::attachAboutDialogEventHandler(const QObject* handler, const char* method)
{
    return attachInstanceEventHandler<AboutDialog>(handler, method,
                                                   QString::fromLatin1(AboutDialog::staticMetaObject.className()));
}

// --- job windows ---

QString Gui::jobWindowKey(const QMetaObject* metaObject, quint64 jobId)
{
    // Class name "HuxFileManagerDlg" and job 42 give "HuxFileManagerDlg42". cachedJobIds() takes
    // this form apart again, so the two must change together.
    return metaObject ? QString::fromLatin1(metaObject->className()) + QString::number(jobId) : QString();
}

QString Gui::getFileManagerClassName(quint64 jobId) const
{
    return jobWindowKey(mFileManagerClass.metaObject, jobId);
}

QString Gui::getDeviceInfoClassName(quint64 jobId) const
{
    return jobWindowKey(mDeviceInfoClass.metaObject, jobId);
}

Gui::JobWindow Gui::cachedJobWindow(const QMetaObject* metaObject, quint64 jobId) const
{
    if (!metaObject)
        return {};
    // The class is known only at run time, so its meta-object does the work of qobject_cast. It
    // gives null for a missing entry.
    QObject* object = metaObject->cast(mCache.value(jobWindowKey(metaObject, jobId)).data());
    // IBaseDialog is reached from QObject by a cross-cast, which needs dynamic_cast.
    return object ? JobWindow{object, dynamic_cast<IBaseDialog*>(object)} : JobWindow{};
}

Gui::JobWindow Gui::createJobWindow(const QMetaObject* metaObject, quint64 jobId,
                                    const std::function<JobWindow()>& make)
{
    // A second request for the same job gets the existing window; make() is not called and its job
    // is ignored.
    const JobWindow cached = cachedJobWindow(metaObject, jobId);
    if (cached.object)
        return cached;
    const JobWindow made = make();
    made.window->changeRatio(getRatio());
    const QString key = jobWindowKey(metaObject, jobId);
    insert(key, made.object);

    // The entry goes during the emission; the window is deleted on the next turn.
    const int finished = made.object->metaObject()->indexOfSignal("finished(int)");
    if (finished >= 0) {
        // The window is deleted later than its entry and may still emit after the host has gone,
        // hence the guarded pointer instead of a plain this.
        QPointer<Gui> host(this);
        auto* release = new JobWindowRelease(made.object, [host, key] {
            if (host)
                host->mCache.remove(key);
        });
        // The direct connection removes the entry before the emission returns, so a lookup after
        // that finds nothing and a new request builds a fresh window.
        connect(made.object, made.object->metaObject()->method(finished), release,
                release->metaObject()->method(release->metaObject()->indexOfSlot("release()")),
                Qt::DirectConnection);
    } else {
        qWarning().noquote() << "Window" << metaObject->className() << "has no finished(int) signal";
    }
    return made;
}

BaseDialog* Gui::createFileManager(const std::shared_ptr<RemoteFileJob>& job, quint64 jobId)
{
    if (!mFileManagerClass.metaObject) {
        qWarning().noquote() << "No file manager window is registered; job" << jobId << "gets none";
        return nullptr;
    }
    // Capturing job by reference is enough because make() runs, if at all, before
    // createJobWindow() returns.
    const JobWindow window =
        createJobWindow(mFileManagerClass.metaObject, jobId, [this, &job] { return mFileManagerClass.make(job); });
    return qobject_cast<BaseDialog*>(window.object);
}

BaseDialog* Gui::getFileManager(quint64 jobId) const
{
    return qobject_cast<BaseDialog*>(cachedJobWindow(mFileManagerClass.metaObject, jobId).object);
}

bool Gui::closeFileManager(quint64 jobId)
{
    auto* window = qobject_cast<QDialog*>(cachedJobWindow(mFileManagerClass.metaObject, jobId).object);
    if (!window)
        return false;
    // QDialog's accept() emits finished(1), and the release slot connected at creation then
    // removes the entry, so nothing is erased here.
    window->accept();
    return true;
}

IBaseDialog* Gui::createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>& job, quint64 jobId)
{
    if (!mDeviceInfoClass.metaObject) {
        qWarning().noquote() << "No device information view is registered; job" << jobId << "gets none";
        return nullptr;
    }
    return createJobWindow(mDeviceInfoClass.metaObject, jobId, [this, &job] { return mDeviceInfoClass.make(job); })
        .window;
}

IBaseDialog* Gui::getDeviceInfo(quint64 jobId) const
{
    return cachedJobWindow(mDeviceInfoClass.metaObject, jobId).window;
}

bool Gui::closeDeviceInfo(quint64 jobId)
{
    IBaseDialog* view = getDeviceInfo(jobId);
    if (!view)
        return false;
    // Goes through the interface because a view need not be a QDialog. The entry leaves the cache
    // when the view emits finished(int).
    view->done(0);
    return true;
}

QList<quint64> Gui::cachedJobIds(const QMetaObject* metaObject) const
{
    QList<quint64> ids;
    if (!metaObject)
        return ids;
    const QString prefix = QString::fromLatin1(metaObject->className());
    for (auto entry = mCache.cbegin(); entry != mCache.cend(); ++entry) {
        bool isId = false;
        // For the prefix "HuxFileManagerDlg" (17 characters) the key "HuxFileManagerDlg42" leaves
        // "42" and yields 42. A key shorter than the prefix leaves nothing, which fails to parse.
        const quint64 id = entry.key().mid(prefix.size()).toULongLong(&isId);
        // Both tests are needed: another class's key may happen to have digits after the same
        // number of characters.
        if (isId && entry.key().startsWith(prefix))
            ids.append(id);
    }
    return ids;
}

void Gui::closeJobWindows()
{
    // A window leaves the cache while it closes: the ids are taken first.
    const QList<quint64> fileManagers = cachedJobIds(mFileManagerClass.metaObject);
    const QList<quint64> views = cachedJobIds(mDeviceInfoClass.metaObject);
    // Ids are held and not pointers, so a window that has closed in the meantime is just a miss
    // and returns false.
    for (quint64 id : fileManagers)
        closeFileManager(id);
    for (quint64 id : views)
        closeDeviceInfo(id);
}

// --- style sheet and translations ---

void Gui::assignStyleSheet(QDialog* dialog)
{
    // A null pointer means "not tried yet". The string is created before the file is opened, so a
    // failed read is remembered as an empty sheet and not repeated.
    if (!mStyleSheet) {
        mStyleSheet = std::make_unique<QString>();
        QFile file(kStyleSheetPath);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray text = file.readAll();
            // Keeps what stands before the first NUL byte; with none, indexOf() gives -1 and the
            // text stays whole.
            const int nul = text.indexOf('\0');
            if (nul >= 0)
                text.truncate(nul);
            *mStyleSheet = QString::fromUtf8(text);
        }
    }
    dialog->setStyleSheet(*mStyleSheet);
}

void Gui::assignTranslations()
{
    // The application stores only a pointer to an installed translator, so it has to outlive this
    // call.
    static QTranslator GUIAppTranslator;
    const QString fileName = kTranslationsPath + QLocale::system().name();
    // QTranslator::load() also tries shorter names: for "de_DE" it falls back from "..._de_DE" to
    // "..._de" before giving up.
    if (GUIAppTranslator.load(fileName))
        QCoreApplication::installTranslator(&GUIAppTranslator);
    else
        qDebug().noquote() << QStringLiteral("FAIL TO LOAD GUI TRANSLATIONS from ") + fileName;
}

#include "Gui.moc"
