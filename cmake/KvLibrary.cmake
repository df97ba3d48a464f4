# kv_add_folder_library(NAME kv_x [FOLDERS sub...] [EXCLUDE regex...] LIBS ...)
# One library (static, or shared in the test build) made of every .cpp/.h below the current folder (or below
# the sub-folders named in FOLDERS), leaving out its tests/, fuzz/ and bench
# sub-folders and the program's main.cpp.
#
# A library links only libraries defined before it: those of the layers
# listed before its own in KV_LAYERS and, inside a layer with floors, those
# of the floors below. Layers and floors are added in that order, so a kv_
# library that is not a target yet belongs to a later one.
function(kv_add_folder_library)
  cmake_parse_arguments(L "" "NAME" "FOLDERS;EXCLUDE;LIBS" ${ARGN})
  set(roots ${CMAKE_CURRENT_SOURCE_DIR})
  if(L_FOLDERS)
    list(TRANSFORM L_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE roots)
  endif()
  set(sources)
  foreach(root IN LISTS roots)
    if(NOT IS_DIRECTORY ${root})
      message(FATAL_ERROR "${L_NAME}: no folder ${root}")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h ${root}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/(tests|fuzz)/")
  list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/main\\.cpp$")
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  foreach(lib IN LISTS L_LIBS)
    if(lib MATCHES "^kv_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "${L_NAME} links ${lib}, which is not defined before it: a library links only "
        "layers listed before its own in KV_LAYERS (and, in a layer with floors, the floors below its own).")
    endif()
  endforeach()
  add_library(${L_NAME} ${KV_LIBRARY_TYPE} ${sources})
  target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
endfunction()
