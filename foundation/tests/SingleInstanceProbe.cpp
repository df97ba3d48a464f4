// A later instance for the single-instance tests: exits 0 when it sees the
// first instance of the id in argument 1 running and hands it argument 2.
#include "foundation/app/QtSingleApplication.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 4;
    const QString id = QString::fromUtf8(argv[1]);
    const QString message = QString::fromUtf8(argv[2]);
    SharedTools::QtSingleApplication app(id, argc, argv);
    if (!app.isRunning())
        return 2;
    return app.sendMessage(message) ? 0 : 3;
}
