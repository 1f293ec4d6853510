# GoogleTest built from Debian's sources (package googletest) for a cross build that has
# no GoogleTest of its own: MinGW-w64 and emscripten. Gives GTest::gtest_main.
if(NOT TARGET GTest::gtest_main)
  set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
