#pragma once

#include <QString>
#include <array>

namespace morvik {

// One sender: 10 text fields in file order; fields 0 to 7 mean what they
// mean in AddressRecord. A sender has no check mark.
struct SenderRecord {
    static constexpr int FieldCount = 10;

    enum Field : int {
        Torokumei,
        Yubin,
        Jusho1,
        Jusho2,
        Kaisha1,
        Kaisha2,
        Mibun,
        Namae,
        Sonota1,   // other line 1
        Sonota2,   // other line 2
    };

    std::array<QString, FieldCount> fields{};

    QString& operator[](int field) { return fields[static_cast<size_t>(field)]; }
    const QString& operator[](int field) const { return fields[static_cast<size_t>(field)]; }
    bool operator==(const SenderRecord&) const = default;

    bool isEndOfTable() const { return fields[Torokumei].isEmpty(); }

    static QString caption(int field);

    // Every sender field takes 100 UTF-16 units in the form.
    static int inputLimit(int field) { return field >= 0 && field < FieldCount ? 100 : 0; }
};

} // namespace morvik
