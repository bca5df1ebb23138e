#pragma once

// The record fields of the address form in the order of the data files'
// records: the addressee's seventeen fields 登録名 to 備考２ (the check mark of
// the address list is not a form field) and the sender's ten fields 登録名 to
// その他 ２.

#include "app/AddressFormFields.h"

#include <array>

namespace morvik::FormFieldOrder {

using Field = QString AddressFormFields::*;

inline constexpr std::array<Field, 17> Addressee = {
    &AddressFormFields::Torokumei, &AddressFormFields::Yubin,   &AddressFormFields::Jusho1,
    &AddressFormFields::Jusho2,    &AddressFormFields::Kaisha1, &AddressFormFields::Kaisha2,
    &AddressFormFields::Mibun,     &AddressFormFields::Namae,   &AddressFormFields::Keisho,
    &AddressFormFields::Renmei1,   &AddressFormFields::Keisho1, &AddressFormFields::Renmei2,
    &AddressFormFields::Keisho2,   &AddressFormFields::Renmei3, &AddressFormFields::Keisho3,
    &AddressFormFields::Bikou1,    &AddressFormFields::Bikou2};

inline constexpr std::array<Field, 10> Sender = {
    &AddressFormFields::Torokumei, &AddressFormFields::Yubin,   &AddressFormFields::Jusho1,
    &AddressFormFields::Jusho2,    &AddressFormFields::Kaisha1, &AddressFormFields::Kaisha2,
    &AddressFormFields::Mibun,     &AddressFormFields::Namae,   &AddressFormFields::Sonota1,
    &AddressFormFields::Sonota2};

} // namespace morvik::FormFieldOrder
