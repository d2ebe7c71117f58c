#pragma once
// Fields and lines of the semicolon-separated values file shared with spreadsheets.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zenta {

// A text field as written: between double quotes, each inner double quote
// doubled, when it holds a semicolon or a double quote; unchanged otherwise.
std::string CampoCsv(std::string_view texto);

// Splits one line at the semicolons outside double quotes. A double quote
// opens a quoted part that the next lone double quote closes; inside it two
// double quotes in a row stand for one. Quotes are not part of the field.
// At most `maximo` fields are made: the rest of the line is not needed and
// is not split (a line of a million semicolons would otherwise take a
// million strings).
std::vector<std::string> DividirCampos(std::string_view linea,
                                       std::size_t maximo = std::numeric_limits<std::size_t>::max());

// The file's lines as UTF-8 text. The bytes are UTF-8 when they begin with
// its byte-order mark, or when they are valid UTF-8 and hold a byte of 0x80
// or above (as spreadsheets save without the mark); Windows-1252 otherwise.
// Characters of a UTF-8 file without a Windows-1252 byte become "?", as they
// would in any file the program writes. Lines end in
// CR LF, a lone CR or a lone LF; a line end at the very end adds no line.
std::vector<std::string> LineasCsv(std::string_view bytes);

} // namespace zenta
