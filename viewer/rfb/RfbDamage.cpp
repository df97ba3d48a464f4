#include "viewer/rfb/RfbDamage.h"

#include <algorithm>

namespace FenViewer {

namespace {
// More areas than this are one bounding box: painting it is cheaper than
// walking them all.
constexpr size_t kMaxAreas = 64;
} // namespace

void RfbDamage::add(const Area& area)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    std::lock_guard<std::mutex> lock(mLock);
    if (mAreas.size() < kMaxAreas) {
        mAreas.push_back(area);
        return;
    }
    Area box = area;
    for (const Area& a : mAreas) {
        const int right = std::max(box.x + box.width, a.x + a.width);
        const int bottom = std::max(box.y + box.height, a.y + a.height);
        box.x = std::min(box.x, a.x);
        box.y = std::min(box.y, a.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    mAreas.assign(1, box);
}

std::vector<RfbDamage::Area> RfbDamage::take()
{
    std::lock_guard<std::mutex> lock(mLock);
    std::vector<Area> taken;
    taken.swap(mAreas);
    return taken;
}

} // namespace FenViewer
