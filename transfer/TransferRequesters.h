#pragma once

// The requesters of requester printing: one per record of the sender file,
// read through the same reader as the address form's sender side, so both
// forms see the same records and pages. Each requester carries the address,
// name and amount the transfer form shows for it, and the state of that
// amount.
//
// A read that fails leaves the table as it was; an empty file empties it.

#include "data/DataFileFormat.h"
#include "data/DataFileMessages.h"
#include "data/ReadResult.h"
#include "data/SenderRecord.h"
#include "transfer/TransferFormState.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform {
class Registry;
}

namespace morvik {

struct Requester {
    SenderRecord record;   // the ten fields; other 2 with spaces and commas removed
    QString jusho;         // address line 1, CR LF and line 2 when there is one
    QString namae;         // the non-empty company lines, title and name, CR LF between
    QString kingaku;       // its own amount (state 1); empty otherwise
    AmountState state = AmountState::FormAmount;

    bool operator==(const Requester&) const = default;
};

struct RequesterReadResult {
    ReadResult read;                      // the sender reader's own result
    std::optional<DataMessage> message;   // what to tell the user, if anything
    bool tableChanged = false;            // the table now holds this file's requesters
};

class TransferRequesters {
public:
    static constexpr int kMaxRequesters = MaxDataRecords;

    // Reads the sender file.
    RequesterReadResult read(const QString& path, DataEncoding encoding);

    // Replaces the table by these records (at most kMaxRequesters).
    void assign(const std::vector<SenderRecord>& records);
    void clear() { m_requesters.clear(); }

    int count() const { return int(m_requesters.size()); }
    // Page p (1 = first requester), which must be within 1…count().
    const Requester& page(int p) const { return m_requesters[size_t(p - 1)]; }

    // A page number kept within 1…count(); 0 when there are no requesters.
    int clampPage(int p) const;

    // Puts the requester of page p (clamped) into the form's five requester
    // fields and its amount state; a requester without an amount of its own
    // shows the form's own amount as it stands now, so a page shows, and
    // prints, what the form holds at that moment. With no requesters the
    // form's own values are shown instead and form.page stays. Returns the
    // page shown, 0 for none; form.page becomes it otherwise.
    int showPage(int p, TransferFormState& form) const;
    // The form's own amount and requester fields back into the form, amount
    // state 0: what switching requester printing off shows.
    static void showOwnValues(TransferFormState& form);

    // How one record becomes a requester.
    static QString addressOf(const SenderRecord& r);
    static QString nameOf(const SenderRecord& r);
    // The amount field "other 2": every "　", " ", "，", "、", "," removed and
    // full-width digits folded. Empty: state 0 (the form's own amount is
    // shown when the page is). Half-width digits only, at most 8: state 1
    // with them. Anything else, more than 8 digits included (the form's
    // cells hold 8): state 2 with no amount.
    struct Amount {
        QString cleaned;   // the field after the removal, as the table keeps it
        QString kingaku;
        AmountState state = AmountState::FormAmount;
    };
    static Amount amountOf(const QString& sonota2);

    // The sender file that switching requester printing on uses: "Path" of
    // "FileSashidas". When that is empty the older setting is converted
    // first: the consecutive non-empty values "00", "01", … (k of them) and
    // the choice "Number" (m) give the value named k − m, or NoFileText when
    // m is 0 or names no value of the list; "Path" is written with the
    // result and the old values are deleted. NoFileText means requester
    // printing is refused with noSenderFileMessage().
    static QString senderFilePath(::platform::Registry& registry);

    // The messages of the read that are this form's own.
    static DataMessage notFoundMessage();
    static DataMessage limitMessage();
    static DataMessage noSenderFileMessage();

private:
    std::vector<Requester> m_requesters;
};

} // namespace morvik
