#pragma once
// A layout file read once and kept, from which fresh copies of any of its named widgets (with
// everything inside them) are built on demand. A screen that repeats a template, such as the
// pages of a map cut from a few page designs, builds each copy from it instead of reading the
// file again.
#include "core/Ref.h"
#include "ui/Widget.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace loom::ui {

class LayoutTemplate : public Ref {
public:
    // Null, with one log line, when the file is missing or is not a layout.
    static LayoutTemplate* create(const std::string& path);
    bool init(const std::string& path);

    // A new widget tree built from the first widget of that name (depth first, the root
    // included), autoreleased; null when the layout has no such widget.
    Widget* createWidget(const std::string& name) const;
    bool hasWidget(const std::string& name) const;
    const std::string& getPath() const { return _path; }

    LayoutTemplate();
    ~LayoutTemplate() override;

private:
    const nlohmann::json* find(const std::string& name) const;

    std::string _path;
    std::unique_ptr<nlohmann::json> _root;
};

} // namespace loom::ui
