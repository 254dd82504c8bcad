// Moves the small fields of a structure to and from their bits in a record, by a table.
#pragma once

#include "model/Bytes.h"

namespace tl58 {

template <typename Owner>
struct RecordField {
    Byte Owner::*Member;
    int Offset;
    Bits Place = kLowByte;
};

template <typename Owner, std::size_t N>
void LoadFields(Owner& owner, const RecordField<Owner> (&fields)[N], ConstBytes record) {
    for (const auto& field : fields)
        owner.*field.Member = static_cast<Byte>(field.Place.Get(record[field.Offset]));
}

// Bits that no field covers stay as they are.
template <typename Owner, std::size_t N>
void StoreFields(const Owner& owner, const RecordField<Owner> (&fields)[N], Bytes record) {
    for (const auto& field : fields)
        field.Place.Set(record[field.Offset], owner.*field.Member);
}

} // namespace tl58
