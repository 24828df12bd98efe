#pragma once

#include <map>
#include <typeindex>

#include "engine/core/Data.h"

namespace Engine {

/// While one is open, reading content notes where each described value and each of its fields was written, so that a
/// check across records can name the record at fault. Only the packer opens one: only its content has origins. A note
/// holds for as long as the value read lives.
class OriginBook {
public:
    OriginBook();
    OriginBook(const OriginBook&) = delete;
    OriginBook& operator=(const OriginBook&) = delete;
    ~OriginBook();

    /// Does nothing while no book is open.
    static void Note(const void* value, const std::type_info& type, const Origin& origin);
    static Origin Find(const void* value, const std::type_info& type);
    /// Drops the notes of the `size` bytes from `value` on: a value that lived there before and noted where its fields
    /// were written must not lend that place to a new value that leaves them out.
    static void Forget(const void* value, std::size_t size);

private:
    std::map<std::pair<const void*, std::type_index>, Origin> _origins;
    OriginBook* _outer;
};

/// Where a record, a part of one or a field was written; empty outside the packer and for what content did not write.
template <class T>
Origin OriginOf(const T& value) {
    if constexpr (std::is_polymorphic_v<T>) {
        return OriginBook::Find(dynamic_cast<const void*>(&value), typeid(value));
    } else {
        return OriginBook::Find(&value, typeid(T));
    }
}

}  // namespace Engine
