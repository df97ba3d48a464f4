/*
 * Makes the result types known to Qt's meta-type system by name, once per process however many
 * providers ask.
 */
#include "remote/filesys/FileSysResults.h"

namespace remote::filesys {

void registerFileSysMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<base::Error>("remote::base::Error");
        // The same type under its alias: queued connections look arguments up by the spelling in
        // the signature, so both spellings are needed.
        qRegisterMetaType<base::Error>("remote::filesys::Error");
        qRegisterMetaType<FileListResponse>("remote::filesys::FileListResponse");
        qRegisterMetaType<VolumeList>("remote::filesys::VolumeList");
        qRegisterMetaType<FileTransferResponseResult>("remote::filesys::FileTransferResponseResult");
        qRegisterMetaType<MultipleItemsEraseResponseResult>("remote::filesys::MultipleItemsEraseResponseResult");
        qRegisterMetaType<FileTransferResumeRequest>("remote::filesys::FileTransferResumeRequest");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace remote::filesys
