/*
 * Keeps the generation counters by which a Lifetime tells whether its target still exists. A
 * Tracked borrows a cell, raises its number on expiry and hands it back for reuse. The number is
 * never reset, so old references don't match the cell's next owner.
 */
#include "engine/core/ref.h"

#include <deque>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Ostrel {
namespace {

struct Cells {
  // A deque, because growing at the end leaves the addresses of existing cells valid.
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> free;
};

// Never destroyed: references held in statics are still read while the process exits.
Cells& TheCells() {
  static union Holder {
    Holder() : cells() {}
    ~Holder() {}
    Cells cells;
  } holder;
  return holder.cells;
}

}  // namespace

Tracked::Tracked() {
  Cells& cells = TheCells();
  if (cells.free.empty()) {
    cell = &cells.all.emplace_back(0);
  } else {
    cell = cells.free.back();
    cells.free.pop_back();
  }
}

Tracked::~Tracked() {
  Expire();
  TheCells().free.push_back(cell);
}

void ThrowEmptyRef(const char* where) {
  std::string_view type = where;
  // Cuts the type out of the function signature: "[with T = Door]" gives "Door". Without the
  // marker the whole text is used.
  if (const auto start = type.find("T = "); start != std::string_view::npos) {
    type = type.substr(start + 4, type.rfind(']') - start - 4);
  }
  throw EmptyRefError(fmt::format("followed an empty reference to {}", type));
}

}  // namespace Ostrel
