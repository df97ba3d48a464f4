#include "remote/filesys/FileSysResults.h"

namespace remote::filesys {

void registerFileSysMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<base::Error>("remote::base::Error");
        qRegisterMetaType<FileTransferResponseResult>("remote::filesys::FileTransferResponseResult");
        qRegisterMetaType<MultipleItemsEraseResponseResult>("remote::filesys::MultipleItemsEraseResponseResult");
        qRegisterMetaType<FileTransferResumeRequest>("remote::filesys::FileTransferResumeRequest");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace remote::filesys
