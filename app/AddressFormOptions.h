#pragma once

namespace morvik {

// The operation options of the address form (Common values) and the flags of
// the address list that steer printing and paging.
struct AddressFormOptions {
    int TsuikaGoShinki = 0;
    int DirtyWarning = 1;
    int TsuikaMessage = 1;
    int UwagakiMessage = 1;
    int SakujoMessage = 1;
    int TorokumeiTensha = 1;
    int SideTorokumeiTensha = 6;  // "A TorokumeiTensha" or "S TorokumeiTensha" by mode
    int FileBackup = 1;

    int PageRenumbered = 0;  // pages follow the address list's order
    int PrintSelected = 0;   // print the records checked in the address list
    int ListOpen = 0;
    int ListChanged = 0;
};

} // namespace morvik
