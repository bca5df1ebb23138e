#pragma once

namespace morvik {

// Postcode-search options of the address form (Common values) and its own
// search flags.
struct AddressFormPostcodeOptions {
    int ZipFile = 0;             // 0 the address table, 1 the business table
    int ZipSearchSilent = 0;
    int TodofukenCut = 0;
    int TodofukenTokyoKuNoCut = 0;
    int TodofukenGunNoCut = 0;
    int SearchEnabled = 0;       // set when the form is shown and after every postcode edit
    // Set by every postcode edit and every data-file read, cleared by a search
    // that found something; while 0, F3 steps through the stored hits.
    int NewSearch = 0;
    int SearchRunning = 0;
    int SearchFound = 0;
    // Off when the system gives no Documents folder: the tables live there and
    // there is no other sound place to look for them.
    int TablesAvailable = 1;
};

} // namespace morvik
