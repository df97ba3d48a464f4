// The console's developer test modes, outside the console:
//   kv_testmode                  lists the modes and what each does
//   kv_testmode <mode> [args...] runs one

#include "console/testmodes/FileManagerTest.h"
#include "console/testmodes/PortalApiTest.h"
#include "filemanager/window/HuxFileManagerDlg.h"
#include "widgets/host/Gui.h"

#include <QApplication>
#include <QTextStream>

#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Gui windowHost;
    windowHost.registerFileManager<HuxFileManagerDlg>();
    FileManagerTest fileManager(windowHost);
    PortalApiTest portal;
    const std::vector<std::pair<QString, TestMode*>> modes{{QStringLiteral("filemanager"), &fileManager},
                                                           {QStringLiteral("portal"), &portal}};

    const QStringList arguments = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto list = [&modes](QTextStream& stream) {
        for (const auto& [name, mode] : modes)
            stream << name << ":\n" << mode->help(name) << "\n";
    };
    if (arguments.isEmpty()) {
        list(out);
        return 0;
    }
    const QString chosen = arguments.first();
    for (const auto& [name, mode] : modes) {
        if (name != chosen)
            continue;
        const int code = (*mode)(app, name, arguments.mid(1));
        // Windows the mode let go are deleted before the end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return code;
    }
    err << "No test mode \"" << chosen << "\"; the modes are:\n";
    list(err);
    return 2;
}
