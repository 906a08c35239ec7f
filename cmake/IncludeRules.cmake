# Which folders may include which: a rule names a folder of sources, the include prefixes it
# checks (the first folder of an include such as "render/Sprite.h") and, of those, the ones it
# allows. `make test` runs every rule as a test; a break names the file, the line and the include.
#
#   loom_include_rule(NAME name DIR folder CHECKED prefix... [ALLOWED prefix...] [EXCEPT file...])
#
# EXCEPT lists files (relative to DIR) that may break the rule; say why beside the call.
function(loom_include_rule)
  cmake_parse_arguments(R "" "NAME;DIR" "CHECKED;ALLOWED;EXCEPT" ${ARGN})
  if(NOT R_NAME OR NOT R_DIR OR NOT R_CHECKED)
    message(FATAL_ERROR "loom_include_rule needs NAME, DIR and CHECKED")
  endif()
  if(NOT LOOM_BUILD_TESTS)
    return()
  endif()
  string(REPLACE ";" "," checked "${R_CHECKED}")
  string(REPLACE ";" "," allowed "${R_ALLOWED}")
  string(REPLACE ";" "," except "${R_EXCEPT}")
  add_test(NAME include_rule_${R_NAME}
    COMMAND ${CMAKE_COMMAND} -DDIR=${R_DIR} -DCHECKED=${checked} -DALLOWED=${allowed} -DEXCEPT=${except}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  set_tests_properties(include_rule_${R_NAME} PROPERTIES LABELS include)
endfunction()
