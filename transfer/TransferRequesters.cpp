/*
 * Turns sender-file records into the requesters of requester printing. read fills a page table
 * through the sender reader, and assign cleans each record's amount field and builds its address
 * and name lines. showPage then copies one requester into the form. clampPage stands in front of
 * every page access, so page() is reached only with 1…count(). senderFilePath converts the older
 * numbered registry list into one Path value when Path is empty, writing Path and deleting the old
 * values.
 */
#include "transfer/TransferRequesters.h"

#include "data/DataFileReader.h"
#include "data/SenderRecordTable.h"
#include "platform/registry/Registry.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace morvik {

namespace {

// CR LF, not a bare LF, joins the lines of jusho and namae.
const QString kLineBreak = QStringLiteral("\r\n");

// The full-width digits run without gaps, so c minus the full-width zero gives 0…9; amountOf uses
// this to fold them.
bool isFullWidthDigit(QChar c) { return c >= QChar(u'０') && c <= QChar(u'９'); }

} // namespace

QString TransferRequesters::addressOf(const SenderRecord& r)
{
    QString address = r[SenderRecord::Jusho1];
    if (!r[SenderRecord::Jusho2].isEmpty())
        address += kLineBreak + r[SenderRecord::Jusho2];
    return address;
}

QString TransferRequesters::nameOf(const SenderRecord& r)
{
    QStringList lines;
    // The order is fixed: company 1, company 2, title, name. Empty fields are skipped, so no blank
    // lines appear, and a record with all four empty gives an empty string.
    for (int f : {SenderRecord::Kaisha1, SenderRecord::Kaisha2, SenderRecord::Mibun, SenderRecord::Namae})
        if (!r[f].isEmpty())
            lines.append(r[f]);
    return lines.join(kLineBreak);
}

TransferRequesters::Amount TransferRequesters::amountOf(const QString& sonota2)
{
    Amount a;
    a.cleaned.reserve(sonota2.size());
    // Separators go before the digit test: for example "１，２００" becomes "１２００" in cleaned.
    for (QChar c : sonota2) {
        if (c == QChar(u'　') || c == QLatin1Char(' ') || c == QChar(u'，') || c == QChar(u'、')
            || c == QLatin1Char(','))
            continue;
        a.cleaned.append(c);
    }
    // Nothing left after the removal, as with a field of only spaces and commas, means the form's
    // own amount.
    if (a.cleaned.isEmpty()) {
        a.state = AmountState::FormAmount;
        return a;
    }
    QString digits;
    digits.reserve(a.cleaned.size());
    // Only digits is folded; for example "１２3" becomes "123", while cleaned keeps the full-width
    // form that the table stores.
    for (QChar c : std::as_const(a.cleaned))
        digits.append(isFullWidthDigit(c) ? QChar(char16_t(u'0' + (c.unicode() - u'０'))) : c);
    // Any other character, such as a minus sign, a yen mark or a letter, makes the field
    // NotANumber.
    const bool allDigits = std::all_of(digits.cbegin(), digits.cend(),
                                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // Nine digits or more would fill the eight cells with the wrong amount:
    // such a field is not an amount the form can print.
    if (allDigits && digits.size() <= 8) {
        a.state = AmountState::Own;
        a.kingaku = digits;
    } else {
        a.state = AmountState::NotANumber;
    }
    return a;
}

void TransferRequesters::assign(const std::vector<SenderRecord>& records)
{
    // Records past kMaxRequesters are dropped here without a word; the limit message comes from
    // read.
    const size_t n = std::min(records.size(), size_t(kMaxRequesters));
    m_requesters.clear();
    m_requesters.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Requester q;
        q.record = records[i];
        const Amount a = amountOf(q.record[SenderRecord::Sonota2]);
        // The stored record keeps the cleaned field, not the field as the file had it.
        q.record[SenderRecord::Sonota2] = a.cleaned;
        q.jusho = addressOf(q.record);
        q.namae = nameOf(q.record);
        q.kingaku = a.kingaku;
        q.state = a.state;
        m_requesters.push_back(std::move(q));
    }
}

RequesterReadResult TransferRequesters::read(const QString& path, DataEncoding encoding)
{
    RequesterReadResult result;
    // The reader fills two tables of the address form's shape; requester
    // printing needs one, so the second is thrown away.
    auto pageTable = std::make_unique<SenderRecordTable>();
    auto fileTable = std::make_unique<SenderRecordTable>();
    // Both tables are local, so on every status other than Ok the member table is not touched by
    // the reader.
    result.read = DataFileReader::readSenderFile(path, encoding, *pageTable, *fileTable);
    switch (result.read.status) {
    case ReadStatus::Ok: {
        const int n = result.read.recordCount;
        // Copies exactly recordCount rows, starting at the page table's first row.
        std::vector<SenderRecord> records((*pageTable).rows().begin(), (*pageTable).rows().begin() + n);
        assign(records);
        result.tableChanged = true;
        // Requesters up to the limit are still taken; the message only says that the rest were not
        // read.
        if (result.read.limitExceeded)
            result.message = limitMessage();
        break;
    }
    case ReadStatus::Empty:
        // An empty sender file has no requesters: none of the previous
        // file's may stay and print.
        m_requesters.clear();
        result.tableChanged = true;
        break;
    // Not found: the table and tableChanged stay as they were, so the previous file's requesters
    // remain.
    case ReadStatus::NotFound:
        result.message = notFoundMessage();
        break;
    // Any other status also leaves the table as it was and shows the sender side's shared message
    // for the read.
    default:
        result.message = DataFileMessages::forRead(DataSide::Sender, result.read);
        break;
    }
    return result;
}

int TransferRequesters::clampPage(int p) const
{
    // An empty table gives 0 whatever p is. Otherwise, with 3 requesters, p 0 gives 1 and p 5
    // gives 3.
    if (m_requesters.empty())
        return 0;
    return std::clamp(p, 1, count());
}

void TransferRequesters::showOwnValues(TransferFormState& form)
{
    form.showRequester(form.ownValues());
    form.amountState = AmountState::FormAmount;
}

int TransferRequesters::showPage(int p, TransferFormState& form) const
{
    const int shown = clampPage(p);
    // form.page is left as it was, so a stored page outlives a file that has no requesters.
    if (shown == 0) {
        showOwnValues(form);
        return 0;
    }
    const Requester& q = page(shown);
    form.page = shown;
    // ownKingaku is taken as it stands at this call; a later change to the form's amount shows
    // only after showPage runs again.
    form.kingaku = q.state == AmountState::FormAmount ? form.ownKingaku : q.kingaku;
    // Postcode and telephone come straight from the record; address and name are the joined lines
    // built in assign.
    form.yubinbango = q.record[SenderRecord::Yubin];
    form.haraikominin = q.jusho;
    form.haraikominin2 = q.namae;
    form.denwabango = q.record[SenderRecord::Sonota1];
    form.amountState = q.state;
    return shown;
}

QString TransferRequesters::senderFilePath(::platform::Registry& registry)
{
    const QString section = QStringLiteral("FileSashidas");
    // A non-empty Path is returned at once, with no registry writes.
    const QString path = registry.readString(section, QStringLiteral("Path"), QString());
    if (!path.isEmpty())
        return path;

    // The names are two digits, zero-padded: 0 gives "00", 7 gives "07".
    auto listName = [](int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); };
    QStringList list;
    // Reading stops at the first empty value or after 100 entries.
    while (list.size() < 100) {
        const QString entry = registry.readString(section, listName(int(list.size())), QString());
        if (entry.isEmpty())
            break;
        list.append(entry);
    }
    const int k = int(list.size());
    const int m = registry.readInt(section, QStringLiteral("Number"), 0);
    // A choice that names no entry of the list (it counts back from the end:
    // m of 1 is the last) is no file either, not a read outside the list.
    const int chosen = k - m;
    // For example, with k 3: m 1 gives chosen 2, the last entry; m 4 gives −1 and so NoFileText; m
    // 0 gives NoFileText.
    const QString converted = m != 0 && chosen >= 0 && chosen < k ? list[chosen] : NoFileText;
    // Path is written whatever the result, and the list and Number are deleted, so the old values
    // are not read again.
    registry.writeString(section, QStringLiteral("Path"), converted);
    for (int i = 0; i < k; ++i)
        registry.deleteValue(section, listName(i));
    registry.deleteValue(section, QStringLiteral("Number"));
    return converted;
}

DataMessage TransferRequesters::notFoundMessage()
{
    return DataMessage{QStringLiteral("指定されたファイルが見つかりません。"), QStringLiteral("差出人ファイルの読み込み"),
                       DataMessage::Icon::Exclamation};
}

DataMessage TransferRequesters::limitMessage()
{
    // The not-found message has its own caption; this one and the no-file message use the
    // application title.
    return DataMessage{QStringLiteral("差出人ファイルの3000件を越えるデータは読み込まれません"),
                       DataFileMessages::applicationTitle(), DataMessage::Icon::Information};
}

DataMessage TransferRequesters::noSenderFileMessage()
{
    return DataMessage{QStringLiteral("差出人ファイルが指定されていません。\n宛名印刷の差出人印刷に切り替えて、\n"
                                      "差出人ファイルを指定後、\n郵便振替用紙印刷に戻ってください。\n\n"
                                      "そして、「差出人ファイルを使って依頼人を\n連続印刷」にチェックを入れてください。"),
                       DataFileMessages::applicationTitle(), DataMessage::Icon::None};
}

} // namespace morvik
