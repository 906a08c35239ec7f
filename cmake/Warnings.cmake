# Warnings are errors for our own code; apply with loom_warnings(<target>).
function(loom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
  # Shadowed locals: GCC's spelling, and Clang's (the browser build's compiler).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  else()
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  endif()
  # GCC 12 reports bounds and overlap "errors" inside inlined std::string and std::vector
  # code at -O3 that are not in our code; these checks stay off rather than break Release.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds
      -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()
