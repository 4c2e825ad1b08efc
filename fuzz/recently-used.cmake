# The desktop's recently used files list, as other programs may leave it.
glimark_add_fuzzer(recently_used SOURCES ${CMAKE_CURRENT_LIST_DIR}/RecentlyUsedFuzzer.cpp LIBS glimark_core)
