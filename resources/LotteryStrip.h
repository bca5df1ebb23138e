#pragma once

// Bitmap 512: the lottery strip along the bottom edge of a New Year postcard,
// drawn for this program (1072 × 210 pixels): the lottery number boxes on the
// left and the prize note on the right, in the postcard's red.

#include <QImage>

namespace morvik {

inline constexpr int LotteryStripBitmapId = 512;
inline constexpr int LotteryStripWidth = 1072;
inline constexpr int LotteryStripHeight = 210;

// Drawn once and kept.
const QImage& lotteryStripBitmap();

} // namespace morvik
