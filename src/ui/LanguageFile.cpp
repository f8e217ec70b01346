/*
 * Turns the text of a language file into a key/value table and fills numbered placeholders in
 * texts. ParseLanguageFile cuts the text into lines, trims both halves of a pair and unescapes the
 * value. FormatComposite scans its format once from left to right and gives either the complete
 * result or the format unchanged. Both work on UTF-8 bytes, and whole characters matter only for
 * trimming and for padding widths.
 */
#include "ui/LanguageFile.h"

#include <cstdint>
#include <optional>
#include <set>

#include "platform/Log.h"

namespace zorbel {
namespace {

// Unicode white space: the texts are written by hand in editors that happily
// leave an ideographic or no-break space at a line end.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Decodes the UTF-8 sequence of `len` bytes at `s`; nullopt when it is not one.
std::optional<char32_t> Decode(std::string_view s) {
    // Read as unsigned: where char is signed, a byte such as 0xE3 would be negative and pass the
    // test below 0x80. The view must hold at least one byte, which both loops in Trim ensure.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const size_t len = s.size();
    if (len == 1) {
        return b(0) < 0x80 ? std::optional<char32_t>(b(0)) : std::nullopt;
    }
    const unsigned char lead = b(0);
    char32_t c;
    if (len == 2 && (lead & 0xE0) == 0xC0) {
        c = lead & 0x1F;
    } else if (len == 3 && (lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
    } else if (len == 4 && (lead & 0xF8) == 0xF0) {
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E3 80 80 starts with 3, becomes 0xC0 and ends as
        // 0x3000, the ideographic space.
        c = (c << 6) | (b(i) & 0x3F);
    }
    return c;
}

// Gives 0 for a byte that cannot start a sequence, such as a continuation byte; Trim stops there.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Removes whole characters, not bytes: "à" is C3 A0, and a bytewise test would take its last byte
// for a no-break space. Bytes that do not decode end the trimming on their side and stay in the
// text.
std::string_view Trim(std::string_view s) {
    while (!s.empty()) {
        const size_t len = SequenceLength(static_cast<unsigned char>(s.front()));
        if (len == 0 || len > s.size()) break;
        const auto c = Decode(s.substr(0, len));
        if (!c || !IsWhiteSpace(*c)) break;
        s.remove_prefix(len);
    }
    while (!s.empty()) {
        // Step back over continuation bytes to the start of the last character.
        size_t start = s.size() - 1;
        // Goes back to a tail of four bytes at most, the longest sequence Decode accepts.
        while (start > 0 && s.size() - start < 4 &&
               (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
            --start;
        }
        const auto c = Decode(s.substr(start));
        if (!c || !IsWhiteSpace(*c)) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

// Backslash + n is the only escape; every other backslash stays as it is.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Two backslashes followed by n give one backslash and a line feed, since the first is not
        // followed by n. A backslash at the very end is kept.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Counts the bytes that are not continuation bytes, so "é" in two bytes is one character, while a
// separate combining mark counts as its own.
size_t CountCharacters(std::string_view s) {
    size_t count = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Larger numbers are refused: no text needs them, and a width of millions
// would only be a way to exhaust memory.
constexpr int64_t kNumberLimit = 1'000'000;

}  // namespace

bool ParseLanguageFile(std::string_view text, std::map<std::string, std::string>& table) {
    // Holds the keys of this call only, so a key already in the table from elsewhere is
    // overwritten rather than reported. The transparent comparison lets find take a string_view.
    std::set<std::string, std::less<>> seen;
    size_t lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        // For a last line without a line feed this becomes size + 1, which ends the loop.
        pos = end + 1;
        // Counted before lines are skipped, so the logged number matches the line in the file.
        ++lineNumber;

        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // A line that begins with "=" has the empty key, and a second such line is a repeat like
        // any other.
        const std::string_view key = Trim(line.substr(0, eq));
        if (seen.find(key) != seen.end()) {
            LogError("language file: key \"" + std::string(key) + "\" given again at line " +
                     std::to_string(lineNumber) + "; the rest of the file is not loaded");
            return false;
        }
        seen.emplace(key);
        // Trimming comes before unescaping, so a line feed written as an escape at the end of a
        // value survives.
        table[std::string(key)] = Unescape(Trim(line.substr(eq + 1)));
    }
    return true;
}

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    const auto malformed = [&](size_t at) {
        LogError("text format: malformed at character " + std::to_string(at + 1) + " of \"" +
                 std::string(format) + "\"; shown unformatted");
        return std::string(format);
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    const size_t n = format.size();
    const auto skipBlanks = [&] {
        while (i < n && format[i] == ' ') ++i;
    };
    // On success i stands behind the last digit, on failure at the offending character, so the
    // caller can report it.
    const auto readNumber = [&](int64_t& value) {
        if (i >= n || !isDigit(format[i])) return false;
        value = 0;
        while (i < n && isDigit(format[i])) {
            value = value * 10 + (format[i] - '0');
            // Checked after each digit, so the value never passes 9,999,999 and cannot overflow:
            // 999999 is accepted, 1000000 is refused at its seventh digit.
            if (value >= kNumberLimit) return false;
            ++i;
        }
        return true;
    };

    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return malformed(i);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        // Kept for the error report: when the format ends inside a placeholder, the opening brace
        // is the place to name.
        const size_t start = i;
        ++i;
        int64_t index = 0;
        // The number must follow the brace directly: "{ 0}" is malformed, while "{0 , -5 }" is
        // accepted.
        if (!readNumber(index)) return malformed(i);
        skipBlanks();
        int64_t width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            skipBlanks();
            const bool left = i < n && format[i] == '-';
            if (left) ++i;
            if (!readNumber(width)) return malformed(i);
            if (left) width = -width;
            skipBlanks();
        }
        if (i < n && format[i] == ':') {
            // A format for numbers or dates; the arguments are texts already.
            while (i < n && format[i] != '}' && format[i] != '{') ++i;
        }
        if (i >= n || format[i] != '}') return malformed(i < n ? i : start);
        ++i;

        if (index >= static_cast<int64_t>(args.size())) {
            LogError("text format: \"" + std::string(format) + "\" names argument " +
                     std::to_string(index) + " but gets " + std::to_string(args.size()) +
                     " argument(s); shown unformatted");
            return std::string(format);
        }
        const std::string& arg = args[static_cast<size_t>(index)];
        const int64_t length = static_cast<int64_t>(CountCharacters(arg));
        // For "ab", width 5 puts three blanks before it and width -5 three after it. Width 1 gives
        // a pad of -1, so the text is neither padded nor cut.
        const int64_t pad = (width < 0 ? -width : width) - length;
        if (width > 0 && pad > 0) out.append(static_cast<size_t>(pad), ' ');
        // The argument is copied without being scanned, so braces in it stay as they are.
        out += arg;
        if (width < 0 && pad > 0) out.append(static_cast<size_t>(pad), ' ');
    }
    return out;
}

}  // namespace zorbel
