# PNG bytes from files and document packages, through our decoder and the reader it falls back to.
glimark_add_fuzzer(png SOURCES ${CMAKE_CURRENT_LIST_DIR}/PngFuzzer.cpp LIBS glimark_core)
