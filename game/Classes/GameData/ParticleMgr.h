#pragma once
// The particle effects by a small id (0..35). Each effect is a folder "particles/<name>/" with
// data.xml (a loop flag and the placement and timing of each emitter) and one emitter
// definition per emitter, "test<n>.plist". Every data.xml is read when the manager is first
// used (the loading screen does it before the play scene), and so are the emitter definitions
// when the run draws pictures (readAllTemplates); a run that draws none reads a definition when
// its effect first shows. Showing an effect copies the loaded emitters, places and colours
// them, and starts them.
#include "core/Geometry.h"
#include "core/Node.h"
#include "core/RefPtr.h"
#include "particles/ParticleSystem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace loom {
class FiniteTimeAction;
}
namespace tinyxml2 {
class XMLElement;
}

// How one emitter sits in its effect: the integers of its element in data.xml, in order.
struct ParticleData {
    int32_t rate = 0;              // particles per second
    int32_t additive = 0;          // non-zero: additive blending
    int32_t delayMs = 0;           // from showing the effect until the emitter is added
    int32_t rotation = 0;          // degrees
    int32_t x = 0, y = 0;          // position inside the effect node
    int32_t moveMs = 0;            // length of the emitter's own movement; 0: it stays put
    int32_t moveX = 0, moveY = 0;  // distance of that movement
    int32_t keepWhenFinished = 0;  // not in the file: finished emitters always remove themselves

    static constexpr int kWordsInFile = 9;
};

class ParticleMgr : public loom::Node {
public:
    static constexpr int kEffectCount = 36;
    // A one-shot effect leaves its parent this long after it was made.
    static constexpr float kLifetime = 4.0f;

    // Created on first use, which reads every effect's data.xml.
    static ParticleMgr* getInstance();
    // Whether the manager exists (never creates it).
    static bool isCreated();
    // Destroys the manager; the next getInstance() reads the effects again. Runs at program
    // exit; tests and benchmarks use it to load from another resource root or to time loading.
    static void purgeInstance();

    // getParticleNode(id), placed at `position` and added to `parent` with z and tag. Null
    // (and nothing built) without a parent.
    loom::Node* displayParticleNode(int id, loom::Node* parent, loom::Vec2 position, int z, int tag);
    // A new effect node named effectNodeName(id): copies of the effect's emitters, each added
    // after its delay; a one-shot effect removes itself kLifetime seconds after it is made. An
    // id without effect (outside 0..35, or whose files were missing) gives such a node, empty.
    loom::Node* getParticleNode(int id);
    // "ParticleEffect<id>": how callers and tests find the nodes of an effect.
    static std::string effectNodeName(int id);
    // The effect's folder below "particles/"; "" outside 0..35.
    static const char* folderName(int id);

    // The candy colours that coloured effects (stripes, striped + striped) take from now on;
    // they stay set until the next call.
    void setParticleColor(int first, int second);
    int getFirstColor() const { return _firstColor; }
    int getSecondColor() const { return _secondColor; }
    // The start and end colours of a candy colour's particles; false (and nothing written)
    // for a colour that has none (only the six ordinary colours have).
    static bool changeParticleColor(int color, loom::Color4F& start, loom::Color4F& end);

    // What was loaded, for the tests: the loop flag, the number of emitters in data.xml, an
    // emitter's placement (null outside the effect) and its template (null when its
    // definition file was missing or empty; read now if it had not been).
    bool isLooping(int id) const;
    int getEmitterCount(int id) const;
    const ParticleData* getEmitterData(int id, int emitter) const;
    loom::ParticleSystem* getTemplate(int id, int emitter);

    // Reads every emitter definition not read yet, so that showing an effect reads no file.
    void readAllTemplates();
    // Lets go of every loaded emitter; effects shown after this are empty.
    void destroyParticleEmitter();

    ParticleMgr(const ParticleMgr&) = delete;
    ParticleMgr& operator=(const ParticleMgr&) = delete;

private:
    struct Effect {
        bool loop = false;
        std::vector<ParticleData> data;
        std::vector<std::string> files;  // one per data entry; "" when the definition is missing
        // One per data entry, read on first use (or by readAllTemplates); null when missing or empty.
        std::vector<loom::RefPtr<loom::ParticleSystem>> templates;
        std::vector<bool> read;
    };

    ParticleMgr() = default;
    ~ParticleMgr() override;
    static ParticleMgr*& instance();

    void initParticleEmitter();
    // The effect's data.xml, and which of its definitions exist; `definitions` counts those.
    static Effect loadEffect(int id, uint32_t& definitions);
    // Words 0..8 from the integer texts of the element's first nine children (missing: 0).
    static ParticleData getParticleData(const tinyxml2::XMLElement& element);
    static loom::RefPtr<loom::ParticleSystem> loadTemplate(const std::string& file);
    const Effect* effect(int id) const;
    Effect* effect(int id);
    // The template of the effect's emitter, read now if it has not been.
    loom::ParticleSystem* templateOf(Effect& slot, size_t emitter);

    // Applies the emitter's placement; returns the movement to start when it is added (or null).
    static loom::RefPtr<loom::FiniteTimeAction> fixedEmitter(loom::ParticleSystem* emitter, int id,
                                                             const ParticleData& data);
    void updateEmitterColor(loom::ParticleSystem* emitter, int id, int index) const;
    static void addEmitterToNode(loom::Node* node, loom::ParticleSystem* emitter, int delayMs,
                                 const loom::RefPtr<loom::FiniteTimeAction>& move);

    std::array<Effect, kEffectCount> _effects;
    int _firstColor = 0;
    int _secondColor = 0;
};
