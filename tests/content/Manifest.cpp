/*
 * Turns inventory text into a flat list of entries for the checker. Each line loses its comment,
 * is split into tokens and is multiplied by its brace groups; every resulting token list becomes
 * an entry with a kind, plain arguments and key=value options. Faults are collected with file name
 * and line number, and the faulty line is skipped while reading goes on. Entries keep the order of
 * the text, which matters because some lines refer to the section line above them.
 */
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace contentcheck {

// The first match wins when a key is repeated. An absent key and an empty value both give "", and
// hasOption tells them apart.
std::string ManifestEntry::option(const std::string& key) const {
    for (const auto& [k, v] : options)
        if (k == key) return v;
    return {};
}

bool ManifestEntry::hasOption(const std::string& key) const {
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == key; });
}

// Quotes may open anywhere in a token and are dropped, so text="a b" gives the single token text=a
// b, and "" gives an empty token. The error is written only on a fault, so the caller must pass it
// in empty.
std::vector<std::string> tokenize(const std::string& line, std::string* error) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string tok;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') quoted = !quoted;
            else tok += line[i];
            ++i;
        }
        if (quoted && error) *error = "unclosed quote";
        tokens.push_back(tok);
    }
    return tokens;
}

namespace {

// The values of the first brace group of a token, or nothing when it has none.
bool braceValues(const std::string& tok, size_t& open, size_t& close, std::vector<std::string>& values,
                 std::string* error) {
    // False means either no group or a faulty one; only the error text tells which.
    open = tok.find('{');
    if (open == std::string::npos) return false;
    close = tok.find('}', open);
    if (close == std::string::npos) {
        if (error) *error = "unclosed brace in " + tok;
        return false;
    }
    std::string body = tok.substr(open + 1, close - open - 1);
    size_t dots = body.find("..");
    if (dots != std::string::npos) {
        int a = std::stoi(body.substr(0, dots)), b = std::stoi(body.substr(dots + 2));
        // Ranges run both ways with both ends included: 1..3 gives 1, 2, 3 and 3..1 gives 3, 2, 1.
        for (int v = a; a <= b ? v <= b : v >= b; v += a <= b ? 1 : -1) values.push_back(std::to_string(v));
    } else {
        std::stringstream ss(body);
        std::string item;
        while (std::getline(ss, item, ',')) values.push_back(item);
    }
    if (values.empty() && error) *error = "empty brace group in " + tok;
    return !values.empty();
}

} // namespace

// Groups on one line advance together instead of being combined: a{1..2} b{5,6} gives a1 b5 and a2
// b6. All groups must therefore have the same length.
std::vector<std::vector<std::string>> expandLine(const std::vector<std::string>& tokens, std::string* error) {
    size_t count = 1;
    bool any = false;
    for (const std::string& t : tokens) {
        size_t o, c;
        std::vector<std::string> values;
        if (!braceValues(t, o, c, values, error)) continue;
        if (any && values.size() != count) {
            if (error) *error = "brace groups of different lengths";
            return {};
        }
        any = true;
        count = values.size();
    }
    // Starts from full copies, so tokens without a group repeat unchanged on every line.
    std::vector<std::vector<std::string>> lines(count, tokens);
    if (!any) return lines;
    for (size_t ti = 0; ti < tokens.size(); ++ti) {
        size_t o, c;
        std::vector<std::string> values;
        // The first pass has already reported any fault, so no error is passed here.
        if (!braceValues(tokens[ti], o, c, values, nullptr)) continue;
        for (size_t k = 0; k < count; ++k)
            lines[k][ti] = tokens[ti].substr(0, o) + values[k] + tokens[ti].substr(c + 1);
    }
    return lines;
}

ManifestParse parseManifest(const std::string& text, const std::string& fileName) {
    ManifestParse result;
    std::stringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches the file.
        ++number;
        std::string where = fileName + ":" + std::to_string(number);
        size_t hash = line.find('#');
        // A '#' inside quotes is text, not a comment.
        if (hash != std::string::npos && std::count(line.begin(), line.begin() + static_cast<long>(hash), '"') % 2 == 0)
            line.erase(hash);
        std::string error;
        std::vector<std::string> tokens = tokenize(line, &error);
        // Also guarantees that toks[0] exists below, as expansion never changes the number of
        // tokens.
        if (tokens.empty()) continue;
        auto expanded = expandLine(tokens, &error);
        if (!error.empty()) {
            result.errors.push_back(where + ": " + error);
            continue;
        }
        for (const auto& toks : expanded) {
            ManifestEntry e;
            e.where = where;
            e.kind = toks[0];
            for (size_t i = 1; i < toks.size(); ++i) {
                size_t eq = toks[i].find('=');
                // Only letters may stand before the '=', so a.png=1 stays an argument. The test eq
                // > 0 is needed because all_of is true for an empty range, which would make "=x"
                // an option.
                bool isOption = eq != std::string::npos && eq > 0 &&
                                std::all_of(toks[i].begin(), toks[i].begin() + static_cast<long>(eq),
                                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
                if (isOption) e.options.emplace_back(toks[i].substr(0, eq), toks[i].substr(eq + 1));
                else e.args.push_back(toks[i]);
            }
            result.entries.push_back(std::move(e));
        }
    }
    return result;
}

ManifestParse readManifestFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code a missing folder does not throw: the loop runs zero times and the fault
    // is added to the errors below.
    for (const auto& f : fs::directory_iterator(folder, ec))
        if (f.path().extension() == ".txt") files.push_back(f.path());
    // Makes the order of entries independent of the file system.
    std::sort(files.begin(), files.end());
    ManifestParse all;
    if (ec) all.errors.push_back("cannot read " + folder + ": " + ec.message());
    for (const auto& f : files) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        ManifestParse one = parseManifest(ss.str(), f.filename().string());
        all.entries.insert(all.entries.end(), one.entries.begin(), one.entries.end());
        all.errors.insert(all.errors.end(), one.errors.begin(), one.errors.end());
    }
    return all;
}

} // namespace contentcheck
