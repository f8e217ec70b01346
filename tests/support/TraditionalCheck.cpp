/*
 * Writes the texts one to a line into a temporary file, runs opencc over it and compares input and
 * output line by line. The pairing rests on each text taking exactly one line, which OneLine
 * ensures.
 */
#include "support/TraditionalCheck.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace zorbel::testing {

namespace {

// One text a line: line feeds inside a text travel as the two characters \n.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

std::vector<std::string> TextsWithSimplifiedCharacters(const std::vector<std::string>& texts) {
    TempFolder folder;
    const auto in = folder / "in.txt";
    const auto out = folder / "out.txt";
    {
        // The inner block closes the file, so that everything is on disk before opencc reads it.
        std::ofstream file(in, std::ios::binary);
        for (const std::string& t : texts) file << OneLine(t) << '\n';
    }
    const std::string command =
        "opencc -c s2tw.json -i '" + in.string() + "' -o '" + out.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        return {"opencc could not be run (package opencc): " + command};
    }
    std::ifstream converted(out, std::ios::binary);
    std::vector<std::string> found;
    std::string line;
    for (const std::string& t : texts) {
        // Reported once, then the loop ends: the remaining texts have no line to be compared with.
        if (!std::getline(converted, line)) {
            found.push_back("opencc gave fewer lines than it was given");
            break;
        }
        // Compared in the escaped form, since that is what opencc was given.
        if (line != OneLine(t)) found.push_back(OneLine(t) + " -> " + line);
    }
    return found;
}

}  // namespace zorbel::testing
