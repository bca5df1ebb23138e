/*
 * Copies the preview's state and texts into the input structs the vertical layouts take, one per
 * block: the addressee, the sender with its date, and the side note. Nothing is computed apart
 * from regrouping the polygon corners. senderHorizontalInput builds on senderVerticalInput, so a
 * field added there reaches both sender layouts.
 */
#include "print/PreviewVerticalInputs.h"

#include "preview/PreviewState.h"

namespace morvik {

namespace {

BlockPolygon blockPolygon(const Polygon& p)
{
    // The corners keep their order: top-left, top-right, bottom-right, bottom-left.
    return {p.topLeft, p.topRight, p.bottomRight, p.bottomLeft};
}

} // namespace

AddresseeVerticalInput addresseeVerticalInput(const PreviewState& state, const PreviewTexts& texts)
{
    const PreviewAddresseeTexts& t = texts.A;
    const PreviewSettings& set = state.Settings;
    AddresseeVerticalInput in;
    in.texts.postcode = t.Yubin;
    in.texts.address1 = t.Jusho1;
    in.texts.address2 = t.Jusho2;
    in.texts.company1 = t.Kaisha1;
    in.texts.company2 = t.Kaisha2;
    in.texts.title = t.Mibun;
    in.texts.name = t.Namae;
    in.texts.jointNames = {t.Renmei1, t.Renmei2, t.Renmei3};
    // Index 0 of NameLength and Honorifics belongs to the main name, and 1 to 3 belong to the
    // three joint names in order.
    in.texts.nameLength = t.NameLength[0];
    in.texts.jointNameLengths = {t.NameLength[1], t.NameLength[2], t.NameLength[3]};
    in.texts.nameHonorific = t.Honorifics[0];
    in.texts.jointHonorifics = {t.Honorifics[1], t.Honorifics[2], t.Honorifics[3]};
    in.attributes = set.AddresseeLines;
    in.yubinIchi = set.AYubinIchi;
    in.mibun = set.AMibun;
    in.keishoIkiSmall = set.KeishoIkiSmall;
    in.futoSize = state.EnvelopeSize;
    in.frame = blockPolygon(state.AddressPolygon);
    in.pageWidthPixels = state.PageWidthPx;
    in.pageLengthPixels = state.PageHeightPx;
    return in;
}

SenderVerticalInput senderVerticalInput(const PreviewState& state, const PreviewTexts& texts,
                                        const platform::Rect& dateBox)
{
    const PreviewSenderTexts& t = texts.S;
    const PreviewSettings& set = state.Settings;
    SenderVerticalInput in;
    in.texts.postcode = t.Yubin;
    in.texts.address1 = t.Jusho1;
    in.texts.address2 = t.Jusho2;
    in.texts.company1 = t.Kaisha1;
    in.texts.company2 = t.Kaisha2;
    in.texts.title = t.Mibun;
    in.texts.name = t.Namae;
    in.texts.other1 = t.Sonota1;
    in.texts.other2 = t.Sonota2;
    in.attributes = set.SenderLines;
    in.yubinIchi = set.SYubinIchi;
    in.frame = blockPolygon(state.SenderPolygon);
    in.date.print = set.SDate;
    in.date.text = t.DateText;
    in.date.size = set.SDateSize;
    in.date.face = set.SDateFont;
    in.date.charSet = set.SDateCharSet;
    in.date.color = set.SDateColor;
    // The date box comes from the caller rather than from the state.
    in.date.box = dateBox;
    return in;
}

SideNoteInput sideNoteInput(const PreviewState& state, int textHeight, const platform::Rect& box)
{
    const SideNotePreset& preset = state.Settings.SideNote;
    SideNoteInput note;
    // Whether the note prints comes from the addressee setting AWakiBanmen. The text and its look
    // come from the preset, and the centre comes from the state.
    note.print = state.Settings.AWakiBanmen;
    note.text = preset.text;
    note.size = preset.size;
    note.face = preset.face;
    note.charSet = preset.charSet;
    note.color = preset.colour;
    note.muki = preset.direction;
    note.waku = preset.frame;
    note.centre = state.SideNoteCentre;
    note.textHeight = textHeight;
    note.box = box;
    return note;
}

} // namespace morvik
