#include "app/AddressFormCopy.h"

namespace morvik {

void AddressFormCopy::take(const AddressFormFields& f, AddressFormTables::AddressRow& b)
{
    b[0] = f.Torokumei;
    b[1] = f.Yubin;
    b[2] = f.Jusho1;
    b[3] = f.Jusho2;
    b[4] = f.Kaisha1;
    b[5] = f.Kaisha2;
    b[6] = f.Mibun;
    b[7] = f.Namae;
    if (f.SwitchNumber == 0) {
        b[8] = f.Keisho;
        b[9] = f.Renmei1;
        b[10] = f.Keisho1;
        b[11] = f.Renmei2;
        b[12] = f.Keisho2;
        b[13] = f.Renmei3;
        b[14] = f.Keisho3;
        b[15] = f.Bikou1;
        b[16] = f.Bikou2;
    } else if (f.SwitchNumber == 1) {
        b[8] = f.Sonota1;
        b[9] = f.Sonota2;
    }
}

} // namespace morvik
