/*
 * Gives a fuzz target one process-wide environment, built on first use and kept for all later
 * inputs. The first scratchFolder call makes a temporary folder, silences the log and points
 * FileUtils at it; writeInput goes through that call, so it needs no setup before it. addPictures
 * and showFor do not, so a target relying on the folder or the dummy drivers calls scratchFolder
 * first. showFor reuses a single running scene, which is why it takes each node off again.
 */
#include "support/FuzzSupport.h"

#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "render/NullRenderer.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace loom::fuzz {

namespace {

std::string makeScratchFolder() {
    std::error_code ec;
    const char* base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/loom-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern then holds the real name, different for
    // each process.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
}

} // namespace

const std::string& scratchFolder() {
    // Never destroyed: the handler that removes the folder at exit still reads it then.
    static const std::string& folder = *new std::string([] {
        std::string dir = makeScratchFolder();
        // Headless: no window and no sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setLogSink([](const std::string&) {});
        FileUtils& files = FileUtils::getInstance();
        files.setResourceRoot(dir);
        files.setSearchPaths({""});
        files.setWritablePath(dir + "data/");
        // A real font under the name the seed layouts use, so that texts are drawn.
        std::error_code ec;
        std::filesystem::create_directories(dir + "fonts", ec);
        // The link is made even if the font is not installed; errors here are ignored.
        std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir + "fonts/DejaVuSans.ttf",
                                        ec);
        // remove_all deletes the font's link, not the font it points to.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return dir;
    }());
    return folder;
}

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratchFolder() + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Truncating keeps the tail of a longer earlier input out of a shorter one written under the
    // same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();  // the scratch folder itself failing is no finding
    return path;
}

void addPictures(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        TextureCache::getInstance().addTexture(name,
                                               Texture::createWithPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255)));
    }
}

void showFor(Node* node, int frames) {
    static NullRenderer renderer;
    static Scene* const scene = [] {
        Scene* s = Scene::create();
        // The static pointer owns nothing by itself; this reference keeps the scene alive between
        // calls.
        s->retain();
        Director::getInstance().setRenderer(&renderer);
        Director::getInstance().runWithScene(s);
        return s;
    }();
    if (node) scene->addChild(node);
    for (int i = 0; i < frames; ++i) Director::getInstance().step(1.0f / 60);
    if (node) node->removeFromParent();
    // One more step with the node gone: frames = 2 makes three steps in all.
    Director::getInstance().step(1.0f / 60);
}

} // namespace loom::fuzz
