#pragma once

#include <QtPlugin>

class IAboutDialog;
class IApproveRemoteConnectionDialog;
class IRemoteConnectionDialog;
class QObject;
class QString;

// The window host's interface: each dialog is made on first request and kept
// until it is deleted through here; handlers attach to a dialog's
// dialogEvent by the method's normalised signature ("onEvent(IAboutDialog*,
// IAboutDialog::TEvent)"), once.
class GuiInterface
{
public:
    virtual ~GuiInterface() = default;

    // The display ratio given to windows made from now on.
    virtual void setRatio(float ratio) = 0;
    virtual float getRatio() const = 0;

    virtual IRemoteConnectionDialog* getRemoteConnectionDialogInstance() = 0;
    virtual bool deleteRemoteConnectionDialogInstance() = 0;
    virtual bool attachRemoteConnectionDialogEventHandler(const QObject* handler, const char* method) = 0;

    virtual IApproveRemoteConnectionDialog* getApproveRemoteConnectionDialogInstance(const QString& sid) = 0;
    virtual bool deleteApproveRemoteConnectionDialogInstance(const QString& sid) = 0;
    virtual bool deleteAllApproveRemoteConnectionDialogInstances() = 0;
    virtual bool attachApproveRemoteConnectionDialogEventHandler(const QObject* handler, const char* method,
                                                                 const QString& sid) = 0;

    virtual IAboutDialog* getAboutDialogInstance() = 0;
    virtual bool deleteAboutDialogInstance() = 0;
    virtual bool attachAboutDialogEventHandler(const QObject* handler, const char* method) = 0;
};

#define GuiInterface_iid "com.orvane.Wexo.Plugin.GuiInterface"
Q_DECLARE_INTERFACE(GuiInterface, GuiInterface_iid)
