#pragma once

#include "widgets/base/IBaseDialog.h"

class QString;

// The About window as the window host and the main window see it.
class IAboutDialog : public virtual IBaseDialog
{
public:
    // Codes of the dialog's dialogEvent signal.
    enum TEvent {
        eClosed = 0,
    };

    virtual void setProductVersion(const QString& version) = 0;
};
