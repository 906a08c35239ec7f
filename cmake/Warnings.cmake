# Warnings are errors for our own code; apply with loom_warnings(<target>).
function(loom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A local that hides another local or a parameter; members and globals may be hidden.
    target_compile_options(${target} PRIVATE -Wshadow=local)
    # GCC 12 reports bounds and overlap "errors" inside inlined std::string and std::vector
    # code at -O3 that are not in our code; these checks stay off rather than break Release.
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds
      -Wno-stringop-overflow -Wno-stringop-overread)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's nearest to -Wshadow=local: locals hiding locals, parameters and captures.
    target_compile_options(${target} PRIVATE -Wshadow -Wshadow-uncaptured-local)
  endif()
endfunction()
