#pragma once

// The texts a layout draws, in the shape the preview keeps its copies in
// (PreviewTexts), made from the form's print texts. The form hands the
// preview its copies line by line as the preparers run; for paper it makes
// the whole set of the page being printed, so the printer layouts draw the
// form's texts and never depend on what the preview was last given.

#include "preview/PreviewState.h"
#include "print/PrintTextPreparer.h"
#include "print/PrintTexts.h"

#include <QString>

#include <array>

namespace morvik {

// What the layouts take from the form besides its print texts: the
// honorific fields as typed (name, joint names 1 to 3; the small 行/宛 rule
// reads them) and the sender's date text as the date field holds it.
struct LayoutTextExtras {
    std::array<QString, 4> honorifics;
    QString dateText;
};

// Copies what the preparer of `line` wrote into `to`: each text line copies
// both sides' print texts whether or not each part ran; the names add their
// lengths and the honorific fields; the postcode copies only the parts that
// ran (with its normalised digits for the addressee).
void copyLineTexts(PreviewTexts& to, const PrintTexts& from, const std::array<QString, 4>& honorifics,
                   PrintLine line, PreparedSides ran);

// Every line of both sides, the barcode's address part and the date text.
PreviewTexts layoutTextsOf(const PrintTexts& from, const LayoutTextExtras& extras);

} // namespace morvik
