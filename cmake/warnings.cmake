# Project code is warning-clean; third-party headers come in as SYSTEM includes.
function(spindrop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A local that hides another local; GCC's plain -Wshadow would also
    # flag every constructor parameter named like its member.
    target_compile_options(${target} PRIVATE -Wshadow=local)
    # GCC 12 at -O2/-O3 reports -Wrestrict inside libstdc++ for plain string
    # concatenation (a known false positive of that release); it says nothing
    # about our code, so it is not allowed to fail the optimised build.
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wshadow)
  endif()
endfunction()
