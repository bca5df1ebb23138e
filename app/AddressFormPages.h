#pragma once

namespace morvik {

// Page state of the address form.
struct AddressFormPages {
    // One count for both sides: the records of the data file read last.
    int RecordCount = 0;
    // The sender count, kept while the addressee file is read for printing
    // both sides together.
    int SavedRecordCount = 0;
    int AddressPage = 1;
    int SenderPage = 1;
    int RegisteredNameIndex = 0;  // entry of the registered-name list, page − 1
    int ZeroZipMessage = 0;       // the zero-postcode hint has been shown
};

} // namespace morvik
