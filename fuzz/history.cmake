# The history's index and entry records, read from the history folder.
glimark_add_fuzzer(history_index SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryFuzzer.cpp LIBS glimark_core)
target_compile_definitions(fuzz_history_index PRIVATE GLIMARK_FUZZ_INDEX)
glimark_add_fuzzer(history_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryFuzzer.cpp LIBS glimark_core)
