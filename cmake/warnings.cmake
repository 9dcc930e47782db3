# Project code is warning-clean; third-party headers come in as SYSTEM includes.
function(spindrop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Werror)
  # GCC 12 at -O2/-O3 reports -Wrestrict inside libstdc++ for plain string
  # concatenation (a known false positive of that release); it says nothing
  # about our code, so it is not allowed to fail the optimised build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
