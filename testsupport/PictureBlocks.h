#pragma once

#include <QImage>

namespace testsupport {

// The 8x8 blocks of `expected` whose mean colour `seen` does not match
// within a small tolerance. A viewer may scale the remote screen and take
// lossy rectangles, so what it shows is compared with the screen block by
// block, never pixel by pixel. `seen` is at least as large as `expected`.
int differingBlocks(const QImage& seen, const QImage& expected);

} // namespace testsupport
