/*
 * Collects named pictures, packs them into one sheet and writes that sheet with an XML property
 * list saying where each one lies. Frames wait in a map until the write, which works in passes:
 * place them by height, paint them at the places found, then describe them in name order. Output
 * starts only after the height check, so a sheet that is too tall leaves no files behind. The
 * escaping helper also serves the sound table.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace contentgen {

// Looks at each input character once, so the ampersand of an entity just added is not escaped
// again.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A name added twice keeps only the later picture.
void SpriteSheet::add(const std::string& name, Canvas canvas) { _frames.insert_or_assign(name, std::move(canvas)); }

bool SpriteSheet::write(Output& out, const std::string& plistPath, const std::string& group, int maxWidth) const {
    // Points into the frame map instead of copying pictures, which holds because this const method
    // leaves the map unchanged.
    struct Placed {
        const std::string* name;
        const Canvas* canvas;
        int x = 0, y = 0;
    };
    std::vector<Placed> order;
    for (const auto& [name, canvas] : _frames) order.push_back({&name, &canvas});
    // Shelf packing, tallest first; ties by name so the layout never depends on anything else.
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed& a, const Placed& b) { return a.canvas->height() > b.canvas->height(); });
    const int pad = 2;
    int x = pad, y = pad, shelf = 0, usedWidth = 0;
    for (Placed& p : order) {
        // The right margin counts too: at 1024, a frame 100 wide still fits at x 922 (922 + 100 +
        // 2 = 1024) but starts a new shelf at 923.
        if (x + p.canvas->width() + pad > maxWidth) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += p.canvas->width() + pad;
        usedWidth = std::max(usedWidth, x);
        shelf = std::max(shelf, p.canvas->height());
    }
    int height = y + shelf + pad;
    // Checking before rounding is enough: 4096 is itself one of the sizes roundUp gives, so a
    // height that passes cannot round beyond it.
    if (height > 4096) {
        std::fprintf(stderr, "contentgen: %s does not fit\n", plistPath.c_str());
        return false;
    }
    // Doubles from 64 until the value fits: 300 becomes 512, and a sheet with no frames still gets
    // 64 x 64.
    auto roundUp = [](int v) {
        int p = 64;
        while (p < v) p *= 2;
        return p;
    };
    Canvas sheet(roundUp(usedWidth), roundUp(height));
    for (const Placed& p : order) sheet.paint(*p.canvas, p.x, p.y);

    std::string pngPath = plistPath.substr(0, plistPath.find_last_of('.')) + ".png";
    std::string pngName = pngPath.substr(pngPath.find_last_of('/') + 1);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    std::vector<const Placed*> byName;
    for (const Placed& p : order) byName.push_back(&p);
    std::sort(byName.begin(), byName.end(), [](const Placed* a, const Placed* b) { return *a->name < *b->name; });
    // Holds only lines made of numbers; names can be of any length and go straight into the
    // string.
    char buf[256];
    for (const Placed* p : byName) {
        int w = p->canvas->width(), h = p->canvas->height();
        xml += "    <key>" + xmlEscape(*p->name) + "</key>\n    <dict>\n";
        std::snprintf(buf, sizeof buf, "      <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n", p->x, p->y, w, h);
        xml += buf;
        // Frames are stored whole and upright, hence the zero offset and a colour rectangle as
        // large as the source.
        xml += "      <key>offset</key><string>{0,0}</string>\n      <key>rotated</key><false/>\n";
        std::snprintf(buf, sizeof buf, "      <key>sourceColorRect</key><string>{{0,0},{%d,%d}}</string>\n", w, h);
        xml += buf;
        std::snprintf(buf, sizeof buf, "      <key>sourceSize</key><string>{%d,%d}</string>\n    </dict>\n", w, h);
        xml += buf;
        out.show(group, *p->name, *p->canvas);
    }
    xml += "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n";
    std::snprintf(buf, sizeof buf, "    <key>size</key><string>{%d,%d}</string>\n", sheet.width(), sheet.height());
    xml += buf;
    xml += "    <key>textureFileName</key><string>" + xmlEscape(pngName) + "</string>\n  </dict>\n</dict>\n</plist>\n";
    out.writePng(pngPath, sheet);
    out.writeText(plistPath, xml);
    return true;
}

} // namespace contentgen
