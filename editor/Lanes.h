#pragma once

namespace quorl {

// The lane (1 to 4) that a click lands on, `X` pixels from the left edge of a 150-pixel
// row box, or 0 when it lands on none. The ranges meet at 75 and 112; the lower lane
// takes the shared value.
int LaneAt(float X);

}  // namespace quorl
