/*
 * Copies the form's fields into an address record in FormFieldOrder's order for the current side.
 * Record slot i takes the field that the order's entry i points to.
 */
#include "app/AddressFormCopy.h"

#include "app/FormFieldOrder.h"

namespace morvik {

namespace {

template <std::size_t N>
void takeInOrder(const std::array<FormFieldOrder::Field, N>& order, const AddressFormFields& f,
                 AddressRecord& b)
{
    for (std::size_t i = 0; i < N; ++i)
        b[i] = f.*order[i];
}

} // namespace

void AddressFormCopy::take(const AddressFormFields& f, AddressRecord& b)
{
    if (f.SwitchNumber == 0) {
        takeInOrder(FormFieldOrder::Addressee, f, b);
    } else if (f.SwitchNumber == 1) {
        takeInOrder(FormFieldOrder::Sender, f, b);
    } else {
        // No side: only the fields both sides share.
        for (std::size_t i = 0; i < 8; ++i)
            b[i] = f.*FormFieldOrder::Addressee[i];
    }
}

} // namespace morvik
