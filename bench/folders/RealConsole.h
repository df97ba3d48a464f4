#pragma once

#include "tests/journeys/FileManagerWindow.h"
#include "tests/journeys/Journey.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace bench {

// The real console (korvinal) on the demo service, started as the demo's
// program starts it and driven on this X server as the journeys drive it:
// signed in with the demo account, the demo device found in the list, its
// file manager window open. Folders go through that window's buttons and
// its transfer pane, as a user copies them. GUI thread only.
class RealConsole
{
public:
    // Starts the service in `folder` and opens the window; false, with
    // error(), when a step did not come.
    bool start(const QString& folder);
    const QString& error() const { return m_error; }
    // What the service printed when it was up.
    const QJsonObject& description() const { return m_journey.description(); }

    // Copies the folder named `name` from `fromFolder` into `toFolder`: to
    // the device (`toFolder` in its shared folder) when `up`, else from it.
    // Timed from the click on the window's button until every one of
    // `files` files of `size` bytes is in place; false when a step did not
    // come or the copy did not finish.
    bool copy(bool up, const QString& fromFolder, const QString& name, const QString& toFolder, int files,
              qint64 size);
    // The last copy's time and the console's CPU meanwhile, in ms.
    double lastMs() const { return m_lastMs; }
    double lastCpuMs() const { return m_lastCpuMs; }

private:
    bool fail(const QString& why);
    // The console process's CPU so far, in ms; -1 when it is not found.
    double consoleCpuMs();
    // Waits until the console has had a second with little to do (its
    // presence work after sign-in), for at most `timeoutMs`.
    void waitUntilCalm(int timeoutMs);

    journeys::Journey m_journey;
    std::unique_ptr<journeys::FileManagerWindow> m_window;
    double m_lastMs = 0;
    double m_lastCpuMs = 0;
    QString m_error;
};

} // namespace bench
