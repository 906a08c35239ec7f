# The libraries of the browser build: static WebAssembly builds of Debian's SDL2, SDL2_image,
# SDL2_ttf (on FreeType), SDL2_mixer and tinyxml2 that scripts/web-deps installs under
# LOOM_WEB_DEPS, and nlohmann_json's headers copied beside them. Each gets the target name the
# desktop build's pkg-config lookups give it, so the engine's CMake is the same for all builds.
set(LOOM_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps installed the WebAssembly libraries in")
if(NOT EXISTS "${LOOM_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "LOOM_WEB_DEPS (${LOOM_WEB_DEPS}) holds no WebAssembly SDL2: run `make web`")
endif()

function(loom_web_library name)
  cmake_parse_arguments(L "" "" "LIBS;INCLUDES;DEPS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${L_LIBS})
    list(APPEND libs "${LOOM_WEB_DEPS}/lib/${lib}")
  endforeach()
  set(includes)
  foreach(dir ${L_INCLUDES})
    list(APPEND includes "${LOOM_WEB_DEPS}/include/${dir}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs};${L_DEPS}")
endfunction()

loom_web_library(PkgConfig::SDL2 LIBS libSDL2.a INCLUDES SDL2)
loom_web_library(PkgConfig::FREETYPE LIBS libfreetype.a INCLUDES freetype2)
loom_web_library(PkgConfig::SDL2_IMAGE LIBS libSDL2_image.a INCLUDES SDL2 DEPS PkgConfig::SDL2)
loom_web_library(PkgConfig::SDL2_TTF LIBS libSDL2_ttf.a INCLUDES SDL2 DEPS PkgConfig::SDL2 PkgConfig::FREETYPE)
loom_web_library(PkgConfig::SDL2_MIXER LIBS libSDL2_mixer.a INCLUDES SDL2 DEPS PkgConfig::SDL2)
loom_web_library(PkgConfig::TINYXML2 LIBS libtinyxml2.a INCLUDES .)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${LOOM_WEB_DEPS}/include/json")

# No content generation, tests or benchmarks in the browser build: `make web` packs the
# resource tree the desktop build generated.
set(LOOM_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(LOOM_BUILD_BENCH OFF CACHE BOOL "" FORCE)
