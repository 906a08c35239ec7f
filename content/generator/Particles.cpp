// Particle effects: particles/<name>/data.xml (placement and timing of each emitter) and one
// emitter definition per emitter, in the widely used emitter key set, with its texture beside it.
#include "Jobs.h"
#include "Paint.h"
#include "UiArt.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace contentgen {

namespace {

// A new value needs a case in texName and drawTexture and an entry in the list in makeParticles.
// Without these it would take the name puff.png, stay blank, or make textures.at throw.
enum class Tex { Dot, Star, Spark, Ring, Heart, Shard, Puff };

// The same name goes into the plist and onto the PNG beside it, which keeps the two in step.
const char* texName(Tex t) {
    switch (t) {
    case Tex::Dot: return "dot.png";
    case Tex::Star: return "star.png";
    case Tex::Spark: return "spark.png";
    case Tex::Ring: return "ring.png";
    case Tex::Heart: return "heart.png";
    case Tex::Shard: return "shard.png";
    default: return "puff.png";
    }
}

// The pictures are white with varying alpha, so one texture can serve emitters of different
// colours.
Canvas drawTexture(Tex t) {
    Canvas c(32, 32);
    cairo_t* cr = c.cr();
    switch (t) {
    case Tex::Dot:
    case Tex::Puff: {
        cairo_pattern_t* p = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        // The dot is still at 0.8 alpha 5.6 pixels out and then falls away, giving a bright core.
        // The puff holds 0.6 out to 9.6 pixels, giving a flatter, wider cloud.
        cairo_pattern_add_color_stop_rgba(p, t == Tex::Dot ? 0.35 : 0.6, 1, 1, 1, t == Tex::Dot ? 0.8 : 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        break;
    }
    case Tex::Star:
        // A five-pointed star reaches further up from its centre than down, so the centre sits one
        // pixel low to balance it: before rounding it spans y = 2 to about 29.
        roundedStarPath(cr, 16, 17, 15, 7, 5, 0.15);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        break;
    case Tex::Spark:
        // The small inner radius leaves four thin rays whose tips touch the canvas edges; the blur
        // then softens them.
        starPath(cr, 16, 16, 16, 3, 4, 0);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        blur(c, 1);
        break;
    case Tex::Ring:
        circlePath(cr, 16, 16, 12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        // The stroke covers radii 10 to 14, which leaves 2 pixels of margin so that the one-pixel
        // blur is not cut off at the edge.
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        blur(c, 1);
        break;
    case Tex::Heart:
        heartPath(cr, 16, 16, 14);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        break;
    case Tex::Shard:
        polygonPath(cr, {{6, 4}, {27, 10}, {22, 28}, {4, 20}});
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        break;
    }
    return c;
}

struct Colour4 {
    double r = 1, g = 1, b = 1, a = 1;
};

// One emitter: its definition (the plist) and its placement in the effect (data.xml).
struct Emitter {
    // emitterPlist writes the fields from here down to positionType and dataXml writes the
    // placement fields. additive goes to both, as a blend function pair in the plist and as a flag
    // in the XML.
    Tex tex = Tex::Dot;
    int maxParticles = 40;
    double duration = 0.2;  // -1 emits for ever
    int type = 0;           // 0 gravity, 1 radius
    double angle = 90, angleVar = 180, speed = 160, speedVar = 60;
    double life = 0.5, lifeVar = 0.15, startSize = 24, startSizeVar = 8, endSize = 6, endSizeVar = 2;
    double rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 180;
    // By default a particle starts opaque white and ends as transparent white, so it fades without
    // changing hue.
    Colour4 start{1, 1, 1, 1}, startVar{0, 0, 0, 0}, end{1, 1, 1, 0}, endVar{0, 0, 0, 0};
    double gravityX = 0, gravityY = 0, radial = 0, radialVar = 0, tangential = 0, tangentialVar = 0;
    double maxRadius = 60, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0, spin = 0, spinVar = 0;
    // Variances are spreads to either side, so these are half extents: 4 scatters the start over 8
    // units.
    double posVarX = 4, posVarY = 4;
    int positionType = 0;
    // Placement.
    int rate = 200, additive = 1, delayMs = 0, rotation = 0, x = 0, y = 0, moveMs = 0, moveX = 0, moveY = 0;
};

Colour4 rgb(uint32_t hex, double a = 1) {
    Rgba c = Rgba::hex(hex, a);
    return {c.r, c.g, c.b, c.a};
}

// rate, delay and movement do not appear in this output, so an emitter that is used without a
// data.xml loses them.
std::string emitterPlist(const Emitter& e) {
    // The map sorts by key, so the output order is alphabetical and does not depend on the order
    // written here. Integer fields are widened to double to share one table.
    std::map<std::string, double> v = {
        {"maxParticles", e.maxParticles}, {"duration", e.duration}, {"emitterType", e.type},
        {"angle", e.angle}, {"angleVariance", e.angleVar}, {"speed", e.speed}, {"speedVariance", e.speedVar},
        {"particleLifespan", e.life}, {"particleLifespanVariance", e.lifeVar},
        {"startParticleSize", e.startSize}, {"startParticleSizeVariance", e.startSizeVar},
        {"finishParticleSize", e.endSize}, {"finishParticleSizeVariance", e.endSizeVar},
        {"rotationStart", e.rotStart}, {"rotationStartVariance", e.rotStartVar}, {"rotationEnd", e.rotEnd},
        {"rotationEndVariance", e.rotEndVar},
        {"startColorRed", e.start.r}, {"startColorGreen", e.start.g}, {"startColorBlue", e.start.b},
        {"startColorAlpha", e.start.a}, {"startColorVarianceRed", e.startVar.r},
        {"startColorVarianceGreen", e.startVar.g}, {"startColorVarianceBlue", e.startVar.b},
        {"startColorVarianceAlpha", e.startVar.a}, {"finishColorRed", e.end.r}, {"finishColorGreen", e.end.g},
        {"finishColorBlue", e.end.b}, {"finishColorAlpha", e.end.a}, {"finishColorVarianceRed", e.endVar.r},
        {"finishColorVarianceGreen", e.endVar.g}, {"finishColorVarianceBlue", e.endVar.b},
        {"finishColorVarianceAlpha", e.endVar.a}, {"gravityx", e.gravityX}, {"gravityy", e.gravityY},
        {"radialAcceleration", e.radial}, {"radialAccelVariance", e.radialVar},
        {"tangentialAcceleration", e.tangential}, {"tangentialAccelVariance", e.tangentialVar},
        {"maxRadius", e.maxRadius}, {"maxRadiusVariance", e.maxRadiusVar}, {"minRadius", e.minRadius},
        {"minRadiusVariance", e.minRadiusVar}, {"rotatePerSecond", e.spin}, {"rotatePerSecondVariance", e.spinVar},
        {"sourcePositionVariancex", e.posVarX}, {"sourcePositionVariancey", e.posVarY},
        {"blendFuncSource", e.additive ? 770 : 1}, {"blendFuncDestination", e.additive ? 1 : 771},
        {"positionType", e.positionType},
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    char buf[160];
    for (const auto& [key, value] : v) {
        // The element type follows the value, not the key: a size of 20 is written as integer 20
        // and a lifespan variance of 0.15 as real 0.1500. The same key can therefore have either
        // type in different files.
        bool whole = std::floor(value) == value;
        if (whole) std::snprintf(buf, sizeof buf, "  <key>%s</key><integer>%d</integer>\n", key.c_str(), static_cast<int>(value));
        else std::snprintf(buf, sizeof buf, "  <key>%s</key><real>%.4f</real>\n", key.c_str(), value);
        xml += buf;
    }
    // The texture name is the one string value, so it cannot go through the table of doubles and
    // is appended after it.
    xml += std::string("  <key>textureFileName</key><string>") + texName(e.tex) + "</string>\n</dict>\n</plist>\n";
    return xml;
}

// Emitters are written in list order and carry no name. Their position is what ties them to
// test1.plist, test2.plist and so on from makeParticles.
std::string dataXml(bool loop, const std::vector<Emitter>& emitters) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<effect loop=\"" + std::to_string(loop ? 1 : 0) + "\">\n";
    for (const Emitter& e : emitters) {
        char buf[512];
        // The fixed text and nine integers of up to 11 characters fit well within the buffer.
        // Check the size again when adding elements, because snprintf would cut the text and leave
        // broken XML.
        std::snprintf(buf, sizeof buf,
                      "  <emitter><rate>%d</rate><additive>%d</additive><delay>%d</delay><rotation>%d</rotation>"
                      "<x>%d</x><y>%d</y><moveTime>%d</moveTime><moveX>%d</moveX><moveY>%d</moveY></emitter>\n",
                      e.rate, e.additive, e.delayMs, e.rotation, e.x, e.y, e.moveMs, e.moveX, e.moveY);
        xml += buf;
    }
    return xml + "</effect>\n";
}

// ---- archetypes --------------------------------------------------------------------------------

Emitter burst(Tex tex, int count, double speed, double life, double size, Colour4 colour) {
    // The default angle variance of 180 is kept, so particles leave in all directions unless the
    // caller narrows it.
    Emitter e;
    e.tex = tex;
    e.maxParticles = count;
    // Ten times the count over 0.1 seconds releases the whole count at once: 30 particles means
    // 300 per second for 0.1 seconds. A caller that changes duration usually has to set rate as
    // well.
    e.rate = count * 10;
    e.duration = 0.1;
    e.speed = speed;
    e.speedVar = speed * 0.4;
    e.life = life;
    e.lifeVar = life * 0.3;
    e.startSize = size;
    e.startSizeVar = size * 0.35;
    e.endSize = size * 0.2;
    e.start = colour;
    // The end colour repeats the start colour with zero alpha; leaving the default would make
    // coloured particles drift towards white as they fade.
    e.end = {colour.r, colour.g, colour.b, 0};
    return e;
}

Emitter flash(double size, Colour4 colour) {
    // Speed 0 also gives a speed variance of 0, and with no position spread the four dots stack on
    // one spot. They swell instead of shrinking, from 50 to 80 for a size of 50.
    Emitter e = burst(Tex::Dot, 4, 0, 0.25, size, colour);
    e.endSize = size * 1.6;
    e.posVarX = e.posVarY = 0;
    return e;
}

// A line of light across the board: along x (horizontal) or y, spanning the 684-unit board.
Emitter beam(bool horizontal, Colour4 colour, double width) {
    Emitter e;
    e.tex = Tex::Dot;
    e.maxParticles = 160;
    e.rate = 1200;
    // At 1200 per second this asks for 180 particles, slightly above the maximum of 160. The
    // shortest life, 0.25 seconds, outlasts the emission, so the line is seen as a whole.
    e.duration = 0.15;
    e.speed = 20;
    e.speedVar = 10;
    e.life = 0.35;
    e.lifeVar = 0.1;
    e.startSize = width;
    e.startSizeVar = width * 0.3;
    e.endSize = width * 0.3;
    // 342 is half of the 684-unit board, spread to both sides of the emitter; the 6 across keeps
    // the line thin.
    e.posVarX = horizontal ? 342 : 6;
    e.posVarY = horizontal ? 6 : 342;
    e.start = colour;
    e.end = {colour.r, colour.g, colour.b, 0};
    return e;
}

// A spark running along the row or column from the cell outwards.
Emitter runner(bool horizontal, int direction, Colour4 colour) {
    // burst sets its own rate and duration, so the overrides below must come after it.
    Emitter e = burst(Tex::Spark, 60, 30, 0.3, 30, colour);
    e.rate = 300;
    e.duration = 0.4;
    // The move takes as long as the 0.4 seconds of emission, so sparks are laid along the whole
    // way. The distance of 700 exceeds the board's 684, so the runner passes the edge from any
    // starting cell. direction is -1 or 1.
    e.moveMs = 400;
    e.moveX = horizontal ? direction * 700 : 0;
    e.moveY = horizontal ? 0 : direction * 700;
    e.posVarX = e.posVarY = 8;
    return e;
}

Emitter swirl(Colour4 colour, double radius, bool inwards) {
    Emitter e;
    e.tex = Tex::Dot;
    e.type = 1;
    e.maxParticles = 60;
    e.rate = 40;
    // The emission has no end of its own, even in effects that are not marked as looping, such as
    // SpecialColorLaunch.
    e.duration = -1;
    // At 40 per second and a life of at most 1.4 seconds no more than 56 particles are alive,
    // which stays under the maximum of 60 and keeps the flow even.
    e.life = 1.2;
    e.lifeVar = 0.2;
    e.startSize = 14;
    e.startSizeVar = 4;
    e.endSize = 4;
    // maxRadius is where a particle starts and minRadius where it ends, whichever is larger. An
    // outward swirl of radius 34 therefore has maxRadius 4 and minRadius 34.
    e.maxRadius = inwards ? radius : 4;
    e.minRadius = inwards ? 4 : radius;
    e.spin = 220;
    e.spinVar = 30;
    e.start = colour;
    e.end = {colour.r, colour.g, colour.b, 0};
    return e;
}

Emitter rise(Tex tex, Colour4 colour, int count, double duration) {
    Emitter e = burst(tex, count, 60, 1.0, 22, colour);
    // The count is spread over the duration, and the cast drops the fraction: 16 over 0.6 seconds
    // gives 26 per second. The floor of 0.1 prevents division by zero and limits the rate to ten
    // times the count.
    e.rate = static_cast<int>(count / std::max(0.1, duration));
    e.duration = duration;
    e.angle = 90;
    e.angleVar = 25;
    // The pull acts along the launch direction, so particles speed up as they climb; debris uses a
    // negative value to fall.
    e.gravityY = 80;
    e.posVarX = 24;
    return e;
}

Emitter debris(Tex tex, Colour4 colour, int count) {
    Emitter e = burst(tex, count, 180, 0.6, 16, colour);
    e.gravityY = -500;
    // The end rotation varies by a full turn either way, so the pieces tumble at different speeds.
    e.rotEndVar = 360;
    // Normal blending is needed for dark pieces such as licorice and chocolate, since adding a
    // dark colour to the board would barely show.
    e.additive = 0;
    e.end.a = 0.2;
    return e;
}

// The emitter is taken and returned by value, so the call can sit inside an emitter list. In ComBB
// the 350 ms delay starts the second ring while the first, living at least 0.385 seconds, is still
// visible.
Emitter withDelay(Emitter e, int ms) {
    e.delayMs = ms;
    return e;
}

const Colour4 kWhite{1, 1, 1, 1}, kGold = rgb(0xffd84a), kPink = rgb(0xff8cc6), kBlue = rgb(0x6fc3ff),
              kOrange = rgb(0xff9a2e), kPurple = rgb(0xc48cff), kChoc = rgb(0x7a4224), kCream = rgb(0xfff4e2),
              kSteel = rgb(0xc9d3de), kLicorice = rgb(0x3a2d44), kFire = rgb(0xff6a1c);

// The order of emitters is part of the data: it decides the plist numbers, and for some effects
// which emitters take a candy's colour.
struct Effect {
    std::string folder;
    bool loop;
    std::vector<Emitter> emitters;
};

// Folder names must stay unique, because two entries with the same name would write to the same
// paths.
std::vector<Effect> effects() {
    std::vector<Effect> all;
    auto add = [&](std::string folder, bool loop, std::vector<Emitter> emitters) {
        all.push_back({std::move(folder), loop, std::move(emitters)});
    };
    add("Test", false, {burst(Tex::Dot, 30, 150, 0.5, 20, kWhite)});
    add("HeartLife", false, {rise(Tex::Heart, rgb(0xff4f7b), 16, 0.6), flash(50, rgb(0xffc0d0, 0.8))});
    add("ConsumePower1", false, {burst(Tex::Star, 30, 220, 0.6, 26, kGold), flash(70, rgb(0xfff2a0, 0.9))});
    {
        Emitter trail = burst(Tex::Spark, 60, 20, 0.4, 20, kGold);
        // The rate is lowered to suit the longer emission: 90 per second with lives up to 0.52
        // seconds keeps about 47 alive, under the 60 allowed.
        trail.rate = 90;
        trail.duration = 0.8;
        add("ConsumePower2", false, {trail});
    }
    add("NormalExchange", false, {burst(Tex::Spark, 10, 60, 0.3, 14, rgb(0xffffff, 0.8))});
    add("NormalDispel", false, {burst(Tex::Star, 14, 170, 0.45, 16, kWhite), flash(60, rgb(0xffffff, 0.7))});
    {
        Emitter h = burst(Tex::Spark, 24, 260, 0.35, 22, kWhite);
        h.angle = 0;
        h.angleVar = 8;
        // The copy is taken after the spread is narrowed to 8 degrees, so both jets are equally
        // tight and differ only in direction.
        Emitter h2 = h;
        h2.angle = 180;
        add("NewStripe", false, {h, h2});
    }
    add("NewBomb", false, {burst(Tex::Ring, 8, 90, 0.4, 40, kGold), burst(Tex::Star, 20, 200, 0.5, 18, kWhite)});
    add("NewColor", false, {burst(Tex::Star, 12, 200, 0.6, 18, rgb(0xff6f91)), burst(Tex::Star, 12, 200, 0.6, 18, rgb(0x6fc3ff)),
                            burst(Tex::Star, 12, 200, 0.6, 18, rgb(0xffe36f))});
    add("BreakLicorices", false, {debris(Tex::Shard, kLicorice, 16), flash(50, rgb(0xb08cc0, 0.6))});
    {
        Emitter puff = burst(Tex::Puff, 12, 90, 0.6, 34, kCream);
        puff.additive = 0;
        add("BreakCream", false, {puff, debris(Tex::Dot, rgb(0xffd0e0), 10)});
    }
    add("BreakLock", false, {debris(Tex::Shard, kSteel, 14), burst(Tex::Spark, 10, 200, 0.3, 18, kGold)});
    add("BreakChocolate", false, {debris(Tex::Shard, kChoc, 18), flash(50, rgb(0xc8905a, 0.6))});
    add("BreakJelly1", false, {debris(Tex::Dot, kPink, 14), flash(60, rgb(0xffc0e0, 0.7))});
    add("BreakJelly2", false, {debris(Tex::Dot, rgb(0xe0529f), 18), debris(Tex::Dot, kPink, 10),
                               flash(70, rgb(0xffa0d0, 0.8))});
    add("BreakExplosion", false, {burst(Tex::Puff, 24, 220, 0.5, 40, kFire), burst(Tex::Spark, 20, 320, 0.4, 22, kGold),
                                  flash(110, rgb(0xfff0a0, 0.9))});
    // Striped candies: the first three emitters take the candy's colour.
    add("SpecialHorizon", false, {beam(true, kWhite, 34), runner(true, -1, kWhite), runner(true, 1, kWhite),
                                  beam(true, rgb(0xffffff, 0.9), 12)});
    add("SpecialVertical", false, {beam(false, kWhite, 34), runner(false, -1, kWhite), runner(false, 1, kWhite),
                                   beam(false, rgb(0xffffff, 0.9), 12)});
    add("SpecialBomb", false, {burst(Tex::Ring, 10, 160, 0.45, 70, kGold), burst(Tex::Puff, 24, 260, 0.5, 40, kOrange),
                               flash(150, rgb(0xfff6c0, 0.9))});
    add("SpecialColorLaunch", false, {burst(Tex::Star, 40, 240, 0.7, 20, kWhite), swirl(kPurple, 60, true)});
    add("SpecialColorTarget", false, {burst(Tex::Spark, 10, 80, 0.35, 22, kWhite), flash(60, rgb(0xe0c8ff, 0.8))});
    // Two wrapped candies blast twice: the second ring follows the first.
    add("ComBB", false, {burst(Tex::Ring, 14, 260, 0.55, 120, kGold), burst(Tex::Puff, 40, 380, 0.6, 50, kOrange),
                         flash(260, rgb(0xfff6c0, 0.9)), withDelay(burst(Tex::Ring, 14, 320, 0.5, 140, kOrange), 350)});
    {
        // These beams are about three times as wide as the 34 used for a single striped candy, and
        // together they form a cross.
        Emitter h = beam(true, kGold, 110), v = beam(false, kGold, 110);
        add("ComBS", false, {h, v, burst(Tex::Spark, 40, 300, 0.5, 26, kWhite), flash(200, rgb(0xfff6c0, 0.9))});
    }
    // Striped + striped: emitters 0..2 take the first candy's colour, 3..5 the second's.
    add("ComSS", false, {beam(true, kWhite, 34), runner(true, -1, kWhite), runner(true, 1, kWhite),
                         beam(false, kWhite, 34), runner(false, -1, kWhite), runner(false, 1, kWhite),
                         flash(120, rgb(0xffffff, 0.9))});
    add("ComSC", false, {burst(Tex::Star, 40, 300, 0.7, 22, kWhite), swirl(kGold, 90, true), flash(160, rgb(0xfff6c0, 0.8))});
    {
        Emitter wide = burst(Tex::Star, 120, 420, 1.1, 26, kWhite);
        wide.rate = 300;
        wide.duration = 0.6;
        // Red, green and blue vary by 0.5 around white while alpha stays fixed, giving mixed
        // pastel stars. The end colour has no variance, so they all pale to white as they fade.
        wide.startVar = {0.5, 0.5, 0.5, 0};
        add("ComCC", false, {wide, swirl(kPurple, 300, true), swirl(kGold, 200, true), flash(500, rgb(0xffffff, 0.8))});
    }
    // The two portals differ in direction as well as colour: this one draws particles in and
    // PortalOut pushes them out.
    add("PortalIn", true, {swirl(rgb(0x6fc3ff), 34, true), swirl(rgb(0xc48cff, 0.8), 24, true)});
    add("PortalOut", true, {swirl(rgb(0xffb347), 34, false), swirl(rgb(0xffe36f, 0.8), 24, false)});
    add("PropCrush", false, {burst(Tex::Star, 20, 220, 0.5, 22, kGold), debris(Tex::Puff, rgb(0xffe0f0), 12)});
    {
        Emitter ring = swirl(kGold, 56, false);
        // Equal start and end radii keep the sparks circling at 56. Both must be set, because an
        // outward swirl starts from 4.
        ring.minRadius = ring.maxRadius = 56;
        ring.tex = Tex::Spark;
        add("PropButton", true, {ring, swirl(rgb(0xffffff, 0.8), 50, true)});
    }
    {
        Emitter trail = burst(Tex::Star, 80, 30, 0.45, 20, kGold);
        trail.rate = 120;
        trail.duration = 0.45;
        trail.positionType = 1;
        add("UseStep", false, {trail});
    }
    add("ResortCandy", false, {swirl(kWhite, 160, true), swirl(kPink, 120, true), burst(Tex::Star, 30, 260, 0.8, 22, kGold)});
    {
        Emitter line = beam(true, kGold, 18);
        // This turns the thin beam into a field of 480 by 60 units, filled with scattered sparks
        // rather than a solid line.
        line.posVarX = 240;
        line.posVarY = 30;
        line.tex = Tex::Spark;
        line.maxParticles = 60;
        line.rate = 200;
        line.duration = 0.5;
        add("TargetFrame", false, {line, flash(120, rgb(0xffffff, 0.5))});
    }
    add("TargetItem", false, {burst(Tex::Spark, 16, 120, 0.4, 20, kGold)});
    add("ExplosionBomb", false, {burst(Tex::Puff, 50, 420, 0.7, 60, kFire), burst(Tex::Shard, 30, 500, 0.8, 22, rgb(0x3a2d2d)),
                                 flash(360, rgb(0xfff0a0, 0.95))});
    add("ScoreBarStar", false, {burst(Tex::Star, 16, 160, 0.6, 20, kGold), flash(60, rgb(0xffffff, 0.8))});
    return all;
}

} // namespace

void makeParticles(Output& out) {
    // Each texture is drawn once here and reused for every folder that needs it, so this loop has
    // to run before the effects are written.
    std::map<Tex, Canvas> textures;
    for (Tex t : {Tex::Dot, Tex::Star, Tex::Spark, Tex::Ring, Tex::Heart, Tex::Shard, Tex::Puff}) {
        textures.emplace(t, drawTexture(t));
        out.show("9 Particles", texName(t), textures.at(t));
    }
    for (const Effect& fx : effects()) {
        const std::string folder = "particles/" + fx.folder + "/";
        // Used as a set: an effect with several emitters of one texture, such as the three stars
        // of NewColor, still writes that picture once.
        std::map<Tex, bool> used;
        for (size_t i = 0; i < fx.emitters.size(); ++i) {
            // File numbers start at 1, so emitter 0 is test1.plist.
            out.writeText(folder + "test" + std::to_string(i + 1) + ".plist", emitterPlist(fx.emitters[i]));
            used[fx.emitters[i].tex] = true;
        }
        // The plist holds a bare file name, so every folder needs its own copy of the textures it
        // uses.
        for (const auto& [tex, _] : used) out.writePng(folder + texName(tex), textures.at(tex));
        out.writeText(folder + "data.xml", dataXml(fx.loop, fx.emitters));
    }
    // The glow under the newest stage on the map: a soft halo that never stops.
    Emitter halo = swirl(rgb(0xfff3a0, 0.9), 52, false);
    // With the radii replaced, particles start at 52 and drift in to 40, forming a narrow band
    // although the swirl was created as an outward one.
    halo.minRadius = 40;
    halo.maxRadius = 52;
    halo.tex = Tex::Star;
    halo.positionType = 2;
    // The halo gets no data.xml, so its rate of 40 is not written anywhere; only the plist fields
    // describe it.
    out.writeText("main/stagehint.plist", emitterPlist(halo));
    out.writePng(std::string("main/") + texName(halo.tex), textures.at(halo.tex));
}

} // namespace contentgen
