# kv_add_test(NAME name SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...] [XVFB] [CASES ...])
# One Qt Test executable registered with CTest, run headless and isolated:
# the test-support main gives every run its own home, config, data and
# runtime folders. XVFB runs it on its own X server with the xcb platform,
# for what the offscreen platform lacks (a keyboard layout, real input).
# CASES registers one test per named test function instead, "name_case",
# each in a process of its own: for cases that end the application object.
# The launcher that runs a program on an X server of its own, which picks
# a free display itself: tests that ctest starts at once never share one.
set(KV_XVFB_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../testsupport/kv-xvfb-run.sh)
get_filename_component(KV_XVFB_LAUNCHER ${KV_XVFB_LAUNCHER} ABSOLUTE)

# kv_register_test(name program xvfb [args...])
# Registers the program as a test: on its own virtual X server with the xcb
# platform when xvfb is true and Xvfb is there, else on offscreen. Sets
# KV_TEST_PLATFORM in the caller to the platform it runs on.
function(kv_register_test name program xvfb)
  set(platform offscreen)
  if(xvfb)
    find_program(KV_XVFB Xvfb)
  endif()
  if(xvfb AND KV_XVFB)
    add_test(NAME ${name} COMMAND ${KV_XVFB_LAUNCHER} "-screen 0 1280x1024x24" $<TARGET_FILE:${program}> ${ARGN})
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${program} ${ARGN})
  endif()
  set(KV_TEST_PLATFORM ${platform} PARENT_SCOPE)
endfunction()

# kv_register_language_runs(name program xvfb code...)
# Registers the test `name` again once per interface language, as
# name_<code> with KV_TEST_LANGUAGE=<code> added to its environment; the test
# support's TestLanguage reads it, and the pictures carry the code last.
function(kv_register_language_runs name program xvfb)
  get_test_property(${name} TIMEOUT timeout)
  get_test_property(${name} LABELS labels)
  get_test_property(${name} ENVIRONMENT environment)
  foreach(code IN LISTS ARGN)
    kv_register_test(${name}_${code} ${program} ${xvfb})
    set_tests_properties(${name}_${code} PROPERTIES TIMEOUT ${timeout} LABELS "${labels}"
      ENVIRONMENT "${environment};KV_TEST_LANGUAGE=${code}")
  endforeach()
endfunction()

function(kv_add_test)
  cmake_parse_arguments(T "XVFB" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;CASES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE kv_testsupport Qt5::Test ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(registrations ${T_NAME})
  if(T_CASES)
    set(registrations ${T_CASES})
    list(TRANSFORM registrations PREPEND ${T_NAME}_)
  endif()
  foreach(registration IN LISTS registrations)
    string(REPLACE "${T_NAME}_" "" case "${registration}")
    if(registration STREQUAL T_NAME)
      kv_register_test(${registration} ${T_NAME} ${T_XVFB})
    else()
      kv_register_test(${registration} ${T_NAME} ${T_XVFB} ${case})
    endif()
    set_tests_properties(${registration} PROPERTIES
      TIMEOUT ${T_TIMEOUT}
      LABELS "${T_LABELS}"
      ENVIRONMENT "QT_QPA_PLATFORM=${KV_TEST_PLATFORM};KV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endforeach()
endfunction()

# kv_add_fuzzer(NAME name SOURCES ... [LIBS ...] CORPUS dir...)
# The sources define LLVMFuzzerTestOneInput. Always built as a CTest test that
# replays the seed corpus and a bounded number of seeded random mutations of
# it (under the sanitizers in CI); with KV_FUZZ and clang also built as a real
# libFuzzer binary.
function(kv_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS;CORPUS" ${ARGN})
  add_executable(${F_NAME}_replay ${F_SOURCES} ${CMAKE_SOURCE_DIR}/testsupport/fuzz/FuzzReplayMain.cpp)
  target_link_libraries(${F_NAME}_replay PRIVATE ${F_LIBS})
  set_target_properties(${F_NAME}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${F_NAME}_replay COMMAND ${F_NAME}_replay ${F_CORPUS})
  set_tests_properties(${F_NAME}_replay PROPERTIES TIMEOUT 300 LABELS fuzz
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  if(KV_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${F_NAME} ${F_SOURCES})
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endif()
endfunction()

# kv_add_screenshot_test(NAME name TARGET program [ARGS ...])
# A program that shows windows and saves pictures of them, run on a
# virtual X server of its own where there is one, else on the offscreen
# platform; labelled "screenshot".
function(kv_add_screenshot_test)
  cmake_parse_arguments(S "" "NAME;TARGET" "ARGS" ${ARGN})
  kv_register_test(${S_NAME} ${S_TARGET} ON ${S_ARGS})
  set_tests_properties(${S_NAME} PROPERTIES TIMEOUT 120 LABELS screenshot
    ENVIRONMENT "QT_QPA_PLATFORM=${KV_TEST_PLATFORM};ASAN_OPTIONS=detect_leaks=0:abort_on_error=0")
endfunction()
