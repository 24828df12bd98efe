/*
 * Keeps a per-thread stack of books, linked through _outer, in which notes about where values were
 * written are stored and looked up. Only the innermost open book is used, so books must close in
 * reverse order of opening.
 */
#include "engine/core/Origins.h"

#include <utility>

namespace Engine {
namespace {

thread_local OriginBook* openBook = nullptr;

}  // namespace

OriginBook::OriginBook() : _outer(std::exchange(openBook, this)) {}

OriginBook::~OriginBook() {
    openBook = _outer;
}

void OriginBook::Note(const void* value, const std::type_info& type, const Origin& origin) {
    if (!openBook) return;
    if (origin.file) {
        // The type is part of the key because a struct and its first field share an address.
        openBook->_origins[{value, type}] = origin;
    } else {
        openBook->_origins.erase({value, type});  // what an earlier value at this address noted
    }
}

void OriginBook::Forget(const void* value, std::size_t size) {
    if (!openBook) return;
    auto& origins = openBook->_origins;
    const auto* begin = static_cast<const char*>(value);
    // This may land amid several notes for the same address, since void sorts anywhere among the
    // types; the loop below steps back to the first.
    auto note = origins.lower_bound({begin, typeid(void)});
    while (note != origins.begin() && std::prev(note)->first.first == begin) --note;
    while (note != origins.end() && static_cast<const char*>(note->first.first) < begin + size) {
        note = origins.erase(note);
    }
}

Origin OriginBook::Find(const void* value, const std::type_info& type) {
    if (!openBook) return {};
    const auto found = openBook->_origins.find({value, type});
    return found == openBook->_origins.end() ? Origin() : found->second;
}

}  // namespace Engine
