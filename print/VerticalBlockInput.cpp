/*
 * Copies the form's print texts into the plain text structs the vertical layouts read. Each field
 * takes its PrintText; the addressee also takes the name lengths and the honorifics passed in, and
 * the sender takes its two other lines.
 */
#include "print/VerticalBlockInput.h"

#include "print/PrintTexts.h"

namespace morvik {

AddresseeVerticalTexts addresseeVerticalTexts(const AddresseePrintTexts& t,
                                              const QString& nameHonorific,
                                              const std::array<QString, 3>& jointHonorifics)
{
    AddresseeVerticalTexts out;
    out.postcode = t.Yubin.PrintText;
    out.address1 = t.Jusho1.PrintText;
    out.address2 = t.Jusho2.PrintText;
    out.company1 = t.Kaisha1.PrintText;
    out.company2 = t.Kaisha2.PrintText;
    out.title = t.Mibun.PrintText;
    out.name = t.Namae.PrintText;
    out.nameLength = t.Namae.NameLength;
    // Renmei1 to Renmei3 fill slots 0 to 2, and their lengths fill the same slots, so index k of
    // both arrays refers to one joint name.
    out.jointNames = {t.Renmei1.PrintText, t.Renmei2.PrintText, t.Renmei3.PrintText};
    out.jointNameLengths = {t.Renmei1.NameLength, t.Renmei2.NameLength, t.Renmei3.NameLength};
    out.nameHonorific = nameHonorific;
    out.jointHonorifics = jointHonorifics;
    return out;
}

SenderVerticalTexts senderVerticalTexts(const SenderPrintTexts& t)
{
    SenderVerticalTexts out;
    out.postcode = t.Yubin.PrintText;
    out.address1 = t.Jusho1.PrintText;
    out.address2 = t.Jusho2.PrintText;
    out.company1 = t.Kaisha1.PrintText;
    out.company2 = t.Kaisha2.PrintText;
    out.title = t.Mibun.PrintText;
    out.name = t.Namae.PrintText;
    out.other1 = t.Sonota1.PrintText;
    out.other2 = t.Sonota2.PrintText;
    return out;
}

} // namespace morvik
