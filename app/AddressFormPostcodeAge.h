#pragma once

#include <QDate>
#include <QString>

namespace morvik {

// The age check of the converted postcode tables: once a month the form offers
// to download them again.
class AddressFormPostcodeAge {
public:
    static inline const QString AddressTableName = QStringLiteral("MVUNIJUSHO.CSV");
    static inline const QString BusinessTableName = QStringLiteral("MVUNIJIGYO.CSV");

    // year × 100 + month.
    static int monthNumber(const QDate& date);

    // The month number of a table's last write in local time, or 0 when the
    // file does not exist (a missing table never asks for an update).
    static int tableMonth(const QString& folder, const QString& name);

    // True when at least one existing table was written before the month of
    // `today`. An empty folder (no Documents folder) checks nothing.
    static bool outdated(const QString& documentsFolder, const QDate& today);
};

} // namespace morvik
