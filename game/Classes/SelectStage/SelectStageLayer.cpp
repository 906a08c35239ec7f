/*
 * Builds a tall scrolling map by stacking screen-high pages, numbers the stage buttons through all
 * of them and dresses each button by the player's progress. The steps in init depend on each
 * other: the pages fill _stageButtons, marking reads that table and sets _openingStage, and the
 * scroll position is worked out from both. Page 1 lies at the bottom and later pages go above it.
 * A tap turns the button's tag back into a stage number, stores it for the game and opens the
 * stage's dialog over the map.
 */
#include "SelectStage/SelectStageLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "PlayGame/CandyManager.h"
#include "SelectStage/StageInfoLayer.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kLitStar = "main/Star.png";
constexpr const char* kEmptyStar = "main/star2.png";
// Applied to unlit stars only; lit ones keep the size of their picture.
constexpr float kEmptyStarScale = 0.7f;
// The three stars arch over the button's top; the outer two lean outwards.
constexpr loom::Vec2 kStarPlaces[3] = {{10, 80}, {45, 90}, {85, 80}};
constexpr float kStarTilt[3] = {100, 0, -100};

constexpr const char* kNumberAtlas = "main/StageNumLabel.png";
constexpr int kNumberGlyphWidth = 25;
constexpr int kNumberGlyphHeight = 34;
constexpr loom::Vec2 kNumberPlace{45, 50};

constexpr float kPinScale = 0.8f;
constexpr float kPinBob = 10;
constexpr float kPinBobTime = 0.5f;

} // namespace

SelectStageLayer* SelectStageLayer::create() {
    SelectStageLayer* layer = loom::createAutoreleased<SelectStageLayer>();
    if (!layer) LOOM_ASSERT_LOG("SelectStageLayer::init failed");
    return layer;
}

bool SelectStageLayer::init() {
    if (!Layer::init()) return false;
    _touchGroup = loom::ui::TouchGroup::create();
    addChild(_touchGroup);
    _templates = loom::ui::LayoutTemplate::create(kTemplateLayout);
    // Without the design file there is nothing to number, so the whole layer fails. A single
    // design that is absent only leaves a gap, see addPage.
    if (!_templates) return false;
    createStages();
    markStages();
    setScrollViewPos();
    return true;
}

// --- numbering ---

int SelectStageLayer::templateOfPage(int page) { return (page - 1) % kTemplateCount + 1; }

// Designs count from 1, the table from 0. A design out of range has no buttons.
int SelectStageLayer::buttonsOnTemplate(int design) {
    if (design < 1 || design > kTemplateCount) return 0;
    return kTemplateButtons[static_cast<size_t>(design - 1)];
}

// Adds up the buttons page by page until the sum reaches the stage. If the first two designs had
// 10 and 12 buttons, stage 10 would be on page 1 and stage 11 on page 2, as 10 < 11 <= 22. addPage
// numbers by the same counts, and the two must agree or the map opens at the wrong place. A stage
// past the end gives the last page.
int SelectStageLayer::pageOfStage(int stage) {
    int page = 1;
    int last = buttonsOnTemplate(1);
    while (last < stage && page < kPageCount) {
        ++page;
        last += buttonsOnTemplate(templateOfPage(page));
    }
    return page;
}

// Null for a stage whose button was not found in its page design, so callers have to test the
// result.
loom::ui::Widget* SelectStageLayer::getStageButton(int stage) const {
    auto it = _stageButtons.find(stage);
    return it == _stageButtons.end() ? nullptr : it->second;
}

// --- the pages ---

void SelectStageLayer::createStages() {
    const loom::Size win = loom::Director::getInstance().getWinSize();
    _scrollView = loom::ui::ScrollView::create();
    _scrollView->setTouchEnabled(true);
    _scrollView->setAnchorPoint({0, 0});
    _scrollView->setPosition(0, 0);
    _scrollView->setDirection(loom::ui::ScrollDirection::Vertical);
    _scrollView->setContentSize(win);
    // Starts at one screen; addPage makes it taller with each page.
    _scrollView->setInnerContainerSize(win);
    _scrollView->setBounceEnabled(false);
    _touchGroup->addWidget(_scrollView);
    for (int n = 1; n <= kPageCount; ++n) addPage(n);
}

void SelectStageLayer::addPage(int n) {
    // Designs repeat in turn: the page after the last design uses design 1 again.
    const int design = templateOfPage(n);
    const std::string name = "Image_" + std::to_string(design);
    loom::ui::Widget* page = _templates ? _templates->createWidget(name) : nullptr;
    if (!page) loom::log("SelectStageLayer: %s has no page design %s", kTemplateLayout, name.c_str());
    // A design or a button missing from the file leaves a gap; the stages after it keep their numbers.
    for (int i = 1; i <= buttonsOnTemplate(design); ++i) {
        const int stage = _nextStage++;
        loom::ui::Widget* button = page ? loom::ui::Helper::seekWidgetByName(page, "levelBtn" + std::to_string(i)) : nullptr;
        if (button) {
            _stageButtons[stage] = button;
        } else if (page) {
            loom::log("SelectStageLayer: page design %s has no levelBtn%d (stage %d)", name.c_str(), i, stage);
        }
    }
    // Counted even when the design is absent, so the gap is a full screen high and pageOfStage
    // still matches the real positions.
    ++_pages;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    _scrollView->setInnerContainerSize(loom::Size(win.width, static_cast<float>(_pages) * win.height));
    if (!page) return;
    // Page 1 goes to y 0, page 3 to two screen heights, so the map grows upwards.
    page->setPosition(win.width / 2, static_cast<float>(_pages - 1) * win.height);
    // The z-order falls as pages rise (99, 98, ...), so where two pages meet the lower one is
    // drawn on top.
    _scrollView->addChild(page, 100 - n);
}

// --- the marks ---

void SelectStageLayer::markStages() {
    const int newest = UserInfo::getInstance()->getCurrentLevel();
    _openingStage = newest;
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { selectStageTouchEvent(sender, type); };
    for (auto& [stage, button] : _stageButtons) {
        // Done while marking, before setScrollViewPos reads the button's position.
        if (stage == kStageCount) button->setPositionY(button->getPositionY() - kLastStageDrop);
        button->addTouchEventListener(handler);
        // The tag carries the stage number to selectStageTouchEvent, which takes the same base off
        // again.
        button->setTag(stage + kStageTagBase);
        markStage(stage, button, newest);
    }
}

// Three cases. With stage 5 newest and 1 to 4 scored, stages 1 to 4 get the played picture, stars
// and a number, stage 5 gets the glow, pin and number, and stage 6 is locked and has no number. If
// the newest stage already has a score, it is treated as a played one.
void SelectStageLayer::markStage(int stage, loom::ui::Widget* button, int newest) {
    auto* icon = dynamic_cast<loom::ui::Button*>(button);
    if (stage > newest) {
        if (icon) icon->loadTextures(kLockedIcon, kLockedIcon, kLockedIcon);
        // This alone keeps a locked stage shut: its button has the handler and tag too, and the
        // handler does not check progress.
        button->setTouchEnabled(false);
        return;
    }
    UserInfo* profile = UserInfo::getInstance();
    const int score = profile->getLevelScore(stage);
    if (score > 0) {
        if (icon) icon->loadTextures(kPlayedIcon, kPlayedIcon, kLockedIcon);
    } else if (_newestStage == 0) {
        // The only unlocked stage without a score is the newest one; it keeps its design's look.
        addNewestMarks(button);
        // Also serves as a flag, so the glow and pin are given to one button at most.
        _newestStage = stage;
    }
    button->setTouchEnabled(true);
    // Passes the index of the last lit star: 2 stars give 1, lighting stars 0 and 1, while 0 stars
    // give -1 and light none.
    if (score > 0) createStarForStageIcon(button, profile->getLevelStars(stage) - 1);
    createNumForStageIcon(button, stage);
}

void SelectStageLayer::addNewestMarks(loom::ui::Widget* button) {
    const loom::Size size = button->getContentSize();
    // The glow sits under the button's picture; grouped, it moves with the button as the map
    // scrolls.
    if (loom::ParticleSystem* glow = loom::ParticleSystem::create(kNewestGlow)) {
        glow->setPositionType(loom::PositionType::Grouped);
        glow->setPosition(size.width / 2, size.height / 2);
        button->addChild(glow, loom::ui::Widget::kBehindPictureZ);
    }
    // The pin hangs over the button: (0, height - 10) from its centre, bobbing forever.
    if (loom::ui::ImageView* pin = loom::ui::ImageView::create(kNewestPin)) {
        pin->setScale(kPinScale);
        // On a button 90 high the pin's y is 45 + 90 - 10 = 125, which is 35 above the top edge.
        pin->setPosition(size.width / 2, size.height / 2 + size.height - 10);
        button->addChild(pin);
        // The two moves cancel out, so the pin does not drift however long it runs; one bob takes
        // a second.
        pin->runAction(loom::RepeatForever::create(loom::Sequence::create({
            loom::MoveBy::create(kPinBobTime, loom::Vec2(0, kPinBob)),
            loom::MoveBy::create(kPinBobTime, loom::Vec2(0, -kPinBob)),
        })));
    }
}

void SelectStageLayer::createStarForStageIcon(loom::Node* node, int k) {
    if (!node) return;
    for (int i = 0; i < 3; ++i) {
        const bool lit = i <= k;
        loom::ui::ImageView* star = loom::ui::ImageView::create(lit ? kLitStar : kEmptyStar);
        if (!star) continue;
        if (!lit) star->setScale(kEmptyStarScale);
        star->setPosition(kStarPlaces[i]);
        star->setRotation(kStarTilt[i]);
        node->addChild(star);
    }
}

void SelectStageLayer::createNumForStageIcon(loom::Node* node, int stage) {
    if (!node) return;
    loom::ui::TextAtlas* number =
        loom::ui::TextAtlas::create(std::to_string(stage), kNumberAtlas, kNumberGlyphWidth, kNumberGlyphHeight, "0");
    if (!number) return;
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(kNumberPlace);
    node->addChild(number);
}

// --- opening place ---

loom::Vec2 SelectStageLayer::getTheNewestIndx() const {
    // Finds how far the view must rise from the bottom to centre the opening stage. On a screen
    // 1280 high, a button at y 300 on page 3 lies at 300 + 2560 = 2860, so the result is 2860 -
    // 640 = 2220. A stage in the lowest half screen, or one with no button, gives zero and the map
    // stays at the bottom.
    loom::ui::Widget* button = getStageButton(_openingStage);
    if (!button) return {};
    const float height = loom::Director::getInstance().getWinSize().height;
    const float y = button->getPositionY() + static_cast<float>(pageOfStage(_openingStage) - 1) * height;
    if (y < height / 2) return {};
    return {button->getPositionX(), y - height / 2};
}

void SelectStageLayer::setScrollViewPos() {
    if (!_scrollView) return;
    const float view = _scrollView->getContentSize().height;
    const float travel = _scrollView->getInnerContainerSize().height - view;
    // A map no taller than the view cannot scroll, and the division below would be by zero.
    if (travel <= 0) return;
    // 100 percent shows the bottom of the map; each unit the newest stage lies higher takes
    // the view that much up.
    const float up = std::clamp(getTheNewestIndx().y, 0.0f, travel);
    // With 11520 of travel and 2880 to go up, this is 100 * (1 - 0.25) = 75 percent. The clamp
    // matters for stages in the top half screen, which cannot be centred: they stop at 0 percent,
    // the top.
    _scrollView->jumpToPercentVertical(100 * (1 - up / travel));
}

// --- touches ---

void SelectStageLayer::selectStageTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    if (type != loom::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (!button) return;
    const int stage = button->getTag() - kStageTagBase;
    // Drops a tag that does not stand for a stage before it can reach the statics below.
    if (stage < 1 || stage > kStageCount) return;
    // Both statics are set before the dialog is created, so whatever reads them while it is being
    // built finds the tapped stage.
    CandyManager::currentLevel = stage;
    StageInfoLayer::stageLevel = stage;
    StageInfoLayer* dialog = StageInfoLayer::create();
    // Added to the parent, not to this layer, so that kStageInfoZ is ranked against the map's own
    // buttons and the dialog does not scroll or sit under them.
    if (dialog && getParent()) getParent()->addChild(dialog, kStageInfoZ);
}
