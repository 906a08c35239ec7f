// The UI layouts and the title scene, in our JSON schema (docs/layout-format.md).
//
// Where the game's code places children of a widget at coordinates around zero (target items in
// the HUD, the goal of the stage info dialog, the power dialog's gauge, the shop's list), that
// widget is an empty holder of size 0 x 0 sitting at the spot those children centre on, and its
// picture, if it has one, is a child drawn behind (z -1).
#include "Backdrops.h"
#include "Jobs.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace contentgen {

namespace {

using J = nlohmann::ordered_json;

// The base of the other widget helpers. J is an ordered_json, so keys reach the file in the order
// they are set, and the same code gives the same text each time.
J widget(const std::string& kind, const std::string& name, double x, double y) {
    J w;
    w["kind"] = kind;
    w["name"] = name;
    w["position"] = {x, y};
    return w;
}

// The first push_back turns a missing "children" entry into an array. The returned reference
// points into that array, and another add to the same parent may move its elements, so finish with
// one child before adding its sibling. A named J passed in is copied: later changes to the local
// do not reach the tree.
J& add(J& parent, J child) {
    parent["children"].push_back(std::move(child));
    return parent["children"].back();
}

J image(const std::string& name, const std::string& picture, double x, double y) {
    J w = widget("ImageView", name, x, y);
    w["image"] = picture;
    return w;
}

// An empty image widget whose children are placed around its own position.
J holder(const std::string& name, double x, double y) {
    J w = widget("ImageView", name, x, y);
    w["size"] = {0, 0};
    return w;
}

// One base path gives three picture names, so "common/btn_close" needs btn_close.png,
// btn_close_down.png and btn_close_off.png. Callers whose art lacks a state erase that key
// afterwards. A negative tag is left out of the file.
J button(const std::string& name, const std::string& base, double x, double y, int tag = -1) {
    J w = widget("Button", name, x, y);
    if (tag >= 0) w["tag"] = tag;
    w["normal"] = base + ".png";
    w["pressed"] = base + "_down.png";
    w["disabled"] = base + "_off.png";
    return w;
}

J text(const std::string& name, const std::string& str, double size, double x, double y,
       std::vector<int> colour = {255, 255, 255}) {
    J w = widget("Text", name, x, y);
    w["text"] = str;
    w["font"] = "fonts/DejaVuSans-Bold.ttf";
    w["fontSize"] = size;
    w["hAlign"] = "center";
    w["color"] = colour;
    return w;
}

// Describes a sheet drawn by Glyphs.cpp: path, cell size and the character in the first cell. A
// character's cell is found by its distance from first, so these values must equal those the sheet
// was drawn with.
struct Atlas {
    const char* path;
    int w, h;
    const char* first;
};
const Atlas kCommonNum{"Image/NumLabel/CommonNumLabel.png", 29, 35, "0"};
const Atlas kScoreNum{"Image/NumLabel/ScoreNumLabel.png", 24, 30, "0"};
const Atlas kCoinNum{"game/MyCoinNum.png", 20, 21, "0"};
// The first cell is addressed as "/" but is drawn as "x", so the string "/0" shows as "x0".
const Atlas kCountNum{"Image/NumLabel/PropCountLabel.png", 20, 26, "/"};

// The scale is written when it differs from 1. The exact comparison works because the default is
// the literal 1.0 and not a computed value.
J atlas(const std::string& name, const std::string& str, const Atlas& a, double x, double y, double scale = 1.0) {
    J w = widget("TextAtlas", name, x, y);
    w["text"] = str;
    w["atlas"] = a.path;
    w["glyphWidth"] = a.w;
    w["glyphHeight"] = a.h;
    w["firstChar"] = a.first;
    if (scale != 1.0) w["scale"] = {scale, scale};
    return w;
}

// Both background states use the same picture, so the cross alone tells on from off. Boxes start
// selected.
J checkBox(const std::string& name, double x, double y, int tag) {
    J w = widget("CheckBox", name, x, y);
    w["tag"] = tag;
    w["background"] = "common/check_off.png";
    w["backgroundSelected"] = "common/check_off.png";
    w["cross"] = "common/check_on.png";
    w["selected"] = true;
    return w;
}

// Starts with an empty children array, so the key is present even if nothing is added. It also
// serves as a full-size panel inside another root, as in cover.
J root(const std::string& name, double w, double h) {
    J r = widget("Layout", name, 0, 0);
    r["size"] = {w, h};
    r["children"] = J::array();
    return r;
}

// Wraps the tree in the document header. The design size is separate from the root's own size:
// dialogs such as the 700 x 900 stage info keep the 720 x 1280 default, while buyProp and
// buySuccess pass 720 x 960.
void write(Output& out, const std::string& path, const J& rootWidget, int designW = 720, int designH = 1280) {
    J doc;
    doc["format"] = "loom-layout";
    doc["version"] = 1;
    doc["designSize"] = {designW, designH};
    doc["root"] = rootWidget;
    out.writeText(path, doc.dump(2) + "\n");
}

// Takes and returns the widget by value, so it can wrap a fresh image right inside an add call.
J behind(J w) {
    w["z"] = -1;
    return w;
}

// Turns touch off together with visibility, so showing such a widget again takes both flags if it
// is to react to taps.
J hidden(J w) {
    w["visible"] = false;
    w["touchEnabled"] = false;
    return w;
}

// ---- the screens ------------------------------------------------------------------------------

void loading(Output& out) {
    J r = root("loadingRoot", 720, 1280);
    add(r, image("logo", "cover/coverUI_1/cover_logo.png", 360, 860));
    add(r, image("candy", "loading/loading_candy.png", 360, 600));
    add(r, text("loadingText", "Loading...", 44, 360, 420));
    write(out, "loadingUI_1.json", r);
}

// Writes two files: the layout and a small scene whose GUIComponent names that layout by path. The
// path in the scene must stay the one passed to write.
void cover(Output& out) {
    J r = root("coverRoot", 720, 1280);
    J& panel = add(r, root("Panel_14", 720, 1280));
    add(panel, image("Image_1", "cover/coverUI_1/cover_bg.jpg", 360, 640));
    J light = image("lightImage", "cover/coverUI_1/light.png", 360, 966);
    light["visible"] = false;
    add(panel, light);
    add(panel, image("Image_2", "cover/coverUI_1/cover_logo.png", 360, 966));
    // Built from widget rather than button, because button would also name _down and _off
    // pictures.
    J start = widget("Button", "startButton", 360, 640);
    start["tag"] = 701;
    start["normal"] = "cover/coverUI_1/StartButton.png";
    add(panel, start);
    add(panel, hidden(checkBox("musicCheckBox", 120, 90, 601)));
    add(panel, hidden(checkBox("soundCheckBox", 220, 90, 602)));
    // The gift and shop buttons share the spot 640, 90, and both start hidden.
    J gift = button("giftButton", "main/btn_gift", 640, 90, 1005);
    gift.erase("disabled");
    add(panel, hidden(gift));
    J shop = button("shopButton", "main/btn_shop", 640, 90, 910);
    shop.erase("disabled");
    add(panel, hidden(shop));
    write(out, "cover/coverUI_1.json", r);

    J scene;
    scene["format"] = "loom-scene";
    scene["version"] = 1;
    J node;
    node["kind"] = "Node";
    node["name"] = "coverScene";
    J gui;
    gui["kind"] = "Node";
    gui["name"] = "coverUI";
    gui["tag"] = 10004;
    // J::array makes this a list with one component in it; a bare brace list of string and value
    // pairs would be read as an object.
    gui["components"] = J::array({J{{"kind", "GUIComponent"}, {"name", "GUIComponent"}, {"layout", "cover/coverUI_1.json"}}});
    node["children"] = J::array({gui});
    scene["root"] = node;
    out.writeText("cover/coverScene.json", scene.dump(2) + "\n");
}

// Writes the fixed buttons and the scrolling pages' content as two separate layouts, each with its
// own root.
void stageMap(Output& out) {
    J r = root("mainRoot", 720, 1280);
    // The power and coin frames are buttons with a single picture, so the pressed and disabled
    // keys are erased. Their children are placed from the button's corner, not from its centre.
    J& power = add(r, button("powerBtn", "main/power_frame", 140, 1220, 1006));
    power.erase("pressed");
    power.erase("disabled");
    power["normal"] = "main/power_frame.png";
    add(power, atlas("powerNum", "5", kCommonNum, 202, 38, 0.9));
    add(power, image("powerOver", "main/power_full.png", 90, 38));
    J& coins = add(r, button("diaomBtn", "main/coin_frame", 410, 1220, 1008));
    coins.erase("pressed");
    coins.erase("disabled");
    coins["normal"] = "main/coin_frame.png";
    add(coins, atlas("diaomNum", "0", kCommonNum, 135, 38, 0.8));
    add(coins, image("coinPlus", "main/plus_small.png", 205, 38));
    J& set = add(r, button("setBtn", "main/btn_set", 650, 1220, 999));
    set.erase("disabled");
    // add returns the stored child, so this erase changes the tree itself and not a copy.
    add(r, button("signBtn", "main/btn_sign", 650, 1080, 1003)).erase("disabled");
    J& video = add(r, button("signBtn_0", "main/btn_video", 70, 1080, 121822));
    video.erase("disabled");
    add(r, button("bagBtn", "main/btn_bag", 80, 90, 1004)).erase("disabled");
    add(r, button("shopBtn", "main/btn_shop", 640, 90, 910)).erase("disabled");
    write(out, "main/mainUI_1.json", r);

    J pages = root("selectLevelRoot", 720, 1280);
    for (int t = 1; t <= 4; ++t) {
        J page = image("Image_" + std::to_string(t), "main/game_map" + std::to_string(t) + ".jpg", 360, 0);
        // The anchor is the middle of the bottom edge, so at 360, 0 a page stands on the root's
        // lower edge, centred across its 720. All four pages get this same position.
        page["anchor"] = {0.5, 0};
        auto positions = stageButtonPositions(t);
        for (size_t i = 0; i < positions.size(); ++i) {
            // Numbering starts again at levelBtn1 on each page, so a name is unique within its
            // page and not across the four. The number of buttons follows from what
            // stageButtonPositions returns.
            J b = widget("Button", "levelBtn" + std::to_string(i + 1), positions[i].x, positions[i].y);
            b["normal"] = "main/StageCurrent.png";
            b["pressed"] = "main/StageCurrent_down.png";
            b["disabled"] = "main/StageUnactive.png";
            add(page, b);
        }
        // Added after its buttons, because add stores a copy of page here.
        add(pages, page);
    }
    write(out, "main/selectLevelUI_1.json", pages);
}

void stageInfo(Output& out) {
    J r = root("stageInfoRoot", 700, 900);
    add(r, image("panel", "common/panel_big.png", 350, 450));
    add(r, image("ribbon", "common/title_blank.png", 350, 850));
    add(r, text("levelCaption", "Level", 40, 300, 858));
    add(r, atlas("levelLabel", "1", kCommonNum, 420, 858));
    add(r, button("closeBtn", "common/btn_close", 640, 830, 502));
    add(r, text("goalCaption", "Goal", 34, 350, 735, {194, 24, 91}));
    add(r, image("goalBox", "common/goal_box.png", 350, 620));
    // Sits 10 above the centre of goalBox, so goal items placed around zero come out slightly high
    // in the box.
    add(r, holder("Image_5", 350, 630));
    add(r, text("boosterCaption", "Boosters", 30, 350, 485, {194, 24, 91}));
    // Five boosters, 110 apart: x runs from 130 to 570, centred on 350, the middle of the 700 wide
    // root. Tags run from 520 to 524.
    for (int i = 1; i <= 5; ++i) {
        J& b = add(r, button("propBtn" + std::to_string(i), "stageInfo/booster" + std::to_string(i), 130 + (i - 1) * 110.0,
                             380, 519 + i));
        // The tick is in the layout from the start but invisible, so marking a booster needs just
        // a visibility change.
        J flag = image("GetFlag", "common/tick.png", 84, 84);
        flag["visible"] = false;
        add(b, flag);
        add(b, atlas("proplabel", "/0", kCountNum, 52, 10, 0.9));
    }
    add(r, button("startBtn", "common/btn_play", 350, 165, 501));
    write(out, "stageInfoUI_1.json", r);
}

void settings(Output& out) {
    J r = root("settingRoot", 600, 560);
    add(r, image("Image_Bg", "common/panel_mid.png", 300, 280));
    add(r, image("ribbon", "common/title_settings.png", 300, 540));
    add(r, image("musicIcon", "common/icon_music.png", 150, 360));
    add(r, text("musicText", "Music", 34, 280, 360, {194, 24, 91}));
    // Tags 601 and 602 are the ones cover gives its two hidden check boxes, though the second box
    // has another name here.
    J music = checkBox("musicCheckBox", 450, 360, 601);
    add(r, music);
    add(r, image("soundIcon", "common/icon_sound.png", 150, 220));
    add(r, text("soundText", "Sound", 34, 280, 220, {194, 24, 91}));
    add(r, checkBox("effectCheckBox", 450, 220, 602));
    add(r, button("closeBtn", "common/btn_close", 560, 520, 608));
    write(out, "setUI_1.json", r);
}

// The upper part hangs on topImage and is placed relative to it: stepImage at -285, 15 lands at
// 75, 1175 on the screen. Moving the holder moves the whole bar. The prop buttons at the bottom
// belong to the root.
void hud(Output& out) {
    J r = root("gameRoot", 720, 1280);
    J& top = add(r, holder("topImage", 360, 1160));
    // Lifts the top bar over the root's other children, which set no z.
    top["z"] = 1;
    add(top, behind(image("topFrameBg", "game/hud_top.png", 0, -5)));
    J& step = add(top, image("stepImage", "game/game_step.png", -285, 15));
    add(step, atlas("stepLabel", "0", kCommonNum, 65, 58));
    add(top, text("levelCaption", "Level", 24, -110, 92));
    add(top, atlas("levelLabel", "1", kScoreNum, -30, 92, 0.8));
    add(top, image("coinIcon", "game/hud_coin.png", 110, 92));
    add(top, atlas("diamonLabel", "0", kCoinNum, 170, 92));
    J pause = widget("Button", "pauseBtn", 300, 85);
    pause["tag"] = 2009;
    pause["normal"] = "game/hud_pause.png";
    pause["pressed"] = "game/hud_pause_down.png";
    add(top, pause);
    add(top, atlas("scoreLabel", "0", kScoreNum, -285, -82, 0.8));
    // At 0, 0 in its parent, so coordinates inside it read the same as those of topImage.
    J& progress = add(top, holder("progressImage", 0, 0));
    add(progress, behind(image("barBg", "game/hud_bar_bg.png", 20, -80)));
    J bar = widget("LoadingBar", "ProgressBar", -200, -91);
    // With the anchor in the lower left corner, -200, -91 is where the bar begins, and the stars
    // below are measured from that corner.
    bar["anchor"] = {0, 0};
    bar["image"] = "game/hud_bar.png";
    bar["percent"] = 0;
    bar["direction"] = "left";
    for (int i = 1; i <= 3; ++i) {
        // Star places as shares of a length of 440: x becomes 242, 343.2 and 431.2. These are
        // starting places along the bar, which itself begins at 0 percent.
        const double at[3] = {0.55, 0.78, 0.98};
        add(bar, image("starImage" + std::to_string(i), "game/hud_star.png", 440 * at[i - 1], 11));
    }
    // The stars must already be in bar, since this stores a copy.
    add(progress, bar);
    // Six buttons with centres from 70 to 650 in steps of 116, symmetrical about 360, with tags
    // 2001 to 2006.
    for (int i = 1; i <= 6; ++i)
        add(r, button("propBtn" + std::to_string(i), "game/prop_btn" + std::to_string(i), 70 + (i - 1) * 116.0, 110, 2000 + i));
    write(out, "gameUI_1.json", r);
}

// The three buttons stand 120 apart, and their tags do not follow the screen order: from the top
// they are 2054, 2053 and 2055.
void pause(Output& out) {
    J r = root("pauseRoot", 620, 620);
    add(r, image("panel", "common/panel_mid.png", 310, 300));
    add(r, image("ribbon", "common/title_paused.png", 310, 585));
    add(r, button("contiueBtn", "common/btn_resume", 310, 440, 2054));
    add(r, button("replayBtn", "common/btn_replay", 310, 320, 2053));
    add(r, button("selectBtn", "common/btn_map", 310, 200, 2055));
    write(out, "pauseUI_1.json", r);
}

void win(Output& out) {
    J r = root("winRoot", 700, 860);
    add(r, image("panel", "common/panel_big.png", 350, 430));
    add(r, image("ribbon", "common/title_win.png", 350, 830));
    add(r, image("starImage1", "win/LightStar.png", 200, 690));
    // The middle star stands 30 higher than the outer two, which gives the row its arch.
    add(r, image("starImage2", "win/LightStar.png", 350, 720));
    add(r, image("starImage3", "win/LightStar.png", 500, 690));
    add(r, text("levelCaption", "Level", 34, 305, 590, {194, 24, 91}));
    add(r, atlas("levelLabel", "1", kCommonNum, 400, 590));
    add(r, text("scoreCaption", "Score", 30, 350, 530, {194, 24, 91}));
    J& score = add(r, image("scoreImage", "win/score_bg.png", 350, 470));
    // A child of the score picture, so the number moves with it; 190, 40 counts from the picture's
    // corner.
    add(score, atlas("scoreLabel", "0", kCommonNum, 190, 40));
    add(r, image("rewardImage", "win/reward_bg.png", 350, 330));
    add(r, button("nextBtn", "common/btn_next", 470, 168, 2056));
    add(r, button("shareBtn", "common/btn_share", 220, 168, 2063));
    add(r, button("closeBtn", "common/btn_close", 640, 800, 2050));
    write(out, "winUI_1.json", r);
}

void lose(Output& out) {
    J r = root("loseRoot", 700, 860);
    add(r, image("panel", "common/panel_big.png", 350, 430));
    add(r, image("ribbon", "common/title_lose.png", 350, 830));
    // The two ku pictures are children of the box, at 110 to either side of x 260, so they can be
    // moved against each other without touching the box.
    J& bg = add(r, image("bgImage", "common/goal_box.png", 350, 600));
    add(bg, image("ku_left", "lose/ku_left.png", 150, 90));
    add(bg, image("ku_right", "lose/ku_right.png", 370, 90));
    add(r, text("levelCaption", "Level", 34, 305, 440, {194, 24, 91}));
    add(r, atlas("levelLabel", "1", kCommonNum, 400, 440));
    add(r, text("tryText", "Give it another go!", 30, 350, 340, {194, 24, 91}));
    add(r, button("restartBtn", "common/btn_retry", 350, 168, 2058));
    add(r, button("closeBtn", "common/btn_close", 640, 800, 2050));
    write(out, "loseUI_1.json", r);
}

void shop(Output& out) {
    J r = root("shopRoot", 700, 1000);
    // The holder is at 350, 480 and its panel 20 higher, which puts the panel at 350, 500, the
    // exact middle of the 700 x 1000 root.
    J& bg = add(r, holder("promarket_bg", 350, 480));
    add(bg, behind(image("shopPanel", "common/panel_wide.png", 0, 20)));
    add(r, image("ribbon", "common/title_shop.png", 350, 960));
    add(r, button("CloseButton", "common/btn_close", 650, 940, 550));
    const char* tabs[3] = {"shop/tab_coins", "shop/tab_props", "shop/tab_packs"};
    // Tabs at x 150, 350 and 550 with tags 551 to 553, following on from the close button's 550.
    for (int i = 0; i < 3; ++i)
        add(r, button("ItemButton" + std::to_string(i + 1), tabs[i], 150 + i * 200.0, 780, 551 + i));
    write(out, "shopUI_1.json", r);
}

void buyProp(Output& out) {
    J r = root("buyPropRoot", 720, 960);
    add(r, image("ribbon", "common/title_buy.png", 360, 700));
    add(r, button("closeButton", "common/btn_close", 660, 690, 7001));
    add(r, image("propImageBg", "buyPropInfo/prop_bg.png", 190, 540));
    add(r, button("decreaseButton", "common/btn_minus", 330, 560, 7004));
    J& total = add(r, image("totalImage", "buyPropInfo/count_bg.png", 445, 560));
    add(total, atlas("totalLabel", "1", kCommonNum, 75, 40));
    // The plus button has tag 7003 and the minus button 7004, the reverse of their left-to-right
    // order.
    add(r, button("increaseButton", "common/btn_plus", 560, 560, 7003));
    J& price = add(r, image(" priceImageBg", "buyPropInfo/count_bg.png", 445, 455));
    add(price, image("priceCoin", "shop/Coin.png", 24, 40));
    add(price, atlas("priceLabel", "20", kCommonNum, 88, 40));
    add(r, image("balanceCoin", "shop/Coin.png", 520, 360));
    add(r, atlas("diamonLabel", "0", kCoinNum, 580, 360, 1.2));
    add(r, button("BuyButton", "common/btn_buy", 300, 330, 7005));
    write(out, "buyPropInfoUI_1.json", r, 720, 960);
}

void buySuccess(Output& out) {
    J r = root("buySuccessRoot", 720, 960);
    // The middle of the 720 x 960 root, so the title at 0, 90 and the message at 0, -20 are
    // offsets from the screen's centre.
    J& bg = add(r, holder("bgImage", 360, 480));
    add(bg, image("titleImage", "buyScucess/title_thanks.png", 0, 90));
    add(bg, text("message", "Your coins are waiting in the shop.", 28, 0, -20, {194, 24, 91}));
    // Tag 7002 is the one buyProp leaves free between 7001 and 7003, so the two dialogs share no
    // tag.
    add(r, button("CloseButton", "common/btn_close", 640, 620, 7002));
    write(out, "buyScucessUI_1.json", r, 720, 960);
}

void bag(Output& out) {
    J r = root("bagRoot", 680, 900);
    add(r, image("panel", "common/panel_wide.png", 340, 450));
    add(r, image("ribbon", "common/title_bag.png", 340, 870));
    add(r, image("scrollBg", "bag/scroll_bg.png", 340, 430));
    add(r, button("closeBtn", "common/btn_close", 630, 850, 608));
    // The grid's rectangle, inside the scroll picture: four columns of 130 with gaps of 20.
    J view = widget("ScrollView", "bagScrollView", 50, 155);
    // Makes 50, 155 the lower left corner. The columns need 4 x 130 + 3 x 20 = 580, which fits the
    // width of 590.
    view["anchor"] = {0, 0};
    view["size"] = {590, 550};
    // Equal to the visible size, so there is nothing to scroll until the inner size is made
    // taller.
    view["innerSize"] = {590, 550};
    view["direction"] = "vertical";
    view["visible"] = false;
    add(r, view);
    write(out, "bagUI_1.json", r);
}

void sign(Output& out) {
    J r = root("signRoot", 680, 820);
    add(r, image("panel", "common/panel_big.png", 340, 410));
    add(r, image("ribbon", "common/title_sign.png", 340, 800));
    add(r, button("closeBtn", "common/btn_close", 630, 780, 608));
    // Number of the reward picture for each day, indexed by day - 1: day 1 shows game_dj_dj9. It
    // needs one entry for each pass of the loop.
    const int rewards[7] = {9, 3, 6, 10, 2, 1, 7};
    for (int day = 1; day <= 7; ++day) {
        // Four slots above and three below, 150 apart. Days 1 to 4 run from 115 to 565 and days 5
        // to 7 from 190 to 490, so both rows centre on 340, the middle of the root.
        double x = day <= 4 ? 115 + (day - 1) * 150.0 : 190 + (day - 5) * 150.0;
        double y = day <= 4 ? 580 : 380;
        J b = widget("Button", "Button" + std::to_string(day), x, y);
        b["normal"] = "sign/day_slot.png";
        // The slots just display; collecting goes through okBtn.
        b["touchEnabled"] = false;
        add(b, image("showImage", "common/game_dj_dj" + std::to_string(rewards[day - 1]) + ".png", 70, 98));
        add(b, text("dayText", "Day " + std::to_string(day), 24, 70, 24, {194, 24, 91}));
        add(r, b);
    }
    add(r, button("okBtn", "common/btn_collect", 340, 165, 609));
    write(out, "signUI_1.json", r);
}

// The game puts the exchange's price 95 units left of and 10 below the refill button's lower
// left corner; a card with a coin stands there, beside the button.
void power(Output& out) {
    J r = root("powerRoot", 640, 620);
    add(r, image("panel", "common/panel_mid.png", 320, 310));
    add(r, image("ribbon", "common/title_power.png", 320, 590));
    add(r, button("closeBtn", "common/btn_close", 590, 570, 608));
    add(r, text("offer", "Refill your energy", 32, 320, 450, {194, 24, 91}));
    // The gauge and the state share the offset -119, so both stand at y 281, at x 191 and 485.
    J& bg = add(r, holder("bgImage", 345, 400));
    J& gauge = add(bg, image("powerBg", "buyPower/power_bg.png", -154, -119));
    add(gauge, atlas("powerNumLabel", "5", kCommonNum, 130, 45));
    // A holder rather than a picture, so whatever takes the place of powerFull can also be centred
    // at 0, 0.
    J& state = add(bg, holder("powerState", 140, -119));
    add(state, image("powerFull", "buyPower/power_full.png", 0, 0));
    add(r, image("priceCard", "buyPower/price_card.png", 190, 130));
    // Same x as the card and 32 above its centre, which leaves the card's lower part for the
    // price.
    J coin = image("priceCoin", "shop/Coin.png", 190, 162);
    coin["scale"] = {1.4, 1.4};
    add(r, coin);
    J& refill = add(r, button("addPower", "common/btn_refill", 400, 155, 2));
    refill["touchEnabled"] = true;
    write(out, "buyPowerUI_1.json", r);
}

} // namespace

// Each call builds its own tree and writes its own files, so the order does not matter. A new
// screen has to be called here to be written.
void makeLayouts(Output& out) {
    loading(out);
    cover(out);
    stageMap(out);
    stageInfo(out);
    settings(out);
    hud(out);
    pause(out);
    win(out);
    lose(out);
    shop(out);
    buyProp(out);
    buySuccess(out);
    bag(out);
    sign(out);
    power(out);
}

} // namespace contentgen
