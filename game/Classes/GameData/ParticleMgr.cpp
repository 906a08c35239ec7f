#include "GameData/ParticleMgr.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveBy.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "particles/ParticleRandom.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

// The effect folders below "particles/", by effect id.
constexpr std::array<const char*, ParticleMgr::kEffectCount> kFolders = {
    "Test", "HeartLife", "ConsumePower1", "ConsumePower2",                           // 0..3
    "NormalExchange", "NormalDispel", "NewStripe", "NewBomb", "NewColor",             // 4..8
    "BreakLicorices", "BreakCream", "BreakLock", "BreakChocolate",                    // 9..12
    "BreakJelly1", "BreakJelly2", "BreakExplosion",                                   // 13..15
    "SpecialHorizon", "SpecialVertical", "SpecialBomb",                               // 16..18
    "SpecialColorLaunch", "SpecialColorTarget",                                       // 19, 20
    "ComBB", "ComBS", "ComSS", "ComSC", "ComCC",                                      // 21..25
    "PortalIn", "PortalOut", "PropCrush", "PropButton", "UseStep", "ResortCandy",     // 26..31
    "TargetFrame", "TargetItem", "ExplosionBomb", "ScoreBarStar",                     // 32..35
};

// Effects whose emitters take a colour of their own, or the candy colours.
constexpr int kConsumePower1 = 2;
constexpr int kConsumePower2 = 3;
constexpr int kSpecialHorizon = 16;
constexpr int kSpecialVertical = 17;
constexpr int kComSS = 23;
constexpr int kUseStep = 30;

// The candy colours' particle colours, as 8-bit values: start, then end, red green blue.
struct CandyParticleColor {
    uint8_t start[3];
    uint8_t end[3];
};
// The row number is the candy colour's number, 0 to 5, so reordering rows recolours the effects.
constexpr CandyParticleColor kCandyColors[] = {
    {{255, 128, 128}, {255, 0, 0}},    // red
    {{50, 128, 255}, {128, 128, 255}}, // blue
    {{128, 255, 128}, {0, 255, 0}},    // green
    {{255, 128, 0}, {192, 64, 0}},     // orange
    {{255, 255, 128}, {255, 255, 0}},  // yellow
    {{255, 128, 255}, {192, 0, 192}},  // purple
};

// Scales 0..255 to 0..1, so 128 becomes about 0.502; alpha is fixed at 1.
loom::Color4F opaque(const uint8_t (&rgb)[3]) {
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// The upper bound follows the table's size, so a new row is accepted without a change here.
bool isCandyColor(int color) { return color >= 0 && color < static_cast<int>(std::size(kCandyColors)); }

// Gives the emitter a candy colour's start and end colours, if the colour has them.
void paint(loom::ParticleSystem* emitter, int color) {
    // Left unused when the lookup fails; the emitter then keeps the colours of its own definition.
    loom::Color4F start, end;
    if (!ParticleMgr::changeParticleColor(color, start, end)) return;
    emitter->setStartColor(start);
    emitter->setEndColor(end);
}

} // namespace

// --- the one manager ---

ParticleMgr*& ParticleMgr::instance() {
    // Handed out by reference so that getInstance can fill the pointer and purgeInstance can empty
    // it.
    static ParticleMgr* mgr = nullptr;
    return mgr;
}

ParticleMgr* ParticleMgr::getInstance() {
    if (instance()) return instance();
    instance() = new ParticleMgr();
    instance()->initParticleEmitter();
    // Stays true across a purge, so a manager created again does not register a second exit hook.
    static bool exitHookSet = false;
    if (!exitHookSet) {
        exitHookSet = true;
        // Letting go of the templates at exit touches the director and the notification
        // centre (as every node's end does); making sure they exist before the hook is set
        // makes them outlive it.
        loom::Director::getInstance();
        loom::NotificationCenter::getInstance();
        std::atexit(&ParticleMgr::purgeInstance);
    }
    return instance();
}

bool ParticleMgr::isCreated() { return instance() != nullptr; }

void ParticleMgr::purgeInstance() {
    // The pointer is cleared before the release, so isCreated is already false while the manager
    // goes, and a second purge, such as the one at exit, finds nothing to do.
    if (ParticleMgr* mgr = std::exchange(instance(), nullptr)) mgr->release();
}

ParticleMgr::~ParticleMgr() { destroyParticleEmitter(); }

void ParticleMgr::destroyParticleEmitter() {
    // Replacing the whole slot clears flag, data and templates together, which keeps the two lists
    // equally long.
    for (Effect& slot : _effects) slot = Effect{};
}

std::string ParticleMgr::effectNodeName(int id) { return "ParticleEffect" + std::to_string(id); }

const char* ParticleMgr::folderName(int id) {
    return id >= 0 && id < kEffectCount ? kFolders[static_cast<size_t>(id)] : "";
}

// --- loading ---

void ParticleMgr::initParticleEmitter() {
    uint32_t definitions = 0;
    for (int id = 0; id < kEffectCount; ++id) _effects[static_cast<size_t>(id)] = loadEffect(id, definitions);
    // Every emitter takes the next seed of the particles' sequence when it is made. The
    // templates once were all made here, and the sparks of every effect shown afterwards
    // came from the seeds after theirs; the templates made later take none (see templateOf),
    // and their seeds are passed over now, so every effect still shows the same sparks.
    loom::ParticleRandom::skipSeeds(definitions);
}

void ParticleMgr::readAllTemplates() {
    for (Effect& slot : _effects)
        for (size_t j = 0; j < slot.templates.size(); ++j) templateOf(slot, j);
}

loom::ParticleSystem* ParticleMgr::templateOf(Effect& slot, size_t emitter) {
    if (!slot.read[emitter]) {
        slot.read[emitter] = true;
        if (!slot.files[emitter].empty()) {
            loom::ParticleRandom::Pause keepSeeds;
            slot.templates[emitter] = loadTemplate(slot.files[emitter]);
        }
    }
    return slot.templates[emitter].get();
}

ParticleMgr::Effect ParticleMgr::loadEffect(int id, uint32_t& definitions) {
    Effect slot;
    const std::string folder = std::string("particles/") + folderName(id) + "/";
    // A missing file has been logged by the reader; the slot stays empty.
    const std::string text = loom::FileUtils::getInstance().getStringFromFile(folder + "data.xml");
    if (text.empty()) return slot;

    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLError result = doc.Parse(text.data(), text.size());
    loom::log("initParticleEmitter error = %d", static_cast<int>(result));
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (result != tinyxml2::XML_SUCCESS || !root) return slot;

    const tinyxml2::XMLAttribute* flag = root->FirstAttribute();
    slot.loop = flag && flag->IntValue() != 0;
    int number = 1;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement(), ++number) {
        slot.data.push_back(getParticleData(*e));
        std::string file = folder + "test" + std::to_string(number) + ".plist";
        if (loom::FileUtils::getInstance().isFileExist(file)) {
            ++definitions;
        } else {
            loom::log("ParticleMgr: %s is missing; its emitter is left out", file.c_str());
            file.clear();
        }
        slot.files.push_back(std::move(file));
    }
    slot.templates.resize(slot.data.size());
    slot.read.assign(slot.data.size(), false);
    return slot;
}

ParticleData ParticleMgr::getParticleData(const tinyxml2::XMLElement& element) {
    int32_t words[ParticleData::kWordsInFile] = {};
    const tinyxml2::XMLElement* child = element.FirstChildElement();
    // Children count by position, not by name, so their order in the file matters. Text that is
    // not an integer reads as 0, and children after the ninth are ignored.
    for (int i = 0; i < ParticleData::kWordsInFile && child; ++i, child = child->NextSiblingElement())
        words[i] = child->IntText(0);
    // keepWhenFinished keeps its default 0, which makes fixedEmitter switch automatic removal on.
    ParticleData d;
    d.rate = words[0];
    d.additive = words[1];
    d.delayMs = words[2];
    d.rotation = words[3];
    d.x = words[4];
    d.y = words[5];
    d.moveMs = words[6];
    d.moveX = words[7];
    d.moveY = words[8];
    return d;
}

loom::RefPtr<loom::ParticleSystem> ParticleMgr::loadTemplate(const std::string& file) {
    // An unreadable definition gives an emitter without particles (the reader logged it).
    loom::RefPtr<loom::ParticleSystem> emitter = loom::ParticleSystem::create(file);
    if (emitter->getTotalParticles() == 0) return nullptr;
    return emitter;
}

// The shared range check for ids: the lookups below and getParticleNode go through it and treat
// null as an effect that does not exist.
const ParticleMgr::Effect* ParticleMgr::effect(int id) const {
    return id >= 0 && id < kEffectCount ? &_effects[static_cast<size_t>(id)] : nullptr;
}

ParticleMgr::Effect* ParticleMgr::effect(int id) {
    return const_cast<Effect*>(std::as_const(*this).effect(id));
}

bool ParticleMgr::isLooping(int id) const {
    const Effect* slot = effect(id);
    return slot && slot->loop;
}

int ParticleMgr::getEmitterCount(int id) const {
    const Effect* slot = effect(id);
    // Counts entries in data.xml, so emitters whose template is null are included.
    return slot ? static_cast<int>(slot->data.size()) : 0;
}

const ParticleData* ParticleMgr::getEmitterData(int id, int emitter) const {
    const Effect* slot = effect(id);
    if (!slot || emitter < 0 || emitter >= static_cast<int>(slot->data.size())) return nullptr;
    // Points into the manager's own list, so it must not be kept past destroyParticleEmitter or
    // purgeInstance.
    return &slot->data[static_cast<size_t>(emitter)];
}

loom::ParticleSystem* ParticleMgr::getTemplate(int id, int emitter) {
    Effect* slot = effect(id);
    if (!slot || emitter < 0 || emitter >= static_cast<int>(slot->templates.size())) return nullptr;
    return templateOf(*slot, static_cast<size_t>(emitter));
}

// --- showing ---

loom::Node* ParticleMgr::displayParticleNode(int id, loom::Node* parent, loom::Vec2 position, int z, int tag) {
    if (!parent) return nullptr;
    loom::Node* node = getParticleNode(id);
    node->setPosition(position);
    parent->addChild(node, z, tag);
    return node;
}

loom::Node* ParticleMgr::getParticleNode(int id) {
    loom::Node* node = loom::Node::create();
    node->setName(effectNodeName(id));
    Effect* slot = effect(id);
    if (slot) {
        for (size_t j = 0; j < slot->data.size(); ++j) {
            const loom::ParticleSystem* tmpl = templateOf(*slot, j);
            if (!tmpl) continue;
            loom::ParticleSystem* emitter = tmpl->clone();
            loom::RefPtr<loom::FiniteTimeAction> move = fixedEmitter(emitter, id, slot->data[j]);
            updateEmitterColor(emitter, id, static_cast<int>(j));
            addEmitterToNode(node, emitter, slot->data[j].delayMs, move);
        }
    }
    if (!slot || !slot->loop) {
        node->runAction(loom::Sequence::create({loom::DelayTime::create(kLifetime), loom::RemoveSelf::create()}));
    }
    return node;
}

loom::RefPtr<loom::FiniteTimeAction> ParticleMgr::fixedEmitter(loom::ParticleSystem* emitter, int id,
                                                                const ParticleData& data) {
    emitter->setBlendAdditive(data.additive != 0);
    emitter->setAutoRemoveOnFinish(data.keepWhenFinished == 0);
    emitter->setEmissionRate(static_cast<float>(data.rate));
    emitter->setPosition(loom::Vec2(static_cast<float>(data.x), static_cast<float>(data.y)));
    emitter->setRotation(static_cast<float>(data.rotation));
    // These two ride on something that moves (the spent power, the move-to-stripe bullet):
    // their particles are kept in the space of the effect, so the trail travels with it.
    if (id == kConsumePower1 || id == kUseStep) emitter->setPositionType(loom::PositionType::Relative);
    // With a zero duration moveX and moveY are ignored.
    if (data.moveMs == 0) return nullptr;
    // Times in the file are milliseconds and actions take seconds: 500 with a distance of (120, 0)
    // moves the emitter by 120 in half a second.
    return loom::MoveBy::create(static_cast<float>(data.moveMs) / 1000.0f,
                                loom::Vec2(static_cast<float>(data.moveX), static_cast<float>(data.moveY)));
}

void ParticleMgr::updateEmitterColor(loom::ParticleSystem* emitter, int id, int index) const {
    switch (id) {
    case kConsumePower1:
    // A fixed red start that ignores setParticleColor; the end colour stays that of the
    // definition.
    case kConsumePower2: emitter->setStartColor({1, 0, 0, 1}); break;
    case kSpecialHorizon:
    case kSpecialVertical:
        // The first three emitters take the candy colour; later ones keep their own.
        if (index <= 2) paint(emitter, _firstColor);
        break;
    case kComSS:
        // Emitters 0 to 2 take the first colour and 3 to 5 the second. With colours 1 and 4 the
        // first three are blue, the next three yellow, and from index 6 on the definition's
        // colours stay.
        if (index <= 2) {
            paint(emitter, _firstColor);
        } else if (index <= 5 && isCandyColor(_secondColor)) {
            paint(emitter, _secondColor);
        }
        break;
    default: break;
    }
}

void ParticleMgr::addEmitterToNode(loom::Node* node, loom::ParticleSystem* emitter, int delayMs,
                                   const loom::RefPtr<loom::FiniteTimeAction>& move) {
    // The node is captured as a plain pointer because the delayed call belongs to the node's own
    // action; a counted reference would let that timer hold its own node.
    auto start = [node](loom::ParticleSystem* e, loom::FiniteTimeAction* m) {
        node->addChild(e);
        if (m) e->runAction(m);
    };
    // Without a delay the emitter is in the node before getParticleNode returns, with no timer
    // step in between.
    if (delayMs == 0) {
        start(emitter, move.get());
        return;
    }
    // The node's own timer adds the emitter: if the node goes first, the emitter never shows.
    loom::RefPtr<loom::ParticleSystem> held(emitter);
    // The captured references keep the clone and its movement alive during the wait, when no
    // parent holds the clone yet.
    node->runAction(loom::Sequence::create(
        {loom::DelayTime::create(static_cast<float>(delayMs) / 1000.0f),
         loom::CallFunc::create([start, held, move] { start(held.get(), move.get()); })}));
}

// --- colours ---

void ParticleMgr::setParticleColor(int first, int second) {
    // Affects effects made after this call. Emitters are tinted when cloned, so one still waiting
    // for its delay keeps the earlier colour.
    _firstColor = first;
    _secondColor = second;
}

bool ParticleMgr::changeParticleColor(int color, loom::Color4F& start, loom::Color4F& end) {
    if (!isCandyColor(color)) return false;
    const CandyParticleColor& c = kCandyColors[color];
    // Colour 3 (orange) gives a start of about (1, 0.502, 0) and an end of about (0.753, 0.251,
    // 0).
    start = opaque(c.start);
    end = opaque(c.end);
    return true;
}
