#include "LevelFile.h"

#include "levels/LevelText.h"

#include <filesystem>
#include <fstream>

std::optional<OwnedLevel> LevelFile::load(const std::string& path, std::vector<std::string>& errors) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        errors.push_back(path + ": is a folder, not a level file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    // One byte more than a level text may have, so that a larger file (or an endless one such
    // as a device) is read no further and still refused as too large.
    std::string text(kLevelTextMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        errors.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLevelTextMaxBytes) {
        errors.push_back(path + ": larger than " + std::to_string(kLevelTextMaxBytes) +
                         " bytes; a level file is a short text");
        return std::nullopt;
    }
    LevelTextResult parsed = parseLevelText(text);
    for (const LevelTextError& e : parsed.errors) {
        errors.push_back(path + (e.line > 0 ? ":" + std::to_string(e.line) : std::string()) + ": " + e.message);
    }
    return std::move(parsed.level);
}
