# kv_add_folder_library(NAME kv_x [EXCLUDE regex...] LIBS ...)
# One static library made of every .cpp/.h below the current folder, leaving
# out its tests/, fuzz/ and bench sub-folders and the program's main.cpp.
function(kv_add_folder_library)
  cmake_parse_arguments(L "" "NAME" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/(tests|fuzz)/")
  list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/main\\.cpp$")
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${L_NAME} STATIC ${sources})
  target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
endfunction()
