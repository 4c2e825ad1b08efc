# Document bodies and whole packages read from untrusted bytes.
glimark_add_fuzzer(document SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocumentFuzzer.cpp LIBS glimark_core)
