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

    // Whether the text is a session link of one of the link schemes; nothing
    // else is opened, from the command line or from a later instance.
    static bool isSessionLink(const QString& text);

    // Hands a session link of a second start to the running instance: 0 when
    // it took the link (or there was none to hand), 1 when it did not.
    int activate(const QString& link);
    bool init(const QString& link);
    // Ends the event loop asking the launcher to start the program again.
    void requestRestart();

protected:
    // A later instance's link is taken, and acknowledged, when it is one.
    bool takeMessage(const QString& message) override;

private slots:
    void onFileOpenRequest(const QString& file, const QString& unused);

private:
    void openLink(const QString& link);
};
