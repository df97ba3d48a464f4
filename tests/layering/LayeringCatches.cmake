# cmake -DKV_CHECKER=<CheckLayering.cmake> -DKV_WORK_DIR=<folder> -P LayeringCatches.cmake
# Lays out a small tree with two layers, floors in the upper one and one
# include of each kind the check must refuse, runs the check on it, and
# expects every fault named and no sound file blamed; then mends the tree and
# expects the check to pass.
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE ${KV_WORK_DIR})

function(put path)
  set(text "")
  foreach(target IN LISTS ARGN)
    string(APPEND text "#include \"${target}\"\n")
  endforeach()
  file(WRITE ${KV_WORK_DIR}/${path} "#pragma once\n${text}")
endfunction()

file(WRITE ${KV_WORK_DIR}/CMakeLists.txt "set(KV_LAYERS\n  base # the ground\n  upper)\n")
file(WRITE ${KV_WORK_DIR}/upper/CMakeLists.txt
  "set(KV_UPPER_FLOOR_LOW low)\nset(KV_UPPER_FLOOR_HIGH mid high)\nset(KV_UPPER_FLOORS LOW HIGH)\n")
put(base/Ground.h)
put(base/Wrong.cpp "upper/low/Low.h")
put(upper/low/Low.h "base/Ground.h" "upper/low/Other.h" <QString> "Local.h")
put(upper/low/Other.h)
put(upper/low/Climbs.cpp "upper/mid/Mid.h")
put(upper/mid/Mid.h "upper/low/Low.h")
put(upper/mid/Sideways.cpp "upper/high/High.h")
put(upper/high/High.h "upper/mid/Mid.h" "upper/low/Low.h" "base/Ground.h")
put(upper/high/UsesTests.cpp "upper/tests/Helper.h" "testsupport/TestMain.h")
put(upper/stray/Lost.h "base/Ground.h")
put(upper/tests/Helper.h "upper/high/High.h" "testsupport/TestMain.h")
put(upper/Main.cpp "upper/high/High.h")

set(expected
  "base/Wrong.cpp: includes upper/low/Low.h of layer upper, listed after base"
  "upper/low/Climbs.cpp: includes upper/mid/Mid.h, and upper/mid/ is above upper/low/"
  "upper/mid/Sideways.cpp: includes upper/high/High.h, and upper/high/ is above upper/mid/"
  "upper/high/UsesTests.cpp: includes test code upper/tests/Helper.h"
  "upper/high/UsesTests.cpp: includes test support testsupport/TestMain.h"
  "upper/stray/Lost.h: upper/stray/ is on no floor")
set(sound upper/low/Low.h upper/mid/Mid.h upper/high/High.h upper/tests/Helper.h upper/Main.cpp)

execute_process(COMMAND ${CMAKE_COMMAND} -DKV_SOURCE_DIR=${KV_WORK_DIR} -P ${KV_CHECKER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${report}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layer order:\n${report}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${flat}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the check did not name: ${line}\n${report}")
  endif()
endforeach()
foreach(path IN LISTS sound)
  string(FIND "${flat}" "${path}:" at)
  if(NOT at LESS 0)
    message(FATAL_ERROR "the check blamed the sound file ${path}\n${report}")
  endif()
endforeach()
if(NOT flat MATCHES "6 include\\(s\\)")
  message(FATAL_ERROR "the check counted other faults than the six laid out:\n${report}")
endif()

# Mended, the same tree passes.
file(REMOVE ${KV_WORK_DIR}/base/Wrong.cpp ${KV_WORK_DIR}/upper/low/Climbs.cpp ${KV_WORK_DIR}/upper/mid/Sideways.cpp
  ${KV_WORK_DIR}/upper/high/UsesTests.cpp)
file(REMOVE_RECURSE ${KV_WORK_DIR}/upper/stray)
execute_process(COMMAND ${CMAKE_COMMAND} -DKV_SOURCE_DIR=${KV_WORK_DIR} -P ${KV_CHECKER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check refused a sound tree:\n${out}${err}")
endif()
message(STATUS "the layering check names each fault and passes the mended tree")
