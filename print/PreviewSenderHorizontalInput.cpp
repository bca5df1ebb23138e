#include "print/PreviewSenderHorizontalInput.h"

#include "preview/PreviewState.h"
#include "print/PreviewVerticalInputs.h"

namespace morvik {

SenderHorizontalInput senderHorizontalInput(const PreviewState& state, const PreviewTexts& texts,
                                            const platform::Rect& dateBox)
{
    // The texts, frame and date are those of the vertical block; only the
    // horizontal switches are added.
    const SenderVerticalInput vertical = senderVerticalInput(state, texts, dateBox);
    SenderHorizontalInput in;
    in.texts = vertical.texts;
    in.attributes = vertical.attributes;
    in.yubinIchi = vertical.yubinIchi;
    in.frame = vertical.frame;
    in.date = vertical.date;
    in.yokoCenter = state.Settings.YokoCenter;
    in.shikirisen = state.Settings.Shikirisen;
    return in;
}

} // namespace morvik
