#pragma once

#include "foundation/app/QtSingleApplication.h"

#include <QString>

// The console's application object. For now it only holds the single
// instance, receives session links and runs an empty event loop.
class SingleApplication : public SharedTools::QtSingleApplication
{
    Q_OBJECT

public:
    static const char* const P_EXIT_CODE;

    SingleApplication(const QString& id, int& argc, char** argv);

    // Hands a session link of a second start to the running instance.
    int activate(const QString& link);
    bool init(const QString& link);
    // Ends the event loop asking the launcher to start the program again.
    void requestRestart();

private slots:
    void onFileOpenRequest(const QString& file, const QString& unused);
    void onMessageReceived(const QString& message);

private:
    void openLink(const QString& link);
};
