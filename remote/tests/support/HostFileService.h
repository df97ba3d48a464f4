#pragma once

#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/proto/RemoteConfig.h"

#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace testsupport {

class FakeHost;

// The device side of a "remote-file" session for tests: the real command
// handler over a LocalFileSysProvider, behind a host-side data dispatcher
// that FakeHost feeds with the console's queries. A fresh temporary folder
// stands for the device's disk; what the handler may serve is the content
// description the test gives. The provider's notifications reach the
// console as FakeHost pushes. Lives on the GUI thread; FakeHost must outlive it.
class HostFileService
{
public:
    explicit HostFileService(FakeHost& host, const remote::proto::ContentDescription& description,
                             remote::proto::ClientType consoleType = remote::proto::CLIENT_KORVINAL);
    ~HostFileService();

    HostFileService(const HostFileService&) = delete;
    HostFileService& operator=(const HostFileService&) = delete;

    // A description holding these rights.
    static remote::proto::ContentDescription rights(std::initializer_list<remote::proto::DescriptionType> granted);

    bool isValid() const { return m_disk.isValid(); }
    QString root() const { return m_disk.path(); }
    // `relative` below the root.
    QString path(const QString& relative) const;
    // Creates a file below the root (with its folders); false on failure.
    bool writeFile(const QString& relative, const QByteArray& content = QByteArray()) const;

    const std::shared_ptr<remote::filesys::LocalFileSysProvider>& provider() const { return m_provider; }
    const std::shared_ptr<remote::handler::FileSysHandler>& handler() const { return m_handler; }
    remote::handler::SessionDataDispatcher& dispatcher() { return *m_dispatcher; }
    // Data queries served so far.
    int served() const { return m_served; }

private:
    QTemporaryDir m_disk;
    std::shared_ptr<remote::handler::SessionDataDispatcher> m_dispatcher;
    std::shared_ptr<remote::filesys::LocalFileSysProvider> m_provider;
    std::shared_ptr<remote::handler::FileSysHandler> m_handler;
    FakeHost& m_host;
    int m_served = 0;
};

} // namespace testsupport
