# Desktop entries of installed applications, read to name the program a capture came from.
glimark_add_fuzzer(desktop_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesktopEntryFuzzer.cpp LIBS glimark_platform)
