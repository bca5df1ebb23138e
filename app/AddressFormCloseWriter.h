#pragma once

#include "app/AddressFormFields.h"
#include "data/AddressRecordTable.h"

#include <QString>


namespace platform {
class Registry;
}

namespace morvik {

// What the address form writes when its window goes: the mode, the data-file
// paths and pages and the values of the current size, so the next showing
// comes back where the user left.
class AddressFormCloseWriter {
public:
    struct Input {
        explicit Input(const AddressFormFields& f) : fields(f) {}
        const AddressFormFields& fields;
        int fileSakuseiKeiken = 0;
        int labelMode = 0;
        QString freeSizeOrder;      // "!" followed by the free sizes' key characters
        QString layoutSection;      // the current layout's section
        int addressPage = 1;
        int senderPage = 1;
        int pageRenumbered = 0;
        const PageToRowMap* pageToRowMap = nullptr;
        int sideTorokumeiTensha = 6;
    };

    static void write(platform::Registry& store, const Input& in);

    // The section of a free size: "SizeFree" followed by character
    // (size − 18) of the order text; empty when the size is not a registered
    // free size (the order text has no character there).
    static QString freeSizeSection(int futoSize, const QString& freeSizeOrder);
};

} // namespace morvik
