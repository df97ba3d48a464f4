#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace FenViewer {

// Areas of the pixel store written since the screen last looked. The RFB
// thread adds an update's rectangles once they are drawn; the screen takes
// them on the GUI thread and repaints only those. Many areas fold into
// their bounding box, so a busy stream costs no more than a whole frame.
class RfbDamage
{
public:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    void add(const Area& area);
    // The areas added since the last call; empty when nothing changed.
    std::vector<Area> take();

private:
    std::mutex mLock;
    std::vector<Area> mAreas;
};

} // namespace FenViewer
