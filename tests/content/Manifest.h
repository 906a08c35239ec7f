// Reads the content inventory (content/manifest/*.txt) into entries, expanding `{a..b}` and
// `{x,y,z}` groups. See content/manifest/README.md for the line kinds.
#pragma once

#include <string>
#include <vector>

namespace contentcheck {

struct ManifestEntry {
    std::string where;                // "file.txt:12" for messages
    std::string kind;                 // first word of the line
    std::vector<std::string> args;    // positional arguments (options removed)
    std::vector<std::pair<std::string, std::string>> options;  // key=value tokens

    std::string option(const std::string& key) const;  // "" when absent
    bool hasOption(const std::string& key) const;
};

struct ManifestParse {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errors;  // malformed lines
};

// Parses the text of one manifest file.
ManifestParse parseManifest(const std::string& text, const std::string& fileName);

// Reads every *.txt of a folder, in name order.
ManifestParse readManifestFolder(const std::string& folder);

// Splits a line into tokens; double quotes keep spaces inside one token.
std::vector<std::string> tokenize(const std::string& line, std::string* error);

// Expands the brace groups of a token list; all groups on one line expand together.
std::vector<std::vector<std::string>> expandLine(const std::vector<std::string>& tokens, std::string* error);

} // namespace contentcheck
