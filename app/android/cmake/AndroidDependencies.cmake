# The libraries of the NDK build, from source, under app/android/deps/ (docs/android.md says
# where each comes from): SDL2 and its image, font and mixer libraries as SDL's Android project
# lays them out, tinyxml2 and nlohmann_json. Each gets the target name the desktop build's
# pkg-config lookups give it, so the engine's CMake is the same for both.
set(android_deps ${CMAKE_SOURCE_DIR}/app/android/deps)
foreach(dep SDL SDL_image SDL_ttf SDL_mixer tinyxml2 json)
  if(NOT EXISTS ${android_deps}/${dep}/CMakeLists.txt)
    message(FATAL_ERROR "app/android/deps/${dep} is missing (see docs/android.md)")
  endif()
endforeach()

set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
add_subdirectory(${android_deps}/SDL SDL)
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
add_subdirectory(${android_deps}/SDL_image SDL_image)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
add_subdirectory(${android_deps}/SDL_ttf SDL_ttf)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
add_subdirectory(${android_deps}/SDL_mixer SDL_mixer)
set(tinyxml2_BUILD_TESTING OFF CACHE BOOL "" FORCE)
add_subdirectory(${android_deps}/tinyxml2 tinyxml2)
set(JSON_BuildTests OFF CACHE INTERNAL "")
add_subdirectory(${android_deps}/json json)

add_library(PkgConfig::SDL2 ALIAS SDL2)
add_library(PkgConfig::SDL2_IMAGE ALIAS SDL2_image)
add_library(PkgConfig::SDL2_TTF ALIAS SDL2_ttf)
add_library(PkgConfig::SDL2_MIXER ALIAS SDL2_mixer)
add_library(PkgConfig::TINYXML2 ALIAS tinyxml2)

# No content generation, tests or benchmarks on the device: the content is generated on a
# desktop and packed into the application's assets.
set(LOOM_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(LOOM_BUILD_BENCH OFF CACHE BOOL "" FORCE)
