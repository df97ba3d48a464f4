#pragma once

namespace remote::handler {

// Enters the console's handler of the "remote-file" content (a FileSysHandler
// over a RemoteFileSysProvider) in the data connections' content table. Rows
// registered earlier keep precedence; calling it again changes nothing.
void registerFileSysContent();

} // namespace remote::handler
