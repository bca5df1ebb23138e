#pragma once

// The sender block in vertical writing, laid out once for the paper and the
// preview, alone or beside the addressee: its columns packed against the
// sender frame's left edge (other lines, names cut at "（連名）", title,
// company lines, address lines, postcode, from left to right), then the date
// in its box.

#include "print/DrawItem.h"
#include "print/VerticalBlockInput.h"

#include <QStringList>

namespace morvik {

class LayoutTarget;

// The sender's name cut at its first three "（連名）" markers; the fourth part
// keeps any later marker.
QStringList senderNameParts(const QString& name);

DrawItems layoutSenderVertical(const SenderVerticalInput& input, const LayoutTarget& target,
                               bool besideAddressee);

// The date in its box, when it is printed, in the sender's writing
// direction (shared by the vertical and horizontal sender blocks).
DrawItems layoutSenderDate(const DateBlock& date, const LayoutTarget& target, bool vertical);

} // namespace morvik
