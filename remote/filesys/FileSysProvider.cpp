#include "remote/filesys/FileSysProvider.h"

#include "remote/filesys/Cache.h"

namespace remote::filesys {

namespace {
constexpr std::chrono::hours kListingLifetime(1);
constexpr std::size_t kListingCapacity = 128;
// Entries of token listings never expire in practice.
constexpr std::chrono::hours kTokenListingLifetime(2147483647);
constexpr std::size_t kTokenListingCapacity = 4;
} // namespace

FileSysProvider::FileSysProvider(ProviderType type)
    : base::Provider<FileSysProvider>(type)
{
    registerFileSysMetaTypes();
    // A peer's paths name nothing on this disk: they are kept as written.
    const Cache::KeyPaths keys = type == REMOTE ? Cache::KeyPaths::AsWritten : Cache::KeyPaths::Canonical;
    m_listingCache = std::make_shared<SynchronizedCache>(kListingLifetime, kListingCapacity, keys);
    m_tokenListingCache = std::make_shared<SynchronizedCache>(kTokenListingLifetime, kTokenListingCapacity, keys);
}

FileSysProvider::~FileSysProvider() = default;

} // namespace remote::filesys
