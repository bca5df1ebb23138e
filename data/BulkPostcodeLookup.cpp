#include "data/BulkPostcodeLookup.h"

#include <algorithm>

namespace morvik {

// count is clamped so that step() never indexes past itemRows. For example, a count of 5 with 3
// rows gives 3 positions, and a negative count gives none.
BulkPostcodeLookup::BulkPostcodeLookup(const BulkPostcodeTable& table, std::span<AddressRecord> records,
                                       std::span<const int> itemRows, int count)
    : table_(table), records_(records), itemRows_(itemRows),
      count_(std::clamp(count, 0, static_cast<int>(itemRows.size())))
{
}

BulkPostcodeStep BulkPostcodeLookup::step()
{
    BulkPostcodeStep result;
    if (atEnd())
        return result;
    // The position moves on even when the record is then skipped, so a row outside records or a
    // filled postcode never stalls the walk.
    result.position = next_++;
    result.row = itemRows_[static_cast<size_t>(result.position)];
    if (result.row < 1 || result.row > static_cast<int>(records_.size()))
        return result;
    AddressRecord& record = records_[static_cast<size_t>(result.row - 1)];
    if (!record[AddressRecord::Yubin].isEmpty() || record[AddressRecord::Jusho1].isEmpty())
        return result;
    // Only records that reach the table are counted here, so examined equals found plus not found.
    ++examined_;
    if (const auto postcode = table_.lookup(record[AddressRecord::Jusho1])) {
        record[AddressRecord::Yubin] = *postcode;
        result.outcome = BulkPostcodeStep::Outcome::Found;
        result.postcode = *postcode;
        ++found_;
    } else {
        result.outcome = BulkPostcodeStep::Outcome::NotFound;
        notFound_.push_back(result.position);
    }
    return result;
}

bool BulkPostcodeLookup::run(const std::function<void(const BulkPostcodeStep&)>& onStep,
                             const std::function<bool()>& stop)
{
    while (!atEnd()) {
        if (stop && stop())
            return true;
        const BulkPostcodeStep s = step();
        if (onStep)
            onStep(s);
    }
    return false;
}

int BulkPostcodeLookup::blankCount(std::span<const AddressRecord> records, int count)
{
    const int n = std::clamp(count, 0, static_cast<int>(records.size()));
    return static_cast<int>(std::count_if(records.begin(), records.begin() + n, [](const AddressRecord& r) {
        return r[AddressRecord::Yubin].isEmpty();
    }));
}

QString BulkPostcodeLookup::closingMessage(int notFound)
{
    if (notFound == 0)
        return QStringLiteral("郵便番号一括検索が完了しました。");
    return QStringLiteral("郵便番号一括検索が終わりました。\n\n検索できなかった宛先が %1 件あります。\n\n"
                          "画面に戻って１件ずつ検索してください。")
        .arg(notFound);
}

} // namespace morvik
