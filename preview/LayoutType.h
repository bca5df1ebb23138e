#pragma once

// The preview's layout number, which picks the prefix of every stored block
// value and the defaults they are read with:
//   0–4 addressee alone, 5–9 sender alone, 10–15 both sides, 18 label sheets,
//   21 transfer form (16, 17, 19 and 20 are not used).

#include <QString>

namespace morvik {

struct PreviewState;

namespace layout_type {
inline constexpr int Label = 18;
inline constexpr int Transfer = 21;
} // namespace layout_type

// From the form, label mode, the sides shown, the face values and the text
// directions of the state's setting copies.
int decideLayoutType(const PreviewState& s);

// The sides the preview shows: the addressee when it is edited, or when the
// sender is edited and both sides print together outside label mode; the
// sender likewise.
bool addresseeShown(const PreviewState& s);
bool senderShown(const PreviewState& s);

// "ATT ", "ATY ", ... with the trailing blank; empty for label sheets and for
// numbers that name no layout.
QString layoutPrefix(int layoutType);

} // namespace morvik
