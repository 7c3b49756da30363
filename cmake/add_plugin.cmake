# add_plugin(<name> SOURCES <files...> DEPENDS <static targets...>)
# A deliverable: a shared library that links the subsystems statically and
# exports only its extern "C" entry points (the static archives' symbols are
# kept out of the dynamic symbol table).
function(add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/frame/plugin/Exportacoes.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()
