# Warnings are errors for our own code; apply with loom_warnings(<target>).
function(loom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
endfunction()
