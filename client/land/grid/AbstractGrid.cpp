#include "client/land/grid/AbstractGrid.h"

namespace client {

// Each ring starts to the right of the centre, goes up that side, then along the far side, down the left side, along
// the near side and back up to just below where it began.
CellSpiral::Iterator& CellSpiral::Iterator::operator++() {
    const int r = _radius;
    Vector2i& o = _offset;
    if (r == 0 || (o.x == r && o.y == -1)) {
        _radius = r + 1;
        o = {_radius, 0};
    } else if (o.x == r && o.y < r) {
        ++o.y;
    } else if (o.y == r && o.x > -r) {
        --o.x;
    } else if (o.x == -r && o.y > -r) {
        --o.y;
    } else {
        ++o.x;
    }
    return *this;
}

} // namespace client
