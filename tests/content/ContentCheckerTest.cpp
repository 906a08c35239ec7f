// The checker itself: a small hand-made tree per case, and the fault it must name (or none).
#include "ContentChecker.h"
#include "Manifest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace contentcheck;

namespace {

// Just the part of a PNG that the checker reads: signature and header chunk.
std::string pngHeader(int w, int h) {
    // Holds no zero byte, so the plain literal gives all 8 signature bytes.
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length 8 has to be given: the literal starts with zero bytes, and without a count the
    // string would end at the first one and add nothing. It is the chunk length, 13 in big-endian
    // order, followed by the chunk type.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // Width and height go out as four bytes each, highest byte first, so 100 becomes 0, 0, 0, 100.
    // With the 16 bytes before them the header ends at byte 24.
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s;
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// Builds an emitter definition whose numeric keys all hold 10, so that the texture name is the
// only thing a case can vary. The texture is written as a string, after the numbers.
std::string emitterPlist(const std::string& texture) {
    std::string body;
    for (const char* k : {"maxParticles", "duration", "emitterType", "angle", "speed", "particleLifespan",
                          "startParticleSize", "finishParticleSize", "startColorRed", "startColorAlpha",
                          "finishColorAlpha", "blendFuncSource", "blendFuncDestination"})
        body += std::string("<key>") + k + "</key><real>10</real>";
    return plist(body + "<key>textureFileName</key><string>" + texture + "</string>");
}

// Writes one outer <e> per emitter. The fifth field inside it is also called <e>, so a search
// through all depths would find two per emitter; only the direct children of <effect> give the
// right count.
std::string dataXml(int loop, int emitters) {
    std::string s = "<effect loop=\"" + std::to_string(loop) + "\">";
    for (int i = 0; i < emitters; ++i) s += "<e><a>1</a><b>0</b><c>0</c><d>0</d><e>0</e><f>0</f><g>0</g><h>0</h><i>0</i></e>";
    return s + "</effect>";
}

// One frame, a.png, covers 10 x 10 from the top left corner. It fits in the 16 x 16 s.png of the
// shared tree but not in the 8 x 8 one of SheetFrameOutsideItsPicture.
const std::string kSheet = plist(
    "<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict></dict>"
    "<key>metadata</key><dict><key>textureFileName</key><string>s.png</string></dict>");

// Covers both ways to name a picture: b.png is a file, while a.png is only a frame of kSheet. The
// widget mark sits inside okBtn and num beside it, which the in= cases rely on. The text "12" lies
// within the ten glyphs that n.png holds from '0' on.
const std::string kLayout = R"({"format": "loom-layout", "designSize": [720, 1280], "root": {"kind": "Layout",
  "name": "root", "children": [{"kind": "Button", "name": "okBtn", "tag": 5, "normal": "b.png",
  "children": [{"kind": "ImageView", "name": "mark", "image": "a.png"}]},
  {"kind": "TextAtlas", "name": "num", "text": "12", "atlas": "n.png", "glyphWidth": 10, "glyphHeight": 20,
   "firstChar": "0"}]}})";

// One row of the table: the tree to write, as relative path to content, and the inventory text to
// run against it.
struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    const char* manifest;
    const char* expected;  // a piece of the one expected problem, "" for a sound tree
};

std::vector<Case> cases() {
    // A sound tree shared by the sheet, layout and widget cases, whose faults come from the
    // manifest text instead. It has no file a.png on purpose, as that name must be found as a
    // frame.
    std::map<std::string, std::string> ui = {{"l.json", kLayout}, {"b.png", pngHeader(4, 4)},
                                             {"n.png", pngHeader(100, 20)}, {"s.plist", kSheet},
                                             {"s.png", pngHeader(16, 16)}};
    // Each faulty row may break one thing only, because the test demands exactly one problem. For
    // the atlases, 105 / 10 leaves 5 pixels over, and 90 / 10 gives 9 glyphs where 10 are asked
    // for. Emitter files count from test1.plist, so two emitters need test1 and test2. The row
    // SceneNodeWithItsLayout writes no l.json and still expects no problem: a node line is about
    // the layout's name, not its file.
    return {
        {"FileThere", {{"a.png", pngHeader(2, 2)}}, "file a.png", ""},
        {"FileMissing", {}, "file a.png", "missing file a.png"},
        {"PictureOfWrongSize", {{"a.png", pngHeader(2, 3)}}, "picture a.png 2 2", "is 2 x 3"},
        {"SheetFrameThere", ui, "sheet s.plist\nframe a.png 10 10", ""},
        {"SheetFrameMissing", ui, "sheet s.plist\nframe b.png", "has no frame b.png"},
        {"SheetFrameOfWrongSize", ui, "sheet s.plist\nframe a.png 12 10", "is 10 x 10"},
        {"SheetFrameOutsideItsPicture", {{"s.plist", kSheet}, {"s.png", pngHeader(8, 8)}}, "sheet s.plist",
         "outside the sheet picture"},
        {"AtlasWholeGrid", {{"n.png", pngHeader(100, 20)}}, "atlas n.png 10 20 0 10", ""},
        {"AtlasNotAWholeGrid", {{"n.png", pngHeader(105, 20)}}, "atlas n.png 10 20 0", "not a whole grid"},
        {"AtlasTooFewGlyphs", {{"n.png", pngHeader(90, 20)}}, "atlas n.png 10 20 0 10", "fewer than 10"},
        {"WidgetThere", ui, "layout l.json 720 1280\nwidget mark ImageView in=okBtn\nwidget okBtn Button tag=5", ""},
        {"WidgetMissing", ui, "layout l.json 720 1280\nwidget cancelBtn Button", "missing widget \"cancelBtn\""},
        {"WidgetOfWrongKind", ui, "layout l.json 720 1280\nwidget okBtn ImageView", "is not a ImageView"},
        {"WidgetWithWrongTag", ui, "layout l.json 720 1280\nwidget okBtn Button tag=6", "does not have tag 6"},
        {"WidgetInWrongParent", ui, "layout l.json 720 1280\nwidget num TextAtlas in=okBtn", "is not inside"},
        {"LayoutOfWrongDesignSize", ui, "layout l.json 720 960", "is not designed for 720 x 960"},
        {"XmlKeyMissing", {{"c.xml", plist("<key>A</key><string>1</string>")}}, "plist c.xml\nintkey A\nkey B",
         "has no key B"},
        {"XmlKeyNotANumber", {{"c.xml", plist("<key>A</key><string>left</string>")}}, "plist c.xml\nintkey A",
         "is not an integer"},
        {"MusicKeyMissing", {{"m.xml", plist("")}}, "music m.xml\nsound 0 TouchButton", "has no key TouchButton"},
        {"MusicFileMissing", {{"m.xml", plist("<key>TouchButton</key><string>t.wav</string>")}},
         "music m.xml\nsound 0 TouchButton", "missing file t.wav"},
        {"ParticleSound",
         {{"particles/P/data.xml", dataXml(1, 2)}, {"particles/P/test1.plist", emitterPlist("t.png")},
          {"particles/P/test2.plist", emitterPlist("t.png")}, {"particles/P/t.png", pngHeader(8, 8)}},
         "particle P 2 1", ""},
        {"ParticleEmitterFileMissing",
         {{"particles/P/data.xml", dataXml(0, 2)}, {"particles/P/test1.plist", emitterPlist("t.png")},
          {"particles/P/t.png", pngHeader(8, 8)}},
         "particle P 1 0", "missing emitter definition particles/P/test2.plist"},
        {"ParticleTooFewEmitters",
         {{"particles/P/data.xml", dataXml(0, 1)}, {"particles/P/test1.plist", emitterPlist("t.png")},
          {"particles/P/t.png", pngHeader(8, 8)}},
         "particle P 3 0", "fewer than 3"},
        {"ParticleLoopFlagWrong",
         {{"particles/P/data.xml", dataXml(0, 1)}, {"particles/P/test1.plist", emitterPlist("t.png")},
          {"particles/P/t.png", pngHeader(8, 8)}},
         "particle P 1 1", "should loop"},
        {"EmitterTextureMissing", {{"e.plist", emitterPlist("gone.png")}}, "emitter e.plist", "missing texture"},
        {"SceneNodeWithItsLayout",
         {{"s.json", R"({"format": "loom-scene", "root": {"kind": "Node", "children": [{"kind": "Node", "tag": 7,
            "components": [{"kind": "GUIComponent", "name": "GUIComponent", "layout": "l.json"}]}]}})"}},
         "scene s.json\nnode tag=7 layout=l.json", ""},
        {"SceneNodeMissing", {{"s.json", R"({"format": "loom-scene", "root": {"kind": "Node"}})"}},
         "scene s.json\nnode tag=7", "no node with tag 7"},
    };
}

} // namespace

class CheckerCase : public ::testing::TestWithParam<Case> {
protected:
    // Writes the files of the case before the test body runs. Parent folders come first, since
    // opening a stream does not create them.
    void SetUp() override {
        for (const auto& [path, text] : GetParam().files) {
            fs::create_directories((_root / path).parent_path());
            // Binary mode keeps the line feeds in the PNG signature as they are on every platform.
            // The temporary stream closes at the end of the statement, so the content is on disk
            // before the checker reads it.
            std::ofstream(_root / path, std::ios::binary) << text;
        }
    }
    TempFolder _folder;
    // Must stay below _folder: members are initialised in the order of their declaration, and this
    // one reads the other.
    fs::path _root = _folder.path();
};

TEST_P(CheckerCase, NamesTheFault) {
    const Case& c = GetParam();
    ManifestParse parse = parseManifest(c.manifest, "case.txt");
    // A mistake in the manifest text of a case stops here, before it can pass for a checker
    // result.
    ASSERT_TRUE(parse.errors.empty());
    ContentChecker checker(_root.string());
    std::vector<std::string> problems = checker.check(parse.entries);
    // A sound case reports each unexpected problem as a failure of its own, so that one run shows
    // them all.
    if (std::string(c.expected).empty()) {
        for (const auto& p : problems) ADD_FAILURE() << p;
        return;
    }
    // An assertion, not an expectation, because the lines below index problems[0].
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem found" : problems[0]);
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // A fault on the second manifest line starts with "case.txt:2".
    EXPECT_EQ(problems[0].rfind("case.txt:", 0), 0u) << "problems name the inventory line";
}

// The test framework accepts only letters, digits and underscores here, and each name may occur
// once, so a new row needs a unique name of that form.
std::string caseName(const ::testing::TestParamInfo<Case>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Checker, CheckerCase, ::testing::ValuesIn(cases()), caseName);

class ReferencedContent : public ::testing::Test {
protected:
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((_root / path).parent_path());
        std::ofstream(_root / path, std::ios::binary) << text;
    }
    // Each test has a folder of its own: the tests of this suite run side by side.
    TempFolder _folder;
    fs::path _root = _folder.path();
};

TEST_F(ReferencedContent, AcceptsFilesAndFramesOfCheckedSheets) {
    write("l.json", kLayout);
    write("b.png", pngHeader(4, 4));
    write("n.png", pngHeader(100, 20));
    write("s.plist", kSheet);
    write("s.png", pngHeader(16, 16));
    ContentChecker checker(_root.string());
    // Run for its side effect: it records the frames of s.plist in the checker. Without it a.png,
    // which the widget mark shows, would be neither a file nor a known frame. The same checker
    // object has to make both calls.
    checker.check(parseManifest("sheet s.plist", "t.txt").entries);
    EXPECT_TRUE(checker.checkReferencedContent().empty());
}

TEST_F(ReferencedContent, NamesMissingPicturesUnknownKindsAndAtlasGaps) {
    write("l.json", R"({"format": "loom-layout", "root": {"kind": "Panel", "name": "p", "children": [
        {"kind": "ImageView", "name": "img", "image": "gone.png"},
        {"kind": "TextAtlas", "name": "count", "text": "/5", "atlas": "n.png", "glyphWidth": 10,
         "glyphHeight": 20, "firstChar": "0"}]}})");
    // 100 / 10 gives ten glyphs, '0' to '9'. In the text "/5" the '5' is covered, but '/' is the
    // character just before '0' and falls outside.
    write("n.png", pngHeader(100, 20));
    // JSON without a known format must be passed over; a complaint about it would raise the count
    // above three.
    write("other.json", R"({"not": "a layout"})");
    ContentChecker checker(_root.string());
    std::vector<std::string> problems = checker.checkReferencedContent();
    // The checks below also fix the order: the parent Panel first, then its children as they stand
    // in the layout.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("unknown kind \"Panel\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("missing picture gone.png"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("shows '/'"), std::string::npos) << problems[2];
}
