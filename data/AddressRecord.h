#pragma once

#include <QString>
#include <array>

namespace morvik {

// One addressee: 18 text fields in file order. Field 17 has no form field;
// it holds "#C" while the record is checked in the address list.
struct AddressRecord {
    static constexpr int FieldCount = 18;

    enum Field : int {
        Torokumei,   // registered name, "***" when blank
        Yubin,       // postcode as typed
        Jusho1,
        Jusho2,
        Kaisha1,
        Kaisha2,
        Mibun,       // title or position
        Namae,
        Keisho,      // honorific of the name
        Renmei1,
        Keisho1,
        Renmei2,
        Keisho2,
        Renmei3,
        Keisho3,
        Bikou1,
        Bikou2,
        CheckMark,
    };

    std::array<QString, FieldCount> fields{};

    QString& operator[](int field) { return fields[static_cast<size_t>(field)]; }
    const QString& operator[](int field) const { return fields[static_cast<size_t>(field)]; }
    bool operator==(const AddressRecord&) const = default;

    // A row whose registered name is empty ends a record table.
    bool isEndOfTable() const { return fields[Torokumei].isEmpty(); }

    // The form's label of a field (as the Shift_JIS check names it); the
    // check mark has none and gets "チェック".
    static QString caption(int field);

    // The form's input limit in UTF-16 units: 100, the honorifics 20; 0 for
    // the check mark, which the form never edits.
    static int inputLimit(int field);

    static QString checkedMark() { return QStringLiteral("#C"); }
};

} // namespace morvik
