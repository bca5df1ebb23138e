#pragma once

// One side of the address form's records — the addressee or the sender — as
// the file and record commands see it: the side's two tables, its page, its
// file path and empty-file mark, and what sets the sides apart (record type,
// field order, registry names, the addressee's page-to-row map). The record
// routines are written once over this and run for whichever side is edited.

#include "app/AddressFormControls.h"
#include "app/AddressFormFields.h"
#include "app/AddressFormTables.h"
#include "app/FormFieldOrder.h"
#include "data/AddressRecordTable.h"
#include "data/DataFileFormat.h"
#include "data/DataFileReader.h"
#include "data/RecordCommands.h"
#include "data/SenderRecordTable.h"

#include <QComboBox>
#include <QString>

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace morvik {

template <class Record> struct AddressFormSideTraits;

// An honorific combo and the field it fills; a read puts its first entry back.
using HonorificBox = std::pair<QComboBox* AddressFormControls::*, QString AddressFormFields::*>;

template <> struct AddressFormSideTraits<AddressRecord> {
    using RecordTableType = AddressRecordTable;
    static constexpr int Index = 0;  // FormFields.SwitchNumber of the side
    static constexpr DataSide Side = DataSide::Address;
    // The check mark of the address list is no form field: commands keep it.
    static constexpr int FormFieldCount = AddressRecord::CheckMark;
    static constexpr const auto& FieldOrder = FormFieldOrder::Addressee;
    static constexpr std::array<HonorificBox, 4> Honorifics = {{
        {&AddressFormControls::Keisho, &AddressFormFields::Keisho},
        {&AddressFormControls::Keisho1, &AddressFormFields::Keisho1},
        {&AddressFormControls::Keisho2, &AddressFormFields::Keisho2},
        {&AddressFormControls::Keisho3, &AddressFormFields::Keisho3},
    }};
    // Pages may be ordered apart from the file (the address list sorts them).
    static constexpr bool HasPageMap = true;
    static QString noun() { return QStringLiteral("宛先"); }
    static QString section() { return QStringLiteral("FileAtesaki"); }
    static QString recentList() { return QStringLiteral("Common\\RecentAte"); }
    // The page map changes only when the read gives records.
    static ReadResult read(const QString& path, DataEncoding encoding, RecordTableType& pages, RecordTableType& file,
                           PageToRowMap& pageToRow)
    {
        PageToRowMap map = pageToRow;
        const ReadResult result = DataFileReader::readAddressFile(path, encoding, pages, file, map);
        if (result.ok() && result.recordCount > 0)
            pageToRow = map;
        return result;
    }
};

template <> struct AddressFormSideTraits<SenderRecord> {
    using RecordTableType = SenderRecordTable;
    static constexpr int Index = 1;
    static constexpr DataSide Side = DataSide::Sender;
    static constexpr int FormFieldCount = SenderRecord::FieldCount;
    static constexpr const auto& FieldOrder = FormFieldOrder::Sender;
    static constexpr std::array<HonorificBox, 0> Honorifics = {};
    // Page p is file row p − 1.
    static constexpr bool HasPageMap = false;
    static QString noun() { return QStringLiteral("差出人"); }
    static QString section() { return QStringLiteral("FileSashidas"); }
    static QString recentList() { return QStringLiteral("Common\\RecentSashi"); }
    static ReadResult read(const QString& path, DataEncoding encoding, RecordTableType& pages, RecordTableType& file,
                           PageToRowMap&)
    {
        return DataFileReader::readSenderFile(path, encoding, pages, file);
    }
};

using AddresseeTraits = AddressFormSideTraits<AddressRecord>;
using SenderTraits = AddressFormSideTraits<SenderRecord>;

// References into the form's state for one side; cheap to pass by value.
template <class RecordType> struct AddressFormSide {
    using Record = RecordType;
    using Traits = AddressFormSideTraits<Record>;
    using Table = typename Traits::RecordTableType;

    Table& pageTable;             // page order
    Table& fileTable;             // file order
    PageToRowMap& pageToRow;      // used by a side with a page map only
    int& page;                    // the side's current page (1-based)
    int& fileEmpty;               // 1 while the side's file holds no record
    QString& path;

    void emptyTables() const
    {
        pageTable.clear();
        fileTable.clear();
    }

    int pageCount() const { return pageTable.count(); }
    int fileCount() const { return fileTable.count(); }

    // The 0-based file row of page `p` of a file holding `records` records,
    // −1 when it names none.
    int fileRowOfPage(int p, int records) const
    {
        if constexpr (Traits::HasPageMap)
            return RecordCommands::fileRow(pageToRow, p, records);
        else
            return p >= 1 && p <= records ? p - 1 : -1;
    }

    // After a write: the page table as the read-back will give it (file
    // order, pages mapping to themselves).
    void pagesFollowFile() const
    {
        if constexpr (Traits::HasPageMap) {
            pageTable = fileTable;
            resetPageMap();
        }
    }

    void resetPageMap() const
    {
        if constexpr (Traits::HasPageMap)
            resetPageToRowMap(pageToRow);
    }

    // The form's fields of `from` into `to`; what is no form field stays.
    static void copyFormFields(const Record& from, Record& to)
    {
        std::copy_n(from.fields.begin(), Traits::FormFieldCount, to.fields.begin());
    }
};

} // namespace morvik
