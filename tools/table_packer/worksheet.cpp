/*
 * Splits CSV text into rows of cells and finds cells by column name. The constructor parses
 * everything at once and trims the end; after that the lines don't change, and a Row is just a
 * pointer to the sheet with an index. Place words the position for every error, so zero-based
 * indexes stay inside and users see spreadsheet rows.
 */
#include "table_packer/worksheet.h"

#include <fmt/core.h>

#include "table_packer/db_keys.h"

namespace Ostrel {
namespace {

// Some spreadsheet programs start their files with this.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Worksheet::Worksheet(std::string fileName, std::string_view csv) : fileName(std::move(fileName)) {
  if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());
  Parse(csv);
  // The header's own id cell is not empty, so the loop below stops there at the latest and lines
  // keeps at least one row. It drops the empty row that a final newline leaves behind, along with
  // rows that have no id.
  const size_t id = ColumnIndex(DBKeys::id);
  while (lines.back().size() <= id || lines.back()[id].empty()) lines.pop_back();
}

Worksheet Worksheet::Open(const Path& folder, const std::string& sheetName) {
  const std::string fileName = sheetName + ".csv";
  const auto csv = ReadFile(folder / fileName);
  if (!csv) throw TableError(fmt::format("cannot read {}", (folder / fileName).string()));
  return {fileName, *csv};
}

void Worksheet::Parse(std::string_view csv) {
  lines.emplace_back(1);
  bool quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    // Inside quotes a doubled quotation mark is one literal mark: "a ""b""" gives a "b". The extra
    // i++ skips its second half. This must be tested before the next branch, which would take the
    // first mark as the closing one.
    if (quoted && csv.substr(i, 2) == "\"\"") {
      lines.back().back() += csv[i++];
    } else if (csv[i] == '"' && (quoted || lines.back().back().empty())) {
      quoted = !quoted;
    } else if (!quoted && csv[i] == ',') {
      lines.back().emplace_back();
    } else if (!quoted && csv[i] == '\n') {
      lines.emplace_back(1);
    } else if (quoted || csv[i] != '\r') {
      lines.back().back() += csv[i];
    }
  }
  // The column is given as a number counted from one, as the text ran out before the cell could be
  // matched to a name.
  if (quoted) {
    const std::string column = std::to_string(lines.back().size());
    throw TableError(Place(lines.size() - 1, column) + ": a quotation mark is never closed");
  }
}

std::vector<Worksheet::Row> Worksheet::Rows() const {
  std::vector<Row> rows;
  for (size_t index = 1; index < lines.size(); ++index) rows.push_back({this, index});
  return rows;
}

Cell Worksheet::Row::operator[](std::string_view column) const {
  const std::vector<std::string>& cells = sheet->lines[index];
  const size_t position = sheet->ColumnIndex(column);
  const std::string place = sheet->Place(index, column);
  if (position >= cells.size()) throw TableError(place + ": the row has no such cell");
  return {cells[position], place};
}

void Worksheet::FailMissingRow(std::string_view column, std::string_view reason) const {
  // Points just past the end: with a header and three rows, lines.size() is 4 and the message says
  // row 5.
  throw TableError(fmt::format("{}: {}", Place(lines.size(), column), reason));
}

// Rows are numbered as a spreadsheet program shows them: the header is row 1.
std::string Worksheet::Place(size_t row, std::string_view column) const {
  return fmt::format("{}, row {}, column {}", fileName, row + 1, column);
}

size_t Worksheet::ColumnIndex(std::string_view column) const {
  const auto found = std::ranges::find(lines.front(), column);
  if (found == lines.front().end()) throw TableError(Place(0, column) + ": the column is missing");
  return found - lines.front().begin();
}

}  // namespace Ostrel
