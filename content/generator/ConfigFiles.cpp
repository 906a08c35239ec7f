// The XML property lists the game reads its layout numbers, texts and tutorial seeds from.
#include "Jobs.h"
#include "SpriteSheet.h"

#include <string>
#include <utility>
#include <vector>

namespace contentgen {

namespace {

// One key and its value for a property list. The value is held as text whatever its kind; number
// only picks the tag around it.
struct Entry {
    std::string key;
    std::string value;
    bool number;
};

// Short names keep the long tables below readable: n() turns an int into its text and s() takes
// the text as it is, so n("LifeX", 360) is the entry {"LifeX", "360", true}.
Entry n(const std::string& key, int value) { return {key, std::to_string(value), true}; }
Entry s(const std::string& key, const std::string& value) { return {key, value, false}; }

// Builds the whole document in memory and passes it to writeText() once. Entries come out in the
// order given, and nothing checks for a repeated key, so a duplicate would simply appear twice in
// the dict.
void writePlist(Output& out, const std::string& path, const std::vector<Entry>& entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const Entry& e : entries) {
        // Key and value both go through xmlEscape(), so the tables hold plain text and must not be
        // escaped by hand.
        xml += "  <key>" + xmlEscape(e.key) + "</key>\n";
        // Numbers are written as strings too: the game converts every value from its text.
        xml += std::string("  <") + (e.number ? "integer" : "string") + ">" + xmlEscape(e.value) + "</" +
               (e.number ? "integer" : "string") + ">\n";
    }
    xml += "</dict>\n</plist>\n";
    out.writeText(path, xml);
}

} // namespace

// Each writePlist() call makes one file, and a value is found by the exact spelling of its key, so
// renaming a key here means changing its reader too. Many numbers depend on one another: in the
// stage map the page is 720 x 1280 and its background sits at half of that, 360 and 640. Three
// columns starting at x 170 in steps of 190 fall at 170, 360 and 550, which is centred on the
// page; another column count or step needs a new start.
void makeConfigFiles(Output& out) {
    // The stage map is laid out by its layout files; these numbers describe the same design.
    writePlist(out, "Image/StageSlect/StageSlectData.xml",
               {n("PowerFramePosX", 140), n("PowerFramePosY", 1220), n("PowerAnimationPosX", 120),
                n("PowerAnimationPosY", 1200), n("FirstTimePowerX", 98), n("FirstTimePowerY", 1220),
                n("TimePowerOffsetX", 21), n("PowerTimeNumX", 118), n("PowerTimeNumY", 1220), n("LifeX", 360),
                n("LifeY", 1230), n("LifeNumX", 400), n("LifeNumY", 1230), n("LifeEffectX", 360),
                n("LifeEffectY", 1230), n("BackButtonX", 80), n("BackButtonY", 90), n("SettingButtonX", 650),
                n("SettingButtonY", 1220), n("PageViewWidth", 720), n("PageViewHeight", 1280),
                n("PageViewBgPosX", 360), n("PageViewBgPosY", 640), n("PageNumBgPosX", 360), n("PageNumBgPosY", 60),
                n("SelectStagePosX", 0), n("SelectStagePosY", 0), n("LeftArrowPosX", 40), n("LeftArrowPosY", 640),
                n("RightArrowPosX", 680), n("RightArrowPosY", 640), n("StageHorizonNum", 3),
                n("StageVerticalNum", 3), n("FirstStageX", 170), n("FirstStageY", 130), n("StageOffsetX", 190),
                n("StageOffsetY", 130), n("Star1X", 10), n("Star2X", 45), n("Star3X", 85), n("Star1Y", 80),
                n("Star2Y", 90), n("Star3Y", 80), n("StageNumX", 45), n("StageNumY", 50), n("CoiPosX", 410),
                n("CoinPosY", 1220), n("CoinNumPosX", 440), n("CoinNumPosY", 1220), n("PropBagPosX", 80),
                n("PropBagPosY", 90), n("MarketPosX", 640), n("MarketPosY", 90)});

    // The play HUD: positions inside the top frame, around its middle.
    writePlist(out, "Image/CandyGame/Ui/PlayingUi/PlayingUi.xml",
               {n("PropButtonNumX", 25), n("PropButtonNumY", 35), n("TargetScoreNumX", -20),
                n("TargetScoreNumY", 0), n("TargetJellyX", -80), n("TargetJellyY", 0), n("TargetJellyNumX", 0),
                n("TargetJellyNumY", 0), n("TargetFruitX", -100), n("TargetFruitY", 0), n("TargetFruitNumX", -50),
                n("TargetFruitNumY", 0), n("TargetFruitOffsetX", 155), n("TargetCollectX", -90),
                n("TargetCollectY", 0), n("TargetCollectNumX", -60), n("TargetCollectNumY", 0),
                n("TargetCollecOffsetX", 50), n("IngredientFrameNum", 1), n("IngredientFrameSpeed", 100)});

    // The hammer and brush swing about the right end of their 110-unit pictures; these offsets
    // bring the head down onto the cell.
    writePlist(out, "Image/CandyGame/PropAnimation/UsePropData.xml",
               {n("LollyFrameNum", 1), n("BrushFrameNum", 1), n("LollyFrameTime", 200), n("BrushFrameTime", 200),
                n("LollyFramePosX", -24), n("BrushFramePosX", -24), n("LollyFramePosY", -55),
                n("BrushFramePosY", -55)});

    // The level target banner (633 x 283): ribbon at the top left, goal text beside it, items below.
    writePlist(out, "Image/CandyGame/Others/OthersData.xml",
               {n("TargetOriginPosX", -400), n("TargetOriginPosY", 640), n("TargetItemPosX", 316),
                n("TargetItemPosY", 105), n("TargetItemOffset", 130), n("TargetTipsPosX", 400),
                n("TargetTipsPosY", 200), s("TargetScoreMode", "Reach the target score!"),
                s("TargetJellyMode", "Clear all the jelly!"), s("TargetIngredentMode", "Bring down the fruit!"),
                s("TargetTimeMode", "Score before time runs out!"), s("TargetCollectMode", "Collect the candies!")});

    // The area runs from 60 to 660 and from 360 to 920, so it is 600 x 560, the size of
    // common/panel_mid.png, with its centre at 360, 640. The second item's y is the first one's
    // less SettingItemOffset: 720 - 140 = 580. Change these three together.
    writePlist(out, "Image/Setting/SettingData.xml",
               {n("SettingButtonPosX", 650), n("SettingButtonPosY", 1220), n("SettingAreaPosX1", 60),
                n("SettingAreaPosY1", 360), n("SettingAreaPosX2", 660), n("SettingAreaPosY2", 920),
                n("SettingItem1PosX", 450), n("SettingItem1PosY", 720), n("SettingItem2PosX", 450),
                n("SettingItem2PosY", 580), n("SettingItemOffset", 140)});

    // Each of the five modes has two texts here: a full sentence under its "Tip" key and a short
    // heading under the same key without "Tip", such as TipJellyMode and JellyMode. A new mode
    // needs both. Condition, TargetFont, TargetFirst and StartButton share x 350, so moving that
    // column means changing all four.
    writePlist(out, "Image/StageInfo/StageInfoData.xml",
               {n("StageNumPosX", 420), n("StageNumPosY", 858), n("ConditionPosX", 350), n("ConditionPosY", 735),
                n("TargetFontPosX", 350), n("TargetFontPosY", 700), n("TargetFirstPosX", 350),
                n("TargetFirstPosY", 630), n("TargetOffsetX", 120), n("TargetOffsetY", 0),
                n("StartButtonPosX", 350), n("StartButtonPosY", 165), n("CloseButtonPosX", 640),
                n("CloseButtonPosY", 830),
                s("TipScoreMode", "Make matches and reach the target score before your moves run out."),
                s("TipJellyMode", "Match candies on top of the jelly to clear every square of it."),
                s("TipIngredentMode", "Clear the candies under the fruit to bring it down to the exits."),
                s("TipTimeMode", "Score as much as you can before the clock stops."),
                s("TipCollectMode", "Match and make the candies shown to collect them all."),
                s("ScoreMode", "Reach the score"), s("JellyMode", "Clear the jelly"),
                s("IngredentMode", "Bring down the fruit"), s("TimeMode", "Beat the clock"),
                s("CollectMode", "Collect the candies")});

    // The scrolled content is as wide as its view (600) and twice as high (1400 against 700), so
    // there is only height to scroll through. The view spans x 60 to 660, centred on PagePosX 360.
    writePlist(out, "Image/Help/HelpData.xml",
               {n("NextPagePosX", 600), n("NextPagePosY", 200), n("CloseButtonPosX", 640), n("CloseButtonPosY", 1000),
                n("ScrollPosX", 60), n("ScrollPosY", 260), n("ScrollSizeWidth", 600), n("ScrollSizeHeight", 700),
                n("ScrollContainWidth", 600), n("ScrollContainHeight", 1400), n("PagePosX", 360),
                n("PagePosY", 220), n("PageOffset", 40)});

    // The index is the item id, the same one drawPropIcon() gets for the dialog pictures: id 9 is
    // "Striped Start" here and the striped booster there. Append or replace names, but don't
    // insert one in the middle, or every later name moves to the wrong item.
    const char* propNames[15] = {"Extra Life",  "Five More Moves", "Candy Brush",   "Lolly Hammer", "Colour Bomb",
                                 "More Time",   "Shuffle",         "Starting Bomb", "Wrapped Start", "Striped Start",
                                 "Time Bonus",  "Three More Moves", "Coins",        "Quick Energy", "Reserved"};
    // This table is kept in a vector, unlike the others, because the loops below append texts to
    // it before it is written. ListViewPosX is minus half of ListViewWidth, so the two change
    // together.
    std::vector<Entry> market = {n("ListViewWidth", 640), n("ListViewHeight", 570), n("ListViewPosX", -320),
                                 n("ListViewPosY", -360), n("PropIconPosX", 70), n("PropIconPosY", 65),
                                 n("PropNumPosX", 130), n("PropNumPosY", 40), n("PropSalePosX", 560),
                                 n("PropSalePosY", 105), n("PropFontWidth", 250), n("PropFontPosX", 150),
                                 n("PropFontPosY", 65), n("ButtonPosX", 510), n("ButtonPosY", 65),
                                 n("ButtonFontPosX", 30), n("ButtonFontPosY", 38), n("PriceBgPosX", 510),
                                 n("PriceBgPosY", 65), n("PriceNumPosX", 100), n("PriceNumPosY", 38)};
    // The bound must match the size of propNames. If the array had fewer names than its declared
    // 15, the rest would be null pointers, and s() can't build a string from null.
    for (int id = 0; id < 15; ++id) market.push_back(s("PropName" + std::to_string(id), propNames[id]));
    const char* presentTop[4] = {"A gift for you!", "Welcome back!", "Sweet surprise!", "Thanks for playing!"};
    const char* presentBottom[4] = {"Five boosters to start", "Coins to spend in the shop", "A colour bomb on us",
                                    "Full energy, go play"};
    // The arrays count from 0 but the keys from 1: i = 0 writes PresentPropTop1, "A gift for
    // you!", and PresentPropBottom1, "Five boosters to start". The two arrays pair up by index, so
    // reorder them together.
    for (int i = 0; i < 4; ++i) {
        market.push_back(s("PresentPropTop" + std::to_string(i + 1), presentTop[i]));
        market.push_back(s("PresentPropBottom" + std::to_string(i + 1), presentBottom[i]));
    }
    // The shop's booster rows, by the key of the item each row sells (the first row sells
    // energy under the life's key). "\n" breaks the line.
    const std::pair<const char*, const char*> rowTexts[12] = {
        {"PropLife", "Full Energy"},
        {"PropMoreStep", "Steps+5 in \ngame"},
        {"PropBrush", "Choose a target \nto become a \nspecial Square"},
        {"PropCrush", "Eliminate a \nsquare"},
        {"PropColorfulIn", "Randomly with \nEliminate the \nsame color \nSquare"},
        {"PropMoreTime", "Time +15sec \nin game"},
        {"PropResort", "Reassemble the \nSquare"},
        {"PropColorfulOut", "The game starts \nrandomly with\n Eliminate the \nsame color Square"},
        {"PropBombOut", "The game starts \nrandomly with \nboom Square"},
        {"PropStripOut", "The game starts \nrandomly with \nspecial Square"},
        {"PropTimeOut", "Time + 10sce in \nthe game starts"},
        {"PropStepOut", "Steps +3 in  the \ngame starts"}};
    // These texts carry their own keys, so their order in the table doesn't matter to a lookup by
    // key. Each line break goes into the value as a real newline character.
    for (auto [key, text] : rowTexts) market.push_back(s(key, text));
    // Has to come after all three loops, since writePlist() writes only the entries present at the
    // call.
    writePlist(out, "Image/PropMarket/PropMarketData.xml", market);

    // Fixed boards for the first play of the tutorial levels (and a few early ones that teach a
    // new piece), so that the first board always shows what the level teaches.
    writePlist(out, "Image/CandyGame/Guide/Android/RandSeed.xml",
               {n("Level1", 1201), n("Level2", 2207), n("Level3", 3313), n("Level6", 6011), n("Level11", 11021),
                n("Level16", 16033), n("Level21", 21045)});
}

} // namespace contentgen
