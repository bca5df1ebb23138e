/*
 * Gives each of the 18 fields its form caption and input limit; an index outside 0–17 gets an
 * empty caption and a limit of 0.
 */
#include "data/AddressRecord.h"

namespace morvik {

QString AddressRecord::caption(int field)
{
    static const char16_t* const captions[FieldCount] = {
        u"登録名", u"郵便番号", u"住所", u"住所２行目", u"会社・機関等", u"会社・機関等２行目",
        u"身分・役職等", u"名前", u"敬称", u"連名１", u"敬称１", u"連名２", u"敬称２",
        u"連名３", u"敬称３", u"備考１", u"備考２", u"チェック",
    };
    if (field < 0 || field >= FieldCount)
        return {};
    return QString::fromUtf16(captions[field]);
}

int AddressRecord::inputLimit(int field)
{
    switch (field) {
    case Keisho:
    case Keisho1:
    case Keisho2:
    case Keisho3:
        return 20;
    case CheckMark:
        return 0;
    default:
        // Every other field in range, such as Namae or Bikou1, gets 100.
        return field >= 0 && field < FieldCount ? 100 : 0;
    }
}

} // namespace morvik
