# Project code is warning-clean; third-party headers come in as SYSTEM includes.
function(spindrop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Werror)
endfunction()
