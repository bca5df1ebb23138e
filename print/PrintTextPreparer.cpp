/*
 * Fills the print texts of each form line from one source rule and finishes them for the side's
 * writing direction. sourceText picks the text for a field: the form when that side is being
 * edited; otherwise the side's no-file snapshot when no data file is in use; otherwise the table
 * row at the side's current page. finishLine then copies the working text as it is for horizontal
 * writing, or converts it to kanji numerals for vertical writing when the line's switch is 1.
 * Names join an honorific. International addressees put the honorific first. PrepareLineText sends
 * each PrintLine to its preparer, and every preparer reports which side parts ran.
 */
#include "print/PrintTextPreparer.h"

#include "print/KanjiNumerals.h"
#include "print/PostcodePreparation.h"
#include "print/PrintDate.h"

namespace morvik {

namespace {

// Gives the index into AKansuji and SKansuji; both sides use the same index for a line.
int kansujiIndex(PrintLine line)
{
    switch (line) {
    case PrintLine::Yubin: return static_cast<int>(FormLine::Yubin);
    case PrintLine::Jusho1: return static_cast<int>(FormLine::Jusho1);
    case PrintLine::Jusho2: return static_cast<int>(FormLine::Jusho2);
    case PrintLine::Kaisha1: return static_cast<int>(FormLine::Kaisha1);
    case PrintLine::Kaisha2: return static_cast<int>(FormLine::Kaisha2);
    case PrintLine::Mibun: return static_cast<int>(FormLine::Mibun);
    case PrintLine::Namae: return static_cast<int>(FormLine::Namae);
    default: return static_cast<int>(FormLine::Last);  // joint names share one switch, so do the other lines
    }
}

// Record field of a line: the addressee and the sender number their
// fields alike up to the name.
int addresseeField(PrintLine line)
{
    // Sonota lines get −1, which sourceText turns into an empty text.
    switch (line) {
    case PrintLine::Yubin: return AddressRecord::Yubin;
    case PrintLine::Jusho1: return AddressRecord::Jusho1;
    case PrintLine::Jusho2: return AddressRecord::Jusho2;
    case PrintLine::Kaisha1: return AddressRecord::Kaisha1;
    case PrintLine::Kaisha2: return AddressRecord::Kaisha2;
    case PrintLine::Mibun: return AddressRecord::Mibun;
    case PrintLine::Namae: return AddressRecord::Namae;
    case PrintLine::Renmei1: return AddressRecord::Renmei1;
    case PrintLine::Renmei2: return AddressRecord::Renmei2;
    case PrintLine::Renmei3: return AddressRecord::Renmei3;
    default: return -1;
    }
}

int senderField(PrintLine line)
{
    switch (line) {
    case PrintLine::Yubin: return SenderRecord::Yubin;
    case PrintLine::Jusho1: return SenderRecord::Jusho1;
    case PrintLine::Jusho2: return SenderRecord::Jusho2;
    case PrintLine::Kaisha1: return SenderRecord::Kaisha1;
    case PrintLine::Kaisha2: return SenderRecord::Kaisha2;
    case PrintLine::Mibun: return SenderRecord::Mibun;
    case PrintLine::Namae: return SenderRecord::Namae;
    case PrintLine::Sonota1: return SenderRecord::Sonota1;
    case PrintLine::Sonota2: return SenderRecord::Sonota2;
    default: return -1;
    }
}

// An empty path and a path equal to NoFileText both mean the side has no data file.
bool fileInUse(const QString& path, const QString& noFileText)
{
    return !path.isEmpty() && path != noFileText;
}

template <class Record>
QString sourceText(const PrintTextInputs& in, bool edited, const Record& form, const QString& path,
                   std::span<const QString> noFileRecord, const RecordTable<Record>* table, int page, int field)
{
    if (field < 0 || field >= Record::FieldCount)
        return {};
    // The edited side always reads the form, even when a data file is open.
    if (edited)
        return form[field];
    // Without a file, the side reads its snapshot. A field past the end of the snapshot reads as
    // empty.
    if (!fileInUse(path, in.NoFileText))
        return static_cast<size_t>(field) < noFileRecord.size() ? noFileRecord[static_cast<size_t>(field)] : QString();
    // A page outside the table reads as a row never filled.
    if (!table || page < 1 || page > RecordTable<Record>::Capacity + 1)
        return {};
    // Pages are 1-based, so page 1 is row 0.
    return (*table)[page - 1][field];
}

// Working text into print text by the side's direction.
void finishLine(PrintLineTexts& t, bool horizontal, int kansuji)
{
    // Horizontal writing leaves VerticalText as it was and converts no numerals.
    if (horizontal) {
        t.PrintText = t.WorkingText;
        return;
    }
    // Only a switch value of 1 converts; any other value keeps the text unchanged.
    t.VerticalText = kansuji == 1 ? ConvertKanjiNumerals(t.WorkingText) : t.WorkingText;
    t.PrintText = t.VerticalText;
}

void prepareAddresseeName(PrintLineTexts& t, const PrintTextInputs& in, int nameField, int honorificField,
                          PrintLine line)
{
    const QString name = addresseeSourceText(in, nameField);
    const QString honorific = addresseeSourceText(in, honorificField);
    // NameLength counts the name alone, without the honorific, and is set in both the
    // international and the domestic case.
    t.NameLength = static_cast<std::int32_t>(name.size());
    // Example: name "Smith" and honorific "Mr." give "Mr. Smith". WorkingText and VerticalText are
    // left untouched, and no numerals are converted.
    if (in.AKokusai == 1) {
        if (name.isEmpty())
            t.InternationalText.clear();
        else if (honorific.isEmpty())
            t.InternationalText = name;
        else
            t.InternationalText = honorific + u' ' + name;
        t.PrintText = t.InternationalText;
        return;
    }
    // An empty name also drops the honorific, so an honorific never prints on its own.
    t.WorkingText = name.isEmpty() ? QString() : name + honorific;
    finishLine(t, addresseeHorizontal(in), in.AKansuji[static_cast<size_t>(kansujiIndex(line))]);
}

PostcodeOptions postcodeOptions(const PrintTextInputs& in, bool addressee)
{
    PostcodeOptions o;
    o.kokusai = in.AKokusai;
    // A business reply needs both StampPrint 1 and RyokinShurui 0.
    o.businessReply = in.StampPrint == 1 && in.RyokinShurui == 0;
    o.labelMode = in.LabelMode == 1;
    o.mojiMuki = addressee ? in.AMojiMuki : in.SMojiMuki;
    o.labelMojiMuki = in.LabelMojiMuki;
    o.yubinIchi = addressee ? in.AYubinIchi : in.SYubinIchi;
    // The postcode follows its own side's Yubin switch.
    o.kansuji = (addressee ? in.AKansuji : in.SKansuji)[static_cast<size_t>(FormLine::Yubin)];
    return o;
}

} // namespace

bool addresseePartRuns(const PrintTextInputs& in)
{
    // The addressee part runs whenever the form edits the addressee. On the sender form it runs
    // only with both-sides printing outside label mode. Example: SwitchNumber 1, ASDojiPrint 1,
    // LabelMode 0 runs both parts.
    return in.SwitchNumber == 0 || (in.SwitchNumber == 1 && in.ASDojiPrint == 1 && in.LabelMode != 1);
}

bool senderPartRuns(const PrintTextInputs& in)
{
    return in.SwitchNumber == 1 || (in.SwitchNumber == 0 && in.ASDojiPrint == 1 && in.LabelMode != 1);
}

bool addresseeHorizontal(const PrintTextInputs& in)
{
    // In label mode both sides follow the one preset direction, whatever their own settings say.
    return in.LabelMode == 1 ? in.LabelMojiMuki == 1 : in.AMojiMuki == 1;
}

bool senderHorizontal(const PrintTextInputs& in)
{
    return in.LabelMode == 1 ? in.LabelMojiMuki == 1 : in.SMojiMuki == 1;
}

QString addresseeSourceText(const PrintTextInputs& in, int field)
{
    return sourceText(in, in.SwitchNumber == 0, in.FormAddressee, in.AddressPath, in.AddresseeNoFileRecord,
                      in.AddressTable, in.AddressPage, field);
}

QString senderSourceText(const PrintTextInputs& in, int field)
{
    return sourceText(in, in.SwitchNumber == 1, in.FormSender, in.SenderPath, in.SenderNoFileRecord, in.SenderTable,
                      in.SenderPage, field);
}

PrintLineTexts* addresseeLine(PrintTexts& texts, PrintLine line)
{
    AddresseePrintTexts& a = texts.A;
    switch (line) {
    case PrintLine::Jusho1: return &a.Jusho1;
    case PrintLine::Jusho2: return &a.Jusho2;
    case PrintLine::Kaisha1: return &a.Kaisha1;
    case PrintLine::Kaisha2: return &a.Kaisha2;
    case PrintLine::Mibun: return &a.Mibun;
    case PrintLine::Namae: return &a.Namae;
    case PrintLine::Renmei1: return &a.Renmei1;
    case PrintLine::Renmei2: return &a.Renmei2;
    case PrintLine::Renmei3: return &a.Renmei3;
    default: return nullptr;
    }
}

PrintLineTexts* senderLine(PrintTexts& texts, PrintLine line)
{
    SenderPrintTexts& s = texts.S;
    switch (line) {
    case PrintLine::Jusho1: return &s.Jusho1;
    case PrintLine::Jusho2: return &s.Jusho2;
    case PrintLine::Kaisha1: return &s.Kaisha1;
    case PrintLine::Kaisha2: return &s.Kaisha2;
    case PrintLine::Mibun: return &s.Mibun;
    case PrintLine::Namae: return &s.Namae;
    case PrintLine::Sonota1: return &s.Sonota1;
    case PrintLine::Sonota2: return &s.Sonota2;
    default: return nullptr;
    }
}

PreparedSides PrepareYubinText(PrintTexts& texts, const PrintTextInputs& in)
{
    // Both flags are decided before any work, so the returned value says exactly which sides were
    // written.
    PreparedSides ran{addresseePartRuns(in), senderPartRuns(in)};
    if (ran.addressee)
        prepareAddresseePostcode(texts.A.Yubin, addresseeSourceText(in, AddressRecord::Yubin),
                                 postcodeOptions(in, true));
    if (ran.sender)
        prepareSenderPostcode(texts.S.Yubin, senderSourceText(in, SenderRecord::Yubin), postcodeOptions(in, false));
    return ran;
}

PreparedSides PreparePlainLineText(PrintTexts& texts, const PrintTextInputs& in, PrintLine line)
{
    // One switch index serves both sides, since kansujiIndex depends only on the line.
    const size_t k = static_cast<size_t>(kansujiIndex(line));
    PreparedSides ran;
    PrintLineTexts* a = addresseeLine(texts, line);
    // The addressee's name is left to PrepareNamaeText, which adds the honorific. Sonota lines
    // have no addressee slot, so only their sender part can run.
    if (a && line != PrintLine::Namae && addresseePartRuns(in)) {
        a->WorkingText = addresseeSourceText(in, addresseeField(line));
        finishLine(*a, addresseeHorizontal(in), in.AKansuji[k]);
        ran.addressee = true;
    }
    PrintLineTexts* s = senderLine(texts, line);
    // Joint-name lines have no sender slot, so the sender part skips them.
    if (s && senderPartRuns(in)) {
        s->WorkingText = senderSourceText(in, senderField(line));
        finishLine(*s, senderHorizontal(in), in.SKansuji[k]);
        ran.sender = true;
    }
    return ran;
}

PreparedSides PrepareNamaeText(PrintTexts& texts, const PrintTextInputs& in)
{
    // The sender flag starts false and is set only when its part actually runs.
    PreparedSides ran{addresseePartRuns(in), false};
    if (ran.addressee)
        prepareAddresseeName(texts.A.Namae, in, AddressRecord::Namae, AddressRecord::Keisho, PrintLine::Namae);
    // The sender's name has no honorific: a plain line.
    if (senderPartRuns(in)) {
        texts.S.Namae.WorkingText = senderSourceText(in, SenderRecord::Namae);
        finishLine(texts.S.Namae, senderHorizontal(in), in.SKansuji[static_cast<size_t>(FormLine::Namae)]);
        ran.sender = true;
    }
    return ran;
}

PreparedSides PrepareRenmeiText(PrintTexts& texts, const PrintTextInputs& in, int n)
{
    static constexpr PrintLine lines[] = {PrintLine::Renmei1, PrintLine::Renmei2, PrintLine::Renmei3};
    static constexpr int names[] = {AddressRecord::Renmei1, AddressRecord::Renmei2, AddressRecord::Renmei3};
    static constexpr int honorifics[] = {AddressRecord::Keisho1, AddressRecord::Keisho2, AddressRecord::Keisho3};
    // An n outside 1 to 3, or an addressee part that does not run, returns both flags false and
    // leaves the texts untouched.
    if (n < 1 || n > 3 || !addresseePartRuns(in))
        return {};
    const size_t i = static_cast<size_t>(n - 1);
    // addresseeLine always yields a slot for the Renmei lines, so the dereference has a target.
    prepareAddresseeName(*addresseeLine(texts, lines[i]), in, names[i], honorifics[i], lines[i]);
    return {true, false};
}

PreparedSides PrepareLineText(PrintTexts& texts, const PrintTextInputs& in, PrintLine line)
{
    switch (line) {
    case PrintLine::Yubin: return PrepareYubinText(texts, in);
    case PrintLine::Namae: return PrepareNamaeText(texts, in);
    case PrintLine::Renmei1: return PrepareRenmeiText(texts, in, 1);
    case PrintLine::Renmei2: return PrepareRenmeiText(texts, in, 2);
    case PrintLine::Renmei3: return PrepareRenmeiText(texts, in, 3);
    default: return PreparePlainLineText(texts, in, line);
    }
}

std::optional<QString> BuildPrintDateText(const PrintTextInputs& in)
{
    // The vertical flag reads SMojiMuki directly rather than the label preset's direction that
    // senderHorizontal uses; a value of 0 gives kanji numerals.
    return BuildPrintDate(in.Today, PrintDateOptions{in.SDateType, in.SDateTypeNen, in.SMojiMuki == 0});
}

} // namespace morvik
