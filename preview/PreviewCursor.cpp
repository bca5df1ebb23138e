/*
 * Picks the pointer shape for a hit code. The fixed codes for plain blocks and the sender postcode
 * ends are settled first. Any other code is tried against the six frame bases in turn, and the
 * first base for which hit::handleOf reports one of the nine listed handles decides the shape. A
 * code matching none of these yields null.
 */
#include "preview/PreviewCursor.h"

#include "preview/HitCode.h"

namespace morvik {

std::optional<Qt::CursorShape> previewCursor(int hitCode, bool shownTurned)
{
    switch (hitCode) {
    case hit::Nothing:
    case hit::NoshiNothing:
        return Qt::ArrowCursor;
    case hit::Image:
    case hit::SideNote:
    case hit::Date:
    case hit::Barcode:
    case hit::SenderPostcode:
        return Qt::SizeAllCursor;
    case hit::SenderPostcodeStart:
    case hit::SenderPostcodeEnd:
        // A turned page shows the postcode box running down the window, so its ends drag
        // vertically there.
        return shownTurned ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    default:
        break;
    }
    // The order of bases matters only if a code could match more than one; the first match
    // returns.
    for (const int base : {hit::AddressFrame, hit::SenderFrame, hit::BlueNoshi, hit::GreenNoshi, hit::RedNoshi,
                           hit::YellowNoshi}) {
        switch (hit::handleOf(hitCode, base)) {
        case hit::Inside:
            return Qt::SizeAllCursor;
        case hit::LeftEdge:
        case hit::RightEdge:
            return Qt::SizeHorCursor;
        case hit::TopEdge:
        case hit::BottomEdge:
            return Qt::SizeVerCursor;
        case hit::TopLeft:
        case hit::BottomRight:
            return Qt::SizeFDiagCursor;
        case hit::TopRight:
        case hit::BottomLeft:
            return Qt::SizeBDiagCursor;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace morvik
