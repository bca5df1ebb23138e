#pragma once

// The transfer form the benchmarks print: account number, subscriber and yen
// mark filled in, the requester's address printed, on a preview of
// 1134 × 719 pixels at scale 1.6 with the message column and requester
// blocks where a preview leaves them.

#include "preview/PageGeometry.h"
#include "preview/PreviewState.h"
#include "transfer/TransferFormState.h"

namespace morvik::bench {

inline void fillTransferPage(TransferFormState& form, PreviewState& preview)
{
    form.kouzabangouDigits = QStringLiteral("0012345678901");
    form.kanyushameiLine = {QStringLiteral("株式会社ハルヴェスン出版"), QStringLiteral("通信販売部")};
    form.yenmark = true;
    form.printJusho = true;
    preview.PreviewMode = static_cast<int>(PreviewModeKind::Transfer);
    preview.BaseScale = 1.6;
    preview.PreviewScale = 1.6;
    preview.PageWidthPx = 1134;
    preview.PageHeightPx = 719;
    preview.AddressPolygon = percentToPolygon({36, 40, 29, 8}, preview.PageWidthPx, preview.PageHeightPx);
    preview.SenderPolygon = percentToPolygon({26, 65, 17, 9}, preview.PageWidthPx, preview.PageHeightPx);
}

} // namespace morvik::bench
