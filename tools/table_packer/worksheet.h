#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/os/files.h"
#include "table_packer/cell.h"

namespace Ostrel {

// A CSV file whose first row names the columns. One of them must be "id".
class Worksheet {
 public:
  // Good for as long as its worksheet is.
  struct Row {
    const Worksheet* sheet;
    size_t index;

    // Throws a TableError when there is no such column, or the row stops short of it.
    Cell operator[](std::string_view column) const;
  };

  Worksheet(std::string fileName, std::string_view csv);
  // Reads "<sheetName>.csv".
  static Worksheet Open(const Path& folder, const std::string& sheetName);

  // All but the header, down to the last row that has an id.
  std::vector<Row> Rows() const;

  // For a row that should be there and is not.
  [[noreturn]] void FailMissingRow(std::string_view column, std::string_view reason) const;

 private:
  std::string Place(size_t row, std::string_view column) const;
  size_t ColumnIndex(std::string_view column) const;
  void Parse(std::string_view csv);

  std::string fileName;
  std::vector<std::vector<std::string>> lines;
};

}  // namespace Ostrel
