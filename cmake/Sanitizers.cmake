# The undefined-behaviour checks of SANITIZE and of the fuzz build: -fsanitize=undefined, and
# those it leaves out that catch faults here: a float turned into an int past the int's range
# (a number from a file) and a float divided by zero (every intended division guards its
# divisor).
set(LOOM_UB_CHECKS undefined,float-cast-overflow,float-divide-by-zero)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Array bounds checked for trailing arrays too.
  string(APPEND LOOM_UB_CHECKS ",bounds-strict")
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Clang only: an index past the end of a local array.
  string(APPEND LOOM_UB_CHECKS ",local-bounds")
endif()

# Any report stops the program, so that a test or a fuzz run cannot pass over one.
if(SANITIZE)
  add_compile_options(-fsanitize=address,${LOOM_UB_CHECKS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,${LOOM_UB_CHECKS})
endif()
if(TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(LOOM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LOOM_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Everything records the coverage that steers the fuzzer; the targets link the fuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,${LOOM_UB_CHECKS} -fno-omit-frame-pointer
    -fno-sanitize-recover=all -g)
  add_link_options(-fsanitize=address,${LOOM_UB_CHECKS})
endif()
