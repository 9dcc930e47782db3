# Every include names its layer from the repository root ("engine/ui/button.h",
# "game/ui/base_panel.h"). The engine must never see the game: its include
# root is a folder of the build that holds only a link to engine/, so an
# engine file that includes a game header fails to compile ("No such file").
# The game's root adds game/; programs, tests and benchmarks see the whole
# repository.
function(spindrop_include_root name)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${name}")
  file(MAKE_DIRECTORY "${root}")
  foreach(layer IN LISTS ARGN)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
  endforeach()
  set(SPINDROP_${name}_INCLUDE_ROOT "${root}" PARENT_SCOPE)
endfunction()

spindrop_include_root(engine engine)
spindrop_include_root(game game)
