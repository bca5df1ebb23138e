#include "transfer/TransferFormSettings.h"

#include "platform/registry/Registry.h"
#include "transfer/TransferFieldRules.h"

namespace morvik {

namespace {

const QString kSenderSection = QStringLiteral("FileSashidas");

QString text(const ::platform::Registry& r, const char* name, const QString& fallback = QString())
{
    return r.readString(TransferFormSettings::section(), QString::fromLatin1(name), fallback);
}

int number(const ::platform::Registry& r, const char* name, int fallback)
{
    return r.readInt(TransferFormSettings::section(), QString::fromLatin1(name), fallback);
}

// An empty text removes its value: a fresh store and an emptied form read
// the same.
void writeText(::platform::Registry& r, const char* name, const QString& value)
{
    const QString key = QString::fromLatin1(name);
    if (value.isEmpty())
        r.deleteValue(TransferFormSettings::section(), key);
    else
        r.writeString(TransferFormSettings::section(), key, value);
}

void writeNumber(::platform::Registry& r, const char* name, int value)
{
    r.writeInt(TransferFormSettings::section(), QString::fromLatin1(name), value);
}

} // namespace

TransferFormState TransferFormSettings::load(const ::platform::Registry& r)
{
    TransferFormState f;
    f.kouzabangou = text(r, "Kouzabangou");
    f.kouzabangouDigits = TransferFieldRules::foldAccountNumber(f.kouzabangou);
    f.kanyushamei = text(r, "Kanyushamei");
    f.kanyushameiLine = TransferFieldRules::splitSubscriber(f.kanyushamei);
    // An imported or hand-edited store may hold any text here. One the
    // amount edit would not take is dropped whole: cut to its first eight
    // digits it would print another amount.
    const AmountCheck amount = TransferFieldRules::filterAmount(text(r, "Kingaku"));
    f.kingaku = amount.changed ? QString() : amount.text;
    f.tsushinran = text(r, "Tsushinran");
    f.yubinbango = text(r, "Yubinbango");
    f.haraikominin = text(r, "Haraikominin");
    f.haraikominin2 = text(r, "Haraikominin2");
    f.denwabango = text(r, "Denwabango");
    const int yoshimuki = number(r, "Yoshimuki", 0);
    f.yoshimuki = yoshimuki == 1 ? 1 : 0;
    f.yenmark = number(r, "Yenmark", 0) != 0;
    f.printJusho = number(r, "Print Jusho", 0) != 0;
    f.charSet = quint8(number(r, "CharSet", 128));
    f.font = text(r, "Font", QStringLiteral("ＭＳ ゴシック"));
    f.sashidasFile = number(r, "SashidasFile", 0) != 0;
    f.page = r.readInt(kSenderSection, QStringLiteral("Page"), 1);

    f.ownKingaku = f.kingaku;
    f.ownYubinbango = f.yubinbango;
    f.ownHaraikominin = f.haraikominin;
    f.ownHaraikominin2 = f.haraikominin2;
    f.ownDenwabango = f.denwabango;

    f.printerMarginLeft = number(r, "PrinterMarginLeft", 0);
    f.printerMarginTop = number(r, "PrinterMarginTop", 0);
    f.printerMarginAutoGet = number(r, "PrinterMarginAutoGet", 1);
    f.positionAdjustTate = number(r, "PositionAdjustTate", 0);
    f.positionAdjustYoko = number(r, "PositionAdjustYoko", 0);
    return f;
}

void TransferFormSettings::save(const TransferFormState& f, ::platform::Registry& r)
{
    writeText(r, "Kouzabangou", f.kouzabangou);
    writeText(r, "Kanyushamei", f.kanyushamei);
    // The form's own values, also while requester printing shows a
    // requester: the next start (or the next switch back to this form) reads
    // them as its own, and a requester's values must not become the form's.
    const RequesterValues own = f.sashidasFile ? f.ownValues() : f.shownRequester();
    writeText(r, "Kingaku", own.kingaku == QLatin1String("0") ? QString() : own.kingaku);
    writeText(r, "Tsushinran", f.tsushinran);
    writeText(r, "Yubinbango", own.yubinbango);
    writeText(r, "Haraikominin", own.haraikominin);
    writeText(r, "Haraikominin2", own.haraikominin2);
    writeText(r, "Denwabango", own.denwabango);
    writeNumber(r, "Yoshimuki", f.yoshimuki);
    writeNumber(r, "Yenmark", f.yenmark ? 1 : 0);
    writeNumber(r, "Print Jusho", f.printJusho ? 1 : 0);
    writeNumber(r, "CharSet", f.charSet);
    r.writeString(section(), QStringLiteral("Font"), f.font);
    writeNumber(r, "SashidasFile", f.sashidasFile ? 1 : 0);
    if (f.sashidasFile)
        r.writeInt(kSenderSection, QStringLiteral("Page"), f.page);
    writeNumber(r, "PrinterMarginLeft", f.printerMarginLeft);
    writeNumber(r, "PrinterMarginTop", f.printerMarginTop);
    writeNumber(r, "PositionAdjustYoko", f.positionAdjustYoko);
    writeNumber(r, "PositionAdjustTate", f.positionAdjustTate);
}

} // namespace morvik
