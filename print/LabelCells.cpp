/*
 * Picks the label family from the preview state and sends the cell to the matching vertical or
 * horizontal layout, building that layout's input from the state and the given texts. The address
 * or sender polygon is reduced to plain edges first. The addressee families then get the side note
 * appended after their lines, while the sender families return at once.
 */
#include "print/LabelCells.h"

#include "preview/PreviewState.h"
#include "print/AddresseeHorizontalInputs.h"
#include "print/LabelCellHorizontal.h"
#include "print/LabelCellVertical.h"
#include "print/LabelSideNote.h"
#include "print/PreviewSenderHorizontalInput.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

namespace {

LabelBlockEdges edgesOf(const Polygon& p)
{
    // Only three corners are read: left and top from the top-left, right from the top-right,
    // bottom from the bottom-left.
    return {p.topLeft.x(), p.topLeft.y(), p.topRight.x(), p.bottomLeft.y()};
}

} // namespace

LabelFamily labelFamilyOf(const PreviewState& state)
{
    // Any non-zero "Moji Muki" means horizontal writing; side 0 is the addressee, any other value
    // the sender.
    const bool horizontal = state.Settings.LabelMojiMuki != 0;
    if (state.Side == 0)
        return horizontal ? LabelFamily::AddresseeHorizontal : LabelFamily::AddresseeVertical;
    return horizontal ? LabelFamily::SenderHorizontal : LabelFamily::SenderVertical;
}

DrawItems layoutLabelCell(const PreviewState& state, const PreviewTexts& texts, LabelFamily family,
                          const LabelCellTarget& target, const TextExtentOf& extentOf,
                          const SideNoteInput& note)
{
    DrawItems items;
    bool horizontal = false;
    switch (family) {
    case LabelFamily::AddresseeVertical: {
        const AddresseeVerticalInput vertical = addresseeVerticalInput(state, texts);
        LabelAddresseeVerticalInput in;
        in.texts = vertical.texts;
        in.attributes = vertical.attributes;
        in.mibun = state.Settings.AMibun;
        in.keishoIkiSmall = state.Settings.KeishoIkiSmall;
        in.frame = edgesOf(state.AddressPolygon);
        items = layoutAddresseeLabelVertical(in, target);
        break;
    }
    case LabelFamily::AddresseeHorizontal: {
        AddresseeHorizontalInput in = addresseeHorizontalInput(state, texts);
        // The label's own centring and the international flag are set here from the label settings
        // and the state.
        in.yokoCenter = state.Settings.LabelYokoCenter;
        in.landscape.international = state.International != 0;
        items = layoutAddresseeLabelHorizontal(in, edgesOf(state.AddressPolygon), target, extentOf);
        horizontal = true;
        break;
    }
    case LabelFamily::SenderVertical: {
        const SenderVerticalInput vertical = senderVerticalInput(state, texts, {});
        LabelSenderVerticalInput in;
        in.texts = vertical.texts;
        in.attributes = vertical.attributes;
        in.frame = edgesOf(state.SenderPolygon);
        // Sender families return here, so they never get a side note.
        return layoutSenderLabelVertical(in, target);
    }
    case LabelFamily::SenderHorizontal: {
        SenderHorizontalInput in = senderHorizontalInput(state, texts, {});
        in.yokoCenter = state.Settings.LabelYokoCenter;
        return layoutSenderLabelHorizontal(in, edgesOf(state.SenderPolygon), target, state.International != 0);
    }
    }
    // The writing direction only picks the frame margin around the note.
    const DrawItems side = layoutLabelSideNote(note, target, labelSideNoteMargin(target, horizontal));
    items.insert(items.end(), side.begin(), side.end());
    return items;
}

} // namespace morvik
