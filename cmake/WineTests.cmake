# The Windows cross builds run their test programs under Wine, through
# tools/wine-run.sh, in the Wine prefix of the cross build folder. Included by each
# folder that adds Windows tests: targets made after it carry the emulator.
set(WINE_PREFIX "${CMAKE_BINARY_DIR}/../wineprefix" CACHE PATH "Wine prefix the Windows tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${WINE_PREFIX} START_PROBE=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/start_probe.exe
    bash ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(WINDOWS_ARCH x86)
else()
  set(WINDOWS_ARCH x64)
endif()
