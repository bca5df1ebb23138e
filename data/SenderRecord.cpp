/*
 * Gives each sender field its caption for the form.
 */
#include "data/SenderRecord.h"

namespace morvik {

QString SenderRecord::caption(int field)
{
    static const char16_t* const captions[FieldCount] = {
        u"登録名", u"郵便番号", u"住所", u"住所２行目", u"会社・機関等",
        u"会社・機関等２行目", u"身分・役職等", u"名前", u"その他１", u"その他２",
    };
    // A field outside 0 to 9 gets an empty caption instead of reading past the table.
    if (field < 0 || field >= FieldCount)
        return {};
    return QString::fromUtf16(captions[field]);
}

} // namespace morvik
