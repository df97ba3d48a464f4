#pragma once

// Registers the transfer pane's pictures (direction and state icons of the
// table, the management bar's buttons). The transfer library is static, so
// the first model or pane that needs them registers them.
void initTransferResources();
