#pragma once

#include <QString>
#include <QStringList>

class QApplication;

// A developer test mode: a stand-alone entry point called with the
// application object, the mode's name and its arguments once the
// application exists and before its event loop runs. The console itself
// offers none; the developer program kv_testmode lists and runs them.
class TestMode
{
public:
    virtual ~TestMode() = default;

    // The program's exit code.
    virtual int operator()(QApplication& app, const QString& name, const QStringList& args) = 0;
    // What the mode does, for the list of modes.
    virtual QString help(const QString& name) const = 0;
};
