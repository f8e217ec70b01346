#pragma once
// The language-file reader and the composite formatting that fills "{0}"-style
// placeholders of the texts.
//
// A language file is UTF-8 text, one "key = value" pair a line. Lines without
// "=" (blank, comment and heading lines) are skipped; the line is cut at its
// first "="; key and value lose white space at both ends (a CR before the LF
// goes with it); in the value the two characters backslash and n become a
// line feed. A key given twice in one file stops the loading at that line.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// Adds the pairs of `text` to `table` (the caller clears it first when the
// table is to hold one file only). A key already added from this same text
// stops the loading at its line: one error line naming the key and the line
// number (counted from 1) is logged, the pairs before it stay, and the result
// is false. Otherwise the result is true.
bool ParseLanguageFile(std::string_view text, std::map<std::string, std::string>& table);

// Fills the placeholders of `format` with `args`: "{n}" is argument n,
// "{n,w}" pads it with blanks to w characters on the left (w > 0) or on the
// right (w < 0), "{n:f}" ignores the format f (the arguments are texts
// already), "{{" and "}}" stand for single braces. A malformed format or an
// argument number without an argument logs one error line and yields the
// format text unchanged.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

}  // namespace zorbel
