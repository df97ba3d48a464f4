// The Qt Quick Test main of the test support: whatever the platform and
// QSG_RENDER_LOOP say, frames are drawn and swapped on the GUI thread, so
// Qt Quick Test's own bookkeeping (waitForRendering) is never raced by a
// render thread.

#include "testsupport/QuickTestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>

#include <atomic>

namespace {

// Counts the frames of the windows it watches by the thread that swapped
// them, and names the render threads of this process.
class RenderProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int framesOnGuiThread READ framesOnGuiThread)
    Q_PROPERTY(int framesOffGuiThread READ framesOffGuiThread)

public:
    using QObject::QObject;

    Q_INVOKABLE void watch(QQuickWindow* window)
    {
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (QThread::currentThread() == thread())
                    ++m_onGuiThread;
                else
                    ++m_offGuiThread;
            },
            Qt::DirectConnection);
    }

    // The threads of the process whose name says they render a scene graph
    // (QSGRenderThread, QSGSoftwareRenderThread, as the kernel shortens them).
    Q_INVOKABLE QStringList renderThreads() const
    {
        QStringList names;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
            if (!comm.open(QIODevice::ReadOnly))
                continue;
            const QString name = QString::fromUtf8(comm.readAll()).trimmed();
            if (name.startsWith(QLatin1String("QSG")) && name.contains(QLatin1String("Rend")))
                names << name;
        }
        return names;
    }

    int framesOnGuiThread() const { return m_onGuiThread; }
    int framesOffGuiThread() const { return m_offGuiThread; }

private:
    std::atomic<int> m_onGuiThread{0};
    std::atomic<int> m_offGuiThread{0};
};

class ProbeSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("renderProbe"), new RenderProbe(engine));
    }
};

} // namespace

int main(int argc, char** argv)
{
    return testsupport::quickTestMain<QGuiApplication, ProbeSetup>(argc, argv, "tst_quicktestmain",
                                                                   QUICK_TEST_SOURCE_DIR);
}

#include "tst_quicktestmain.moc"
